#pragma once

#include "engine/entity/ent_typical.h"
#include "engine/render/image/byte_map.h"

// A developer's tool that bakes the static shadow map, "ShadowMap.dds", a point a frame. It stands on the ground and
// faces the sun; a scene view that draws only shadow casters and the world mask shows magenta where the sun gets
// through.
class ENTSHADOWPLANECAM : public ENTTYPICAL {
  ENT_CLASS(ENTSHADOWPLANECAM, ENTTYPICAL, "ShadowPlaneCam");

 public:
  int Init() override;
  // Begins again from the first point.
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  std::optional<ENTVIEWINFO> GetView() override;

 private:
  static void RegisterProperties(PropertyList<ENTSHADOWPLANECAM>& props);

  void RecordPoint();
  void MoveToPoint();

  float xMin = 0;
  float xMax = 0;
  float zMin = 0;
  float zMax = 0;
  int xSteps = 0;
  int zSteps = 0;
  float fov = 0;

  BYTEMAP map;
  int column = 0;
  int row = 0;
  bool active = false;
  bool pointDrawn = false;
  VECTOR3 sunPosition;
};
