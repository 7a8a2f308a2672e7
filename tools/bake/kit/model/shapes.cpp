/*
 * Builds the basic shapes as meshes with normals and texture coordinates. Grid lays out vertices
 * without normals, and Smoothed adds these once the triangles are known. Lathe and Loft place
 * copies of an outline as rings and have JoinRings put a skin over them; Sphere, Torus and Cone go
 * through Lathe, while Tube, Rod, Beam and Cylinder go through Loft. The direction of the rings
 * decides which side is outside, so outlines are made counter-clockwise before they are placed or
 * capped.
 */
#include "tools/bake/kit/model/shapes.h"

#include <algorithm>

#include "tools/bake/core/recipe.h"

namespace bake {
namespace {

using Ring = std::vector<VECTOR3>;

// Leaves out the triangles that collapse at a pole or a tip.
void AddTriangle(Mesh& mesh, const Triangle& triangle) {
  // Compared with the square of twice the area. A right triangle with sides of 1e-5 gives 1e-20
  // and stays. Collapsed ones must go because they have no direction to take a normal from.
  constexpr float kLeastAreaSq = 1e-22f;
  if (Vec3LengthSq(mesh.AreaNormal(triangle)) > kLeastAreaSq) mesh.triangles.push_back(triangle);
}

// Without normals. Columns run to the right and rows downwards, as seen from the front.
Mesh Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt) {
  Mesh grid;
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column <= columns; ++column) grid.vertices.push_back(vertexAt(column, row));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A row has one vertex more than it has columns. With 2 columns, the first cell of row 1 has
      // upper = 3 and lower = 6.
      const int upper = row * (columns + 1) + column, lower = upper + columns + 1;
      AddTriangle(grid, {upper, upper + 1, lower + 1});
      AddTriangle(grid, {upper, lower + 1, lower});
    }
  }
  return grid;
}

// How far along the line each point is, from 0 to 1.
std::vector<float> SharesOfLength(const std::vector<VECTOR3>& line) {
  std::vector<float> shares{0};
  for (size_t i = 1; i < line.size(); ++i) shares.push_back(shares.back() + Vec3Distance(line[i - 1], line[i]));
  const float length = shares.back();
  // Also catches NaN, and a line of fewer than two points.
  if (!(length > 0)) Fail("a shape has no length");
  for (float& share : shares) share /= length;
  return shares;
}

// Joins closed rings that run counter-clockwise when one looks from the first towards the last.
Mesh JoinRings(const std::vector<Ring>& rings, const std::vector<float>& vOfRing) {
  const int sides = static_cast<int>(rings[0].size());
  return Grid(sides, static_cast<int>(rings.size()) - 1, [&](int side, int ring) {
    // The last column repeats the first one's positions with u = 1. With shared vertices, the
    // texture would run backwards across the last side. All rings need the same number of points.
    return Vertex{rings[ring][side % sides], {}, {static_cast<float>(side) / sides, vOfRing[ring]}};
  });
}

// Closes the first of such rings, which has the shape of the outline.
Mesh Cap(const Outline& outline, const Ring& ring, float v) {
  Mesh cap;
  // Vertex i is point i of the outline, so the numbers from Triangulate fit the ring as they are.
  // The whole cap takes its colour from one spot of the texture.
  for (const VECTOR3 point : ring) cap.vertices.push_back({point, {}, {0.5f, v}});
  for (const Triangle& triangle : Triangulate(outline)) AddTriangle(cap, triangle);
  return cap;
}

Mesh Caps(const Outline& outline, const std::vector<Ring>& rings) {
  // The first cap faces away from the last ring. The other is made the same way and has to be
  // turned inside out.
  return Cap(outline, rings.front(), 0) + Cap(outline, rings.back(), 1).InsideOut();
}

Ring PlaceOutline(const Outline& outline, VECTOR3 centre, VECTOR3 right, VECTOR3 up) {
  Ring ring;
  for (const Point point : outline) ring.push_back(centre + right * point.x + up * point.y);
  return ring;
}

// Each ring takes its sideways axis from the one before, so the skin does not twist.
std::vector<Ring> RingsAlong(const std::vector<VECTOR3>& course, const std::vector<VECTOR3>& sizes,
                             const Outline& outline) {
  constexpr float kNearlyParallel = 0.9f;
  std::vector<Ring> rings;
  VECTOR3 right = kAxisX;
  for (size_t i = 0; i < course.size(); ++i) {
    // The direction at a point runs from the point before to the one after, so a ring at a bend
    // stands midway between both stretches. The ends have only one neighbour to go by.
    const VECTOR3 ahead = Vec3Normalize(course[std::min(i + 1, course.size() - 1)] - course[i > 0 ? i - 1 : 0]);
    // The X axis is no use as the sideways axis if the course sets out along it: hardly anything
    // would be left after the next step.
    if (i == 0 && std::abs(ahead.x) > kNearlyParallel) right = Vec3Cross(kUp, ahead);
    // Takes out the part that points ahead, which leaves the old axis turned no more than needed.
    right = Vec3Normalize(right - ahead * Vec3Dot(right, ahead));
    // A smooth curve through the sizes can dip below zero, which would turn the ring over.
    const VECTOR3 size = Vec3Max(sizes[i], {});
    rings.push_back(PlaceOutline(outline, course[i], right * size.x, Vec3Cross(ahead, right) * size.y));
  }
  return rings;
}

