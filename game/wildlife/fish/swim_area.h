#pragma once

#include "engine/platform/math/vector.h"

// How far it is from a point, along a level unit direction, to the circle around the centre; -1 when it is not ahead.
float CylinderExitDistance(VECTOR3 direction, VECTOR3 point, VECTOR3 centre, float radiusSq);

// The upright cylinder that a fish keeps to.
struct SwimArea {
  VECTOR3 RandomPoint() const;
  // By the distance from the centre in all three dimensions.
  bool Holds(VECTOR3 point) const { return point.y <= waterHeight && Vec3DistSq(point, centre) < radius * radius; }
  float ExitDistance(VECTOR3 point, VECTOR3 direction) const {
    return CylinderExitDistance(direction, point, centre, radius * radius);
  }

  VECTOR3 centre;
  float radius = 0;
  float height = 0;
  float waterHeight = 0;
};
