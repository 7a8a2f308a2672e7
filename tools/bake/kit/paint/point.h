/*
 * Supplies float vector and rectangle arithmetic for pictures; for a positive radius, AngleOf
 * undoes Polar up to whole turns.
 */
#pragma once

#include <algorithm>

#include "tools/bake/kit/scalar.h"

namespace bake {

// A place in a picture: x to the right, y down.
struct Point {
  float x = 0;
  float y = 0;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, float scale) { return {a.x * scale, a.y * scale}; }
constexpr Point operator/(Point a, float scale) { return {a.x / scale, a.y / scale}; }
constexpr Point Mix(Point a, Point b, float t) { return a + (b - a) * t; }
constexpr float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline float Length(Point a) { return std::sqrt(Dot(a, a)); }
// Angles are radians from the x axis, clockwise as seen.
inline Point Polar(float angle, float radius) { return {std::cos(angle) * radius, std::sin(angle) * radius}; }
inline float AngleOf(Point a) { return std::atan2(a.y, a.x); }

struct Area {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // A negative amount shrinks the area, and past half its width or height the sides cross over.
  constexpr Area Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
  // 0 inside.
  float DistanceTo(Point place) const {
    // Clamping finds the nearest place in the area, so what is left is the gap: with sides at 0
    // and 10, (13, 14) clamps to (10, 10) and lies 5 away. The sides must not have crossed, as
    // std::clamp needs its limits in order.
    return Length(place - Point{std::clamp(place.x, left, right), std::clamp(place.y, top, bottom)});
  }
};

}  // namespace bake
