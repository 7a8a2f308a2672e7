#pragma once

#include <memory>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/world/sky/dome_shape.h"

class SHADER1;

// The sky: a hemisphere that shades from the fog's colour at the horizon to its own, and glows around the sun. It
// ignores depth, so it is drawn before the rest of the world.
class ENTSKYDOME : public ENTTYPICAL {
  ENT_CLASS(ENTSKYDOME, ENTTYPICAL, "SkyDome");

 public:
  int Init() override;
  int Start() override;
  // Allocates only when the shape has changed: the time of day calls it in every frame.
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;

  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }

  uint32_t skyColor = 0xFF223B7B;
  uint32_t sunColor = 0xFFFFFF8F;
  uint32_t fogColor = 0xFFAEC3DE;
  uint32_t groundColor = 0xFF7F7F7F;
  float sunAzimuth = 0;
  float sunElevation = 0.5235987f;

 private:
  static void RegisterProperties(PropertyList<ENTSKYDOME>& props);

  void CopyFogFromEnvironment();
  void BuildMesh();
  void PaintMesh();
  uint32_t RingColor(int ring) const;
  uint32_t WithGlow(uint32_t color, VECTOR3 point, VECTOR3 sun) const;

  DomeShape shape = {.rings = 8, .segments = 16};
  bool includeBottom = true;
  VECTOR3 scale = {1200, 1200, 1200};
  float yaw = 0;
  float yawRate = 0;
  float yOffset = 96;    // below pos
  float waterElv = -10;  // stored only

  ResRef<SHADER1> material;
  std::unique_ptr<MESHBUFFER> mesh;
  DomeShape builtShape;
  bool builtBottom = false;
};
