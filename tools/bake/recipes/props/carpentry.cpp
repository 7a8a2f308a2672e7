/*
 * Builds each piece of timber or roof in a simple upright or flat pose, gives it texture
 * coordinates in proportion to its size there, and then turns it into place.
 */
#include "tools/bake/recipes/props/carpentry.h"

namespace bake::props {
namespace {

constexpr int kLogSides = 8;
constexpr float kGrainLength = 2.5f;  // metres to one repeat of a texture
constexpr float kShinglePatch = 2;
constexpr float kRoofThickness = 0.08f;

// Different for each piece, so that neighbours do not show the same knots.
float GrainShift(VECTOR3 place) { return Fraction(Vec3Dot(place, {0.37f, 2.31f, 0.73f})); }

}  // namespace

void Logs::Add(VECTOR3 from, VECTOR3 to, float radius) {
  const float length = Vec3Distance(from, to);
  const float shift = GrainShift(from);
  // One whole repeat goes around the log, so the pattern meets itself at the seam. Along it, a log
  // of 5 m gets 5 / 2.5 = 2 repeats.
  const Mesh side = Lathe({{radius, 0}, {radius, length}}, kLogSides);
  sides += side.UvIn({shift, shift, shift + 1, shift + length / kGrainLength}).Planted(from, to - from);

  const Mesh end = Lathe({{radius, 0}, {0, 0.02f}}, kLogSides).UvProjected(kAxisX, kAxisZ);
  ends += (end.Moved({0, length, 0}) + end.Stretched({1, -1, 1})).Planted(from, to - from);
}

Mesh Timber(VECTOR3 from, VECTOR3 to, float width, float height) {
  const float shift = GrainShift(from);
  return Beam(from, to, width, height)
      .UvIn({shift, shift, shift + 0.7f, shift + Vec3Distance(from, to) / kGrainLength});
}

Mesh GableRoof(float width, float length, float drop) {
  const float slopeLength = std::hypot(width / 2, drop);
  const Mesh slab = BoxBetween({0, 0, -length / 2}, {slopeLength, kRoofThickness, length / 2});
  // Measured before the slab is tilted, so shingles keep their size on any slope. Adding y lets
  // the pattern run on down the edge at the eaves, where x stands still.
  const Mesh slope = slab.WithUvs([](const Vertex& vertex) {
    return Uv{vertex.position.z / kShinglePatch, (vertex.position.x + vertex.position.y) / kShinglePatch};
  });
  const Mesh ridge = Rod({0, 0.05f, -length / 2 - 0.02f}, {0, 0.05f, length / 2 + 0.02f}, 0.08f, 6).UvAt({0.3f, 0.08f});
  return slope.TurnedZ(-std::atan2(drop, width / 2)).Symmetric() + ridge;
}

}  // namespace bake::props
