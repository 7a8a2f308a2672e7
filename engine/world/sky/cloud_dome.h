#pragma once

#include <memory>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/world/sky/dome_shape.h"
#include "engine/world/sky/sky_fog.h"

class I3DTEXTURE2;

// A layer of clouds: a blended hemisphere, textured from above, that spins and scrolls. It writes no depth.
class ENTCLOUDDOME2 : public ENTTYPICAL {
  ENT_CLASS(ENTCLOUDDOME2, ENTTYPICAL, "CloudDome2");

 public:
  int Init() override;
  int Start() override { return Recalc(); }
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;

  uint32_t color = 0xFFFFFFFF;

 private:
  static void RegisterProperties(PropertyList<ENTCLOUDDOME2>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  VECTOR3 centre;  // the property "pos"; moving the entity leaves it alone
  DomeShape shape = {.rings = 4, .segments = 12};
  float size = 10000;  // the radii, across and up
  float height = 4000;
  std::string textureName;
  float tileFactor = 5;
  FogOverride fog;
  float xRate = 0;
  float yawRate = 0;
  bool draw = true;  // stored only

  float scroll = 0;
  float yaw = 0;
  ResRef<I3DTEXTURE2> texture;
  std::unique_ptr<MESHBUFFER> mesh;
};
