#pragma once

#include <array>

#include "engine/entity/ent_ref.h"
#include "engine/platform/math/vector.h"

class ENTCAMERAWAYPOINT2;

// The stretch of a camera's path between two waypoints: one Catmull-Rom curve for the eye and one for the look point.
class RailSegment {
 public:
  struct Progress {
    float t = 0;         // 1 and above: the end is reached
    float leftOver = 0;  // the distance beyond the end
  };

  // From a waypoint to itself the segment is that one point.
  void Lay(ENTCAMERAWAYPOINT2& from, ENTCAMERAWAYPOINT2& to);
  // Catches up with waypoints that have been moved. The length stays as it was measured.
  void FollowWaypoints();

  // Along a segment without length there is no progress.
  Progress DistanceToParam(float distance) const;
  VECTOR3 EyeAt(float t) const { return PointOn(eyes, t); }
  VECTOR3 LookPointAt(float t) const { return PointOn(lookPoints, t); }

 private:
  static constexpr int kChords = 50;
  using Curve = std::array<VECTOR3, 4>;

  static VECTOR3 PointOn(const Curve& curve, float t);

  std::array<EntRef<ENTCAMERAWAYPOINT2>, 4> waypoints;
  Curve eyes;
  Curve lookPoints;
  std::array<float, kChords> lengths = {};  // up to the end of each chord
};
