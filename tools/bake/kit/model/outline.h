#pragma once

#include <vector>

#include "tools/bake/kit/model/mesh.h"
#include "tools/bake/kit/paint/point.h"

// The lines that shapes are made from.

namespace bake {

// A closed figure that does not cross itself, in either direction; or, for a lathe, an open line.
using Outline = std::vector<Point>;

// Both span -1 to 1 and start at the bottom. A squareness of 2 is the circle, and higher ones approach the square.
Outline RoundOutline(int sides, float squareness = 2);
Outline SquareOutline();
// The figure with its corners cut off, so many times over.
Outline RoundedOff(Outline outline, int times = 2);

// The figure's points so that they run counter-clockwise, with x to the right and y up.
Outline CounterClockwise(Outline outline);
// These two take a counter-clockwise figure.
Outline Inset(const Outline& outline, float distance);
std::vector<Triangle> Triangulate(const Outline& outline);

// The value at 0..1 of a smooth curve through evenly spaced knots.
VECTOR3 SplineAt(const std::vector<VECTOR3>& knots, float along);
// That curve as points, with so many steps from each knot to the next.
std::vector<VECTOR3> Spline(const std::vector<VECTOR3>& knots, int steps = 4);

}  // namespace bake
