/*
 * Turns a distance travelled into a point on a curve, so that the camera's speed does not depend
 * on how the curve parameter is spread. Lay must come first: it copies the waypoints' points and
 * measures the eye curve in 50 chords, which DistanceToParam then searches.
 */
#include "game/player/cameras/camera_rail.h"

#include <algorithm>

#include "engine/platform/math/spline.h"
#include "engine/scene/cameras/camera_waypoint.h"

namespace {

constexpr float kShortestChord = 0.00001f;

}  // namespace

void RailSegment::Lay(ENTCAMERAWAYPOINT2& from, ENTCAMERAWAYPOINT2& to) {
  // The curve runs between the two middle points and the outer ones just shape its ends. An end
  // without a neighbour is doubled.
  waypoints = {&from, &from, &to, &to};
  if (&from != &to) {
    if (from.PrevLink(0)) waypoints.front() = from.PrevLink(0);
    if (to.NextLink(0)) waypoints.back() = to.NextLink(0);
  }
  FollowWaypoints();
  const VECTOR3 start = eyes[1];
  Vec3CatmullRomLengths(eyes[0] - start, {}, eyes[2] - start, eyes[3] - start, lengths);
}

void RailSegment::FollowWaypoints() {
  for (size_t i = 0; i < waypoints.size(); ++i) {
    // An empty reference leaves the point that was copied last.
    if (const ENTCAMERAWAYPOINT2* waypoint = waypoints[i]) {
      eyes[i] = waypoint->pos;
      lookPoints[i] = waypoint->TargetPoint();
    }
  }
}

// Counted from the curve's start: far from the origin, rounding would give a single point a length and shake the view.
VECTOR3 RailSegment::PointOn(const Curve& curve, float t) {
  const VECTOR3 start = curve[1];
  return start + Vec3CatmullRom(curve[0] - start, {}, curve[2] - start, curve[3] - start, t);
}

RailSegment::Progress RailSegment::DistanceToParam(float distance) const {
  if (lengths.front() < kShortestChord) return {};
  const auto chordEnd = std::lower_bound(lengths.begin(), lengths.end(), distance);
  // On a segment 10 long, a distance of 12 gives t = 1.2 and 2 left over for the next segment.
  if (chordEnd == lengths.end()) return {.t = distance / lengths.back(), .leftOver = distance - lengths.back()};

  const auto chord = chordEnd - lengths.begin();
  const float chordStart = chord == 0 ? 0 : chordEnd[-1];
  // With chords of 0.2 each, a distance of 5.1 falls in chord 25, which runs from 5.0 to 5.2, so t
  // = (25 + 0.5) / 50 = 0.51.
  return {.t = (static_cast<float>(chord) + (distance - chordStart) / (*chordEnd - chordStart)) / kChords};
}
