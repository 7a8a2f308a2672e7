#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class ENTLENSFLARE;
class I3DTEXTURE2;

// The sun's disc, its directional light and its lens flare. The disc ignores depth, so it is drawn right after the sky.
class ENTSUN : public ENTTYPICAL {
  ENT_CLASS(ENTSUN, ENTTYPICAL, "Sun");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;
  // Places the sun, and tells its light and its flare.
  int Recalc() override;
  int Draw() override;

  float azimuth = 0;  // from +X towards +Z
  float elevation = 0;
  float scale = 1;
  VECTOR3 lightColor = {1, 1, 1};

 protected:
  void OnDestroy() override;

 private:
  static void RegisterProperties(PropertyList<ENTSUN>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void CreateFlare();

  std::string sunFile;
  VECTOR3 center;
  float yawRate = 0;
  float pitchRate = 0;
  uint32_t sunColor = 0xFFFFFFFF;
  bool drawHalos = true;
  bool drawGlare = true;  // these two are stored only
  float glareDecayRate = 0;

  float yawOffset = 0;
  float pitchOffset = 0;
  int light = -1;  // none
  ResRef<I3DTEXTURE2> texture;
  EntRef<ENTLENSFLARE> flare;
};
