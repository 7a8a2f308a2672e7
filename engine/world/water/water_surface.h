#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/render/model/tex_sequence.h"

class MESHBUFFER;
class SHADER1;

// An animated texture that drifts over a water surface.
struct WATERLAYER {
  void Scroll(float dt);
  // At most one frame a step.
  void Animate(float dt);
  // For a surface of that size.
  MAT4 Matrix(VECTOR3 size) const;

  std::string texFile;  // without the frame number
  TEXSEQUENCE frames;
  float uScale = 1;  // repeats a world unit
  float vScale = 1;
  float uRate = 0;  // world units a second
  float vRate = 0;
  float uPos = 0;
  float vPos = 0;
  int frame = 0;
  float frameTime = 0;  // seconds
  float frameTimer = 0;
};

// What the two kinds of water plane share: a tinted rectangle with two texture layers and a tiled alpha texture.
class WaterSurface : public ENTTYPICAL {
 public:
  int Init() override;
  int Start() override;
  int Recalc() override;

  VECTOR3 scale = {10, 0, 10};  // y is not used
  float yaw = 0;
  float pitch = 0;
  float roll = 0;
  bool underwater = false;  // it faces down
  uint32_t diffuse = 0xFFFFFFFF;
  uint32_t emissive = 0xFFFFFFFF;
  float alphaControlScale = 100;  // repeats of the alpha texture over the whole plane
  std::array<WATERLAYER, 2> layers;

 protected:
  static void AddPlaceAndTint(PropertyList<WaterSurface> props);
  static void AddSizeAndLayers(PropertyList<WaterSurface> props);

  // The states that the materials of water have in common.
  static void UseWaterStates();
  // Makes the model matrix current; false when the surface is out of view.
  bool PlaceInView() const;
  // Fills colour slots 0 to 2 and matrix slots 0 to 2 (the layers and the alpha texture), and draws.
  void DrawGrid(SHADER1* material, const MESHBUFFER& grid, bool fromBelow) const;

 private:
  // Stored only.
  uint32_t rvlMinAlpha = 0xFFFFFFFF;
  int myCats = 16;
  int geomCollideCats = -1;
  float mu = 0;
  bool geomActive = false;
  float mGeomDepth = 0;
};
