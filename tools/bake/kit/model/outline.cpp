/*
 * Makes and prepares the flat outlines and the curves that shapes are built from. Inset and
 * Triangulate take the inside to be on the left of each edge, so an outline of unknown direction
 * has to pass through CounterClockwise first. The curves are separate from this: Spline samples
 * SplineAt at even steps.
 */
#include "tools/bake/kit/model/outline.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/math/spline.h"
#include "tools/bake/core/recipe.h"

namespace bake {
namespace {

// Positive where a, b, c turn to the left.
float Turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The unit normal of an edge, on its left: (0, 1) for an edge that runs to the right. In a
// counter-clockwise figure that is inwards.
VECTOR3 LeftOf(Point from, Point to) { return Vec3Normalize({from.y - to.y, to.x - from.x, 0}); }

// Whether the corner can be cut off: it is convex, and no other point that is left lies in it.
bool IsEar(const Outline& outline, const std::vector<int>& left, const Triangle& corner) {
  const Point a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
  // Straight and hollow corners are no ears. Points on the corner's border count as inside, while
  // its own three points are skipped by number.
  return Turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](int i) {
           const Point p = outline[i];
           return std::count(corner.begin(), corner.end(), i) == 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                  Turn(c, a, p) >= 0;
         });
}

}  // namespace

Outline RoundOutline(int sides, float squareness) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    const float x = std::sin(kTwoPi * i / sides), y = -std::cos(kTwoPi * i / sides);
    // Dividing by this length puts the point on the curve |x|^n + |y|^n = 1. With a squareness of
    // 2 it is 1 and changes nothing; with 4, the diagonal point moves from 0.71 out to 0.84 on
    // both axes.
    const float reach = std::pow(std::pow(std::abs(x), squareness) + std::pow(std::abs(y), squareness), 1 / squareness);
    outline.push_back({x / reach, y / reach});
  }
  return outline;
}

Outline SquareOutline() { return {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}; }

Outline RoundedOff(Outline outline, int times) {
  if (times <= 0) return outline;
  Outline rounder;
  // Each edge leaves its points at a quarter and at three quarters, and the old corners go. The
  // number of points doubles each time: 4, 8, 16.
  for (size_t i = 0; i < outline.size(); ++i)
    for (const float t : {0.25f, 0.75f}) rounder.push_back(Mix(outline[i], outline[(i + 1) % outline.size()], t));
  return RoundedOff(rounder, times - 1);
}

Outline CounterClockwise(Outline outline) {
  if (outline.size() < 3) Fail("an outline needs three points");
  float area = 0;
  // Adds up twice the signed area of a fan from the first point. Parts of the fan outside a hollow
  // figure come out negative and cancel.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  // The first point keeps its place, and only the others change their order.
  if (area < 0) std::reverse(outline.begin() + 1, outline.end());
  return outline;
}

Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpestMitre = 0.4f;  // keeps the points of sharp corners from flying off
  const size_t count = outline.size();
  Outline inner;
  for (size_t i = 0; i < count; ++i) {
    const Point point = outline[i];
    const VECTOR3 before = LeftOf(outline[(i + count - 1) % count], point),
                  after = LeftOf(point, outline[(i + 1) % count]);
    // Moves both edges of a corner inwards by the distance. At a right angle the product is 0 and
    // the shift is the sum of both normals; on a straight line it is 1 and halves the sum. The
    // number and order of points stay, so that Extrude can join the inset to its rim.
    const VECTOR3 shift = (before + after) * (distance / std::max(1 + Vec3Dot(before, after), kSharpestMitre));
    inner.push_back({point.x + shift.x, point.y + shift.y});
  }
  return inner;
}

std::vector<Triangle> Triangulate(const Outline& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Triangle> triangles;
  // Ends when a whole round finds no ear: what is left then has no area.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const size_t tip = (at + 1) % left.size();
    const Triangle corner{left[at], left[tip], left[(at + 2) % left.size()]};
    misses = IsEar(outline, left, corner) ? 0 : misses + 1;
    if (misses > 0) continue;
    // The outline runs counter-clockwise but a mesh's triangles run clockwise, so two corners
    // trade places. The result faces -Z.
    triangles.push_back({corner[0], corner[2], corner[1]});
    left.erase(left.begin() + tip);
  }
  return triangles;
}

VECTOR3 SplineAt(const std::vector<VECTOR3>& knots, float along) {
  if (knots.size() < 2) Fail("a curve needs two knots");
  const int last = static_cast<int>(knots.size()) - 1;
  const float place = FltSaturate(along) * last;
  // At the very end, place equals last; the limit keeps i on the last stretch, with a share of 1.
  // With 5 knots, 0.6 gives place 2.4: knot 2 and a share of 0.4.
  const int i = std::min(static_cast<int>(place), last - 1);
  const VECTOR3 from = knots[i], to = knots[i + 1];
  // Beyond either end a knot is made up by continuing the outermost stretch, so two knots give a
  // straight line.
  return Vec3CatmullRom(i > 0 ? knots[i - 1] : 2 * from - to, from, to, i + 1 < last ? knots[i + 2] : 2 * to - from,
                        place - i);
}

std::vector<VECTOR3> Spline(const std::vector<VECTOR3>& knots, int steps) {
  // Three knots with 4 steps give 9 points, both ends included. The lower limit of 1 lets SplineAt
  // report too few knots. Steps must be at least 1.
  const int count = std::max(static_cast<int>(knots.size()) - 1, 1) * steps;
  std::vector<VECTOR3> points;
  for (int i = 0; i <= count; ++i) points.push_back(SplineAt(knots, static_cast<float>(i) / count));
  return points;
}

}  // namespace bake
