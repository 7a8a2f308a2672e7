#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/render/model/tex_sequence.h"

// A world's atmosphere: ambient light and fog above and under water, the textures that are cast on everything, and the
// wind. It draws nothing, but what is drawn after it uses its states and those of engine/render/environment.h.
class ENTENVIRONMENT : public ENTTYPICAL {
  ENT_CLASS(ENTENVIRONMENT, ENTTYPICAL, "Environment");

 public:
  static constexpr const char* StaticClassName() { return "Environment"; }

  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override { return kVisitChildren; }

  // The wind's velocity, which is level.
  VECTOR3 GetWindState() const { return windVelocity; }

  VECTOR3 ambient = {1, 1, 1};
  bool fogEnable = true;
  float fogStart = 4;
  float fogEnd = 5;
  VECTOR3 fogClr = {1, 1, 1};

  float uwFogElv = 10;  // the water level; in a world with water planes, that over the eye
  VECTOR3 uwAmbient = {1, 1, 1};
  bool uwFogEnable = true;
  float uwFogStart = -10;
  float uwFogEnd = 20;
  VECTOR3 uwFogClr = {1, 1, 1};

 protected:
  void OnDestroy() override;

 private:
  // A texture that drifts over the world.
  struct Projector {
    void Scroll(float dt);
    // From world space to texture coordinates.
    MAT4 Matrix() const;

    std::string texName;
    float tile = 1;
    float uRate = 1;  // a second
    float vRate = 1;
    float u = 0;
    float v = 0;
  };

  static void RegisterProperties(PropertyList<ENTENVIRONMENT>& props);

  void LoadTextures();
  void StartCaustics();
  bool IsWindInBand() const { return windMin <= windMag && windMag <= windMax; }
  void StepWind();
  void StepCaustics(float dt);
  void NoteUnderwater(bool under);
  void PublishMatrices() const;

  std::string environTexName;
  bool worldHasWater = false;

  std::string shadowTexName;
  float shadowTile = 0;  // stored only
  float shadowIntensity = 1;
  ResRef<I3DTEXTURE2> shadowTexture;

  Projector clouds;
  ResRef<I3DTEXTURE2> cloudTexture;

  Projector caustics;
  float causticFrameRate = 20;
  TEXSEQUENCE causticFrames;
  int causticFrame = 0;
  float causticTimer = 0;

  float windMax = 10.05f;
  float windMin = 9.95f;
  float windMag = 10;
  float windDir = 11;  // radians from +Z towards +X
  VECTOR3 windVelocity;
  VECTOR3 wind;  // these two are stored only
  float gravity = -9.8f;
};
