#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class I3DTEXTURE2;

// A panorama on the four sides of a box with an open top. The texture has one band for each side: +Z, -Z, +X and -X
// from the top down. It ignores depth, and draws whatever its flags say.
class ENTSKYBOX3 : public ENTTYPICAL {
  ENT_CLASS(ENTSKYBOX3, ENTTYPICAL, "SkyBox3");

 public:
  int Init() override;
  int Start() override;
  int Draw() override;

 private:
  static void RegisterProperties(PropertyList<ENTSKYBOX3>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  std::string texName;
  VECTOR3 scale;  // half the box's size
  float rotation = 0;
  bool fogEnable = true;
  bool fullAmbient = false;  // tinted by `color` instead of the ambient light
  uint32_t color = 0xFFFFFFFF;
  ResRef<I3DTEXTURE2> texture;
};