Outline Arc(Point centre, float radius, float angle, int steps) {
  Outline arc;
  for (int i = 0; i <= steps; ++i)
    arc.push_back({centre.x + radius * std::sin(angle * i / steps), centre.y - radius * std::cos(angle * i / steps)});
  return arc;
}

}  // namespace

Mesh Box(VECTOR3 size) {
  // One face at z = -0.5, centred on the axis; the others are turned copies of it.
  const Mesh face = Card(1, 1).Moved({0, -0.5f, -0.5f});
  // Quarter turns, written out so that the corners meet exactly.
  const Mesh side = face.Transformed(Mat4FromAxes(kAxisZ, kAxisY, -kAxisX));
  const Mesh top = face.Transformed(Mat4FromAxes(kAxisX, kAxisZ, -kAxisY));
  // Negative scales on two axes make a half turn, not a mirroring. Stretching comes last, so one
  // unit cube serves for all sizes.
  return (face + side + (face + side).Stretched({-1, 1, -1}) + top + top.Stretched({1, -1, -1})).Stretched(size);
}

Mesh BoxBetween(VECTOR3 corner, VECTOR3 opposite) {
  return Box(Vec3Max(corner, opposite) - Vec3Min(corner, opposite)).Moved((corner + opposite) / 2);
}

Mesh Lathe(Outline profile, int sides) {
  // Has the sign of the volume swept as the profile runs upwards. A cone of radius 1 and height 2
  // gives 0 + 1 * 2, so it is reversed and its rings run from top to bottom, as Grid's rows do.
  // For a closed profile the outer side outweighs the inner one. A flat profile gives 0 and keeps
  // its direction, which then decides the side it faces.
  float volumeUpwards = 0;
  for (size_t i = 1; i < profile.size(); ++i)
    volumeUpwards += FltSquare(profile[i - 1].x + profile[i].x) * (profile[i].y - profile[i - 1].y);
  if (volumeUpwards > 0) std::reverse(profile.begin(), profile.end());

  std::vector<Ring> rings;
  std::vector<VECTOR3> line;
  for (const auto& [radius, height] : profile) {
    // Both axes are negative so that the ring runs counter-clockwise when one looks down, from the
    // first ring to the last. The texture's seam falls at +Z.
    rings.push_back(PlaceOutline(RoundOutline(sides), {0, height, 0}, {-radius, 0, 0}, {0, 0, -radius}));
    line.push_back({radius, height, 0});
  }
  return JoinRings(rings, SharesOfLength(line)).Smoothed(kCreaseAngle);
}

Mesh Sphere(float radius, int sides) {
  Outline meridian = Arc({}, radius, kPi, std::max(sides / 2, 2));
  // In floats the sine of pi is not quite 0. An exact pole makes its triangles collapse, so that
  // they are left out.
  meridian.back().x = 0;
  return Lathe(meridian, sides).Smoothed();
}

Mesh Ellipsoid(VECTOR3 radii, int sides) { return Sphere(1, sides).Stretched(radii); }

Mesh Torus(float radius, float thickness, int sides, int ringSides) {
  Outline ring = Arc({radius, 0}, thickness / 2, kTwoPi, ringSides);
  // Closes the ring exactly, so that both ends share their places and the shading runs on across
  // the seam.
  ring.back() = ring.front();
  return Lathe(ring, sides).Smoothed();
}

Mesh Cylinder(float radius, float height, int sides) { return Rod({}, {0, height, 0}, radius, sides); }

Mesh Cone(float radius, float height, int sides) { return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides); }

Mesh Loft(const std::vector<LoftSection>& sections, const LoftStyle& style) {
  std::vector<VECTOR3> centres, sizes;
  for (const LoftSection& section : sections) {
    centres.push_back(section.centre);
    sizes.push_back({section.halfWidth, section.halfHeight, 0});
  }
  const Outline outline = CounterClockwise(style.outline);
  const std::vector<VECTOR3> course = Spline(centres, style.steps);
  // Sizes go through the same curve with the same steps as the centres, which gives one size for
  // each point of the course.
  const std::vector<Ring> rings = RingsAlong(course, Spline(sizes, style.steps), outline);
  const Mesh skin = JoinRings(rings, SharesOfLength(course)).Smoothed(kCreaseAngle);
  // Skin and caps are shaded before they are joined, so their normals do not mix and the rim stays
  // sharp.
  return style.capped ? skin + Caps(outline, rings).Faceted() : skin;
}

