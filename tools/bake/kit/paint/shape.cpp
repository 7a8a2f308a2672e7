/*
 * Builds figures as closures that return a signed distance to an edge, each paired with a box
 * around the figure. The primitives measure directly, while the operators and methods wrap copies
 * of the distance functions they are given, so a combined shape does not depend on the lifetime of
 * its parts. Curves are first broken into lists of points, which Stroke and Polygon then measure
 * one straight piece at a time.
 */
#include "tools/bake/kit/paint/shape.h"

#include <limits>

namespace bake {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

Area BoundsOf(const Points& points) {
  // Starts inside out so that the first point sets all four sides; with no points it stays inside
  // out.
  Area area = {kFar, kFar, -kFar, -kFar};
  for (const Point p : points)
    area = {std::min(area.left, p.x), std::min(area.top, p.y), std::max(area.right, p.x), std::max(area.bottom, p.y)};
  return area;
}

Points CornersOf(Area a) { return {{a.left, a.top}, {a.right, a.top}, {a.right, a.bottom}, {a.left, a.bottom}}; }

// How far along from a to b the point nearest to p lies.
float NearestAlong(Point p, Point a, Point b) {
  // The floor on the divisor covers a and b being the same point: the result is then 0, not 0 / 0.
  return Saturate(Dot(p - a, b - a) / std::max(Dot(b - a, b - a), 1e-9f));
}

// The heading is the cosine and sine of the angle, so it must have length 1 or the arm is scaled
// too.
Point TurnedAbout(Point p, Point heading, Point pivot) {
  const Point arm = p - pivot;
  return pivot + heading * arm.x + Point{-heading.y, heading.x} * arm.y;
}

Point BezierAt(Points controls, float t) {
  // Each round blends neighbours and drops the last point, until one is left: four controls become
  // three, two, then one. The list is taken by value because it is used up here, and it must not
  // be empty.
  for (; controls.size() > 1; controls.pop_back())
    for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = Mix(controls[i], controls[i + 1], t);
  return controls.front();
}

}  // namespace

Shape Shape::Grown(float by) const {
  // Shrinking keeps the old box, which is larger than needed but still holds the figure.
  return {[inner = distance, by](Point p) { return inner(p) - by; }, bounds.Grown(std::max(by, 0.0f))};
}

Shape Shape::Outline(float width) const {
  // Without its sign the distance is 0 on the edge and grows both ways, so growing by half the
  // width gives a line centred on the edge.
  return Shape{[inner = distance](Point p) { return std::abs(inner(p)); }, bounds}.Grown(width / 2);
}

Shape Shape::Moved(Point by) const {
  // The shape moves by moving the question the other way.
  return {[inner = distance, by](Point p) { return inner(p - by); },
          {bounds.left + by.x, bounds.top + by.y, bounds.right + by.x, bounds.bottom + by.y}};
}

Shape Shape::Turned(float angle, Point pivot) const {
  Points corners = CornersOf(bounds);
  for (Point& corner : corners) corner = TurnedAbout(corner, Polar(angle, 1), pivot);
  // Points are turned back by the opposite angle before they are measured. The box is that of the
  // turned corners, so repeated turns can only loosen it.
  return {[inner = distance, back = Polar(-angle, 1), pivot](Point p) { return inner(TurnedAbout(p, back, pivot)); },
          BoundsOf(corners)};
}

Shape operator|(const Shape& a, const Shape& b) {
  Points corners = CornersOf(a.bounds);
  for (const Point corner : CornersOf(b.bounds)) corners.push_back(corner);
  return {[a, b](Point p) { return std::min(a.distance(p), b.distance(p)); }, BoundsOf(corners)};
}

Shape operator&(const Shape& a, const Shape& b) {
  // The greater distance is negative only where both are. The overlap cannot reach outside the
  // first shape, so its box will do.
  return {[a, b](Point p) { return std::max(a.distance(p), b.distance(p)); }, a.bounds};
}

Shape operator-(const Shape& a, const Shape& b) {
  return {[a, b](Point p) { return std::max(a.distance(p), -b.distance(p)); }, a.bounds};
}

Shape Circle(Point centre, float radius) {
  return {[=](Point p) { return Length(p - centre) - radius; }, BoundsOf({centre}).Grown(radius)};
}

