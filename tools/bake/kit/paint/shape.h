#pragma once

#include <functional>
#include <vector>

#include "tools/bake/kit/paint/point.h"

namespace bake {

// A figure, in pixels, known by the distance to its edge: negative inside.
struct Shape {
  std::function<float(Point)> distance;
  Area bounds;

  // Fatter, with rounded corners; thinner when negative.
  Shape Grown(float by) const;
  // A line of that width along the edge.
  Shape Outline(float width) const;
  Shape Moved(Point by) const;
  Shape Turned(float angle, Point pivot) const;
};

// Both, their overlap, and the first without the second.
Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

using Points = std::vector<Point>;

Shape Circle(Point centre, float radius);
Shape Oval(Point centre, Point radii);
Shape RoundedBox(Area area, float cornerRadius = 0);
Shape Polygon(Points corners);
Shape Star(Point centre, int tips, float outerRadius, float innerRadius);
// A line with round ends through the points. The second tapers: a blade of grass, a twig.
Shape Stroke(Points path, float width);
Shape Stroke(Points path, float startWidth, float endWidth);

// Paths for Stroke and Polygon.
Points ArcPath(Point centre, float radius, float fromAngle, float toAngle);
// From the first point to the last, drawn towards those between.
Points BezierPath(const Points& controls);
// A smooth curve through every point.
enum class Ends { kOpen, kJoined };
Points SmoothPath(const Points& through, Ends ends = Ends::kOpen);

}  // namespace bake