Mesh Tube(const std::vector<VECTOR3>& path, float startRadius, float endRadius, int sides) {
  const std::vector<float> shares = SharesOfLength(path);
  std::vector<LoftSection> sections;
  // The radius follows the length, not the number of the point. From 0.4 to 0 over stretches of 1
  // and 3, the middle point gets 0.3.
  for (size_t i = 0; i < path.size(); ++i) sections.push_back({path[i], FltLerp(startRadius, endRadius, shares[i])});
  // However few its sides, a tube is meant to look round.
  const float betweenSides = kTwoPi / sides + 0.1f;
  const Mesh tube = Loft(sections, {.steps = 1, .outline = RoundOutline(sides)});
  return betweenSides > kCreaseAngle ? tube.Smoothed(betweenSides) : tube;
}

Mesh Rod(VECTOR3 from, VECTOR3 to, float radius, int sides) { return Tube({from, to}, radius, radius, sides); }

Mesh Beam(VECTOR3 from, VECTOR3 to, float width, float height) {
  return Loft({{from, width / 2, height / 2}, {to, width / 2, height / 2}}, {.steps = 1, .outline = SquareOutline()});
}

Mesh Extrude(const Outline& outline, float thickness, float bevel) {
  const Outline rim = CounterClockwise(outline), face = Inset(rim, bevel);
  const auto at = [](const Outline& figure, float z) { return PlaceOutline(figure, {0, 0, z}, kAxisX, kAxisY); };
  const float half = thickness / 2;
  // From front to back: a thickness of 0.1 with a bevel of 0.01 gives -0.05, -0.04, 0.04 and 0.05.
  // The bevel must stay below half the thickness, or the two middle rings pass each other. Without
  // a bevel the outer pairs coincide, and AddTriangle drops what lies between them.
  const std::vector<Ring> rings{at(face, -half), at(rim, bevel - half), at(rim, half - bevel), at(face, half)};
  // A bevel that blended into the sides would make them look bulged.
  constexpr float kSharpFrom = ToRadians(40);
  // The zeros only fill the place of v; the projection below replaces them.
  const Mesh edge = JoinRings(rings, std::vector<float>(rings.size())).Smoothed(kSharpFrom);
  return (edge + Caps(face, rings).Faceted()).UvProjected(kAxisX, kAxisY);
}

Mesh ExtrudeSideView(const Outline& outline, float thickness, float bevel) {
  return Extrude(outline, thickness, bevel).Transformed(Mat4FromAxes(kAxisZ, kAxisY, -kAxisX));
}

Mesh Plate(const Outline& outline) {
  const Outline figure = CounterClockwise(outline);
  return Cap(figure, PlaceOutline(figure, {}, kAxisX, kAxisY), 0).Faceted().UvProjected(kAxisX, kAxisY);
}

Mesh Disc(float radius, int sides) {
  const auto centred = [](const Vertex& vertex) {
    return Uv{(1 + vertex.position.x) / 2, (1 - vertex.position.y) / 2};
  };
  // The coordinates assume a radius of 1, so scaling has to come last. They are centred on the
  // origin, whereas a fit to the extent would be off for a triangle, which spans only -1 to 0.5 in
  // y.
  return Plate(RoundOutline(sides)).WithUvs(centred).Scaled(radius);
}

Mesh Card(float width, float height, int rows) {
  // Stands on y = 0 and is centred on x. Since v runs downwards, 1 - v puts the texture's top at
  // the upper edge.
  return Sheet(1, rows, [&](float u, float v) { return VECTOR3{(u - 0.5f) * width, (1 - v) * height, 0}; });
}

Mesh CrossedCards(float width, float height, int count) {
  const Mesh card = Card(width, height).WithNormals([](VECTOR3) { return kUp; });
  // Spread over half a turn, because a card turned by 180 degrees lies in its old plane again: two
  // cards stand at 0 and 90 degrees. Turning about Y leaves the upward normals as they are.
  return Merged(count, [&](int i) { return card.TurnedY(kPi * i / count); });
}

Mesh Sheet(int columns, int rows, const std::function<VECTOR3(float, float)>& position) {
  const auto vertexAt = [&](int column, int row) {
    const Uv uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
    return Vertex{position(uv.u, uv.v), {}, uv};
  };
  // Smoothing has no crease here, so folds are shaded round, and edges that the function brings
  // together blend as well.
  return Grid(columns, rows, vertexAt).Smoothed();
}

}  // namespace bake
