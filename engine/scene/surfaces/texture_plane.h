#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class I3DTEXTURE2;
class SHADER1;

// A lit rectangle with a tiled, scrolling texture and a mask that covers it once: signs, falls, shafts of light.
class TEXTUREPLANE : public ENTTYPICAL {
  ENT_CLASS(TEXTUREPLANE, ENTTYPICAL, "TexturePlane");

 public:
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int CollisionQuery(ENTCOLLISIONQUERY& query) override { return 1; }

  std::string textureFile;
  std::string maskFile;
  float texSpeedX = 0;  // repeats a second
  float texSpeedY = 1;
  float texTileU = 1;  // repeats a world unit
  float texTileV = 1;
  float roll = 0;
  float pitch = 0;
  float yaw = 0;
  float length = 10;  // along z
  float width = 10;
  bool addBlend = false;
  bool zEnable = true;  // writes depth; it is tested either way
  VECTOR4 diffuse = {1, 1, 1, 1};
  VECTOR3 specular = {1, 1, 1};
  VECTOR3 emissive;

 private:
  static void RegisterProperties(PropertyList<TEXTUREPLANE>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  float texDir = 0;  // stored only
  float scrollX = 0;
  float scrollY = 0;
  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> texture;
  ResRef<I3DTEXTURE2> mask;
};