Shape Oval(Point centre, Point radii) {
  const auto distance = [=](Point p) {
    const Point unit = {(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    // An estimate of the distance: the error in unit space divided by how fast it changes there.
    // With radii 4 and 2, a point 8 to the right has reach 2 and slope 0.5, giving 2 * 1 / 0.5 =
    // 4. The slope is 0 only at the centre, which is answered apart.
    const float reach = Length(unit), slope = Length({unit.x / radii.x, unit.y / radii.y});
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
  };
  return {distance, BoundsOf({centre - radii, centre + radii})};
}

Shape RoundedBox(Area area, float cornerRadius) {
  // Measures to a core that is smaller by the corner radius, then takes the radius off again. For
  // a box from 0 to 10 with radius 2 the core runs from 2 to 8: the corner (10, 10) is 2.83 - 2 =
  // 0.83 outside, and the centre gets 0 - 3 - 2 = -5.
  const auto distance = [core = area.Grown(-cornerRadius), cornerRadius](Point p) {
    const float x = std::max(core.left - p.x, p.x - core.right), y = std::max(core.top - p.y, p.y - core.bottom);
    return Length({std::max(x, 0.0f), std::max(y, 0.0f)}) + std::min(std::max(x, y), 0.0f) - cornerRadius;
  };
  return {distance, area};
}

Shape Polygon(Points corners) {
  // Must come before the closure, which moves the corners away.
  const Area bounds = BoundsOf(corners);
  const auto distance = [corners = std::move(corners)](Point p) {
    float nearest = kFar;
    bool inside = false;
    Point a = corners.back();
    for (const Point b : corners) {
      nearest = std::min(nearest, Length(p - Mix(a, b, NearestAlong(p, a, b))));
      // Counts the edges crossed to the right of p; an odd number means inside. A level edge never
      // passes the first test, so the division is never by 0.
      if ((a.y > p.y) != (b.y > p.y) && p.x < Mix(a.x, b.x, (p.y - a.y) / (b.y - a.y))) inside = !inside;
      a = b;
    }
    return inside ? -nearest : nearest;
  };
  return {distance, bounds};
}

Shape Star(Point centre, int tips, float outerRadius, float innerRadius) {
  Points corners;
  // Angles start a quarter turn back, which points the first tip straight up, and even corners are
  // tips. Five tips give ten corners, 36 degrees apart.
  for (int i = 0; i < 2 * tips; ++i)
    corners.push_back(centre + Polar(kTurn * (0.5f * i / tips - 0.25f), i % 2 ? innerRadius : outerRadius));
  return Polygon(corners);
}

Shape Stroke(Points path, float width) { return Stroke(std::move(path), width, width); }

Shape Stroke(Points path, float startWidth, float endWidth) {
  const Area bounds = BoundsOf(path).Grown(std::max(startWidth, endWidth) / 2);
  const auto distance = [path = std::move(path), startWidth, endWidth](Point p) {
    float nearest = kFar;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const float along = NearestAlong(p, path[i], path[i + 1]);
      // The taper goes by segments and not by length: with three points and widths from 4 to 0,
      // the middle point has width 2 wherever it lies.
      const float width = Mix(startWidth, endWidth, (i + along) / (path.size() - 1));
      // The half width comes off before the comparison, since a thick piece further off may have
      // the nearer edge.
      nearest = std::min(nearest, Length(p - Mix(path[i], path[i + 1], along)) - width / 2);
    }
    return nearest;
  };
  return {distance, bounds};
}

Points ArcPath(Point centre, float radius, float fromAngle, float toAngle) {
  // Steps grow with the root of the radius, which keeps the gap between chord and arc at about a
  // twentieth of a pixel. A full turn at radius 16 takes 2 + 37 = 39 steps.
  const int steps = 2 + static_cast<int>(std::abs(toAngle - fromAngle) * std::sqrt(radius) * 1.5f);
  Points path;
  for (int i = 0; i <= steps; ++i) path.push_back(centre + Polar(Mix(fromAngle, toAngle, 1.0f * i / steps), radius));
  return path;
}

Points BezierPath(const Points& controls) {
  const size_t steps = 5 * controls.size();
  Points path;
  for (size_t i = 0; i <= steps; ++i) path.push_back(BezierAt(controls, 1.0f * i / steps));
  return path;
}

Points SmoothPath(const Points& through, Ends ends) {
  constexpr int kSteps = 12;
  const int count = static_cast<int>(through.size());
  // Neighbours beyond the ends wrap round on a joined path and repeat the end point on an open
  // one.
  const auto at = [&](int i) { return through[ends == Ends::kJoined ? Wrap(i, count) : std::clamp(i, 0, count - 1)]; };
  Points path = {through.front()};
  for (int i = 0; i < (ends == Ends::kJoined ? count : count - 1); ++i) {
    // The inner controls lie a sixth of the way along the line between a point's two neighbours,
    // so adjoining pieces share a direction where they meet.
    const Points controls = {at(i), at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6,
                             at(i + 1)};
    // Step 0 is left out because the piece before ended there. Four points give 37 on an open path
    // and 49 on a joined one, whose last point returns to the first.
    for (int step = 1; step <= kSteps; ++step) path.push_back(BezierAt(controls, 1.0f * step / kSteps));
  }
  return path;
}

}  // namespace bake
