/*
 * Declares a backdrop entity that keeps its settings next to the mesh, texture and material it
 * draws with. Start does nothing but call Recalc, so a first start and a later recalculation take
 * the same path.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/world/sky/sky_fog.h"

class I3DTEXTURE2;
class SHADER1;

// A textured ring around the world between two elevations: far mountains, or a line of trees.
class ENTHORIZONBAND1 : public ENTTYPICAL {
  ENT_CLASS(ENTHORIZONBAND1, ENTTYPICAL, "HorizonBand1");

 public:
  int Init() override;
  int Start() override { return Recalc(); }
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;

  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }

  uint32_t color = 0xFFFFFFFF;

 private:
  static void RegisterProperties(PropertyList<ENTHORIZONBAND1>& props);

  // Being const, it cannot store the mesh itself: the caller becomes the sole owner and has to
  // keep the result.
  std::unique_ptr<MESHBUFFER> BuildMesh() const;
  void SetWorld() const;

  float yaw = 0;
  float elvMin = 0;  // of the lower edge
  float elvMax = 3.141592f;
  int rows = 4;
  int segments = 12;
  VECTOR3 scale;
  int tileFactor = 1;
  std::string textureName;
  float yawRate = 0;
  FogOverride fog;

  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> texture;
  std::unique_ptr<MESHBUFFER> mesh;
};
