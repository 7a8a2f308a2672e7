#pragma once

#include "tools/bake/kit/model/outline.h"

// The meshes that models start from. All face outwards, whichever way their points are listed, and have texture
// coordinates from 0 to 1. Flat ones face -Z: they are seen from the front by someone who looks along +Z.

namespace bake {

// Faces that meet at more than this show their edge, unless the recipe smooths the mesh itself.
inline constexpr float kCreaseAngle = ToRadians(62);

// Centred on the origin, with the whole texture on each face.
Mesh Box(VECTOR3 size);
Mesh BoxBetween(VECTOR3 corner, VECTOR3 opposite);

// Points of {radius, height} turned about the Y axis; it is closed where the radius is 0. u runs around from the
// back, and v from the top down.
Mesh Lathe(Outline profile, int sides = 16);
// Centred on the origin.
Mesh Sphere(float radius, int sides = 16);
Mesh Ellipsoid(VECTOR3 radii, int sides = 16);
// A ring that lies in the ground plane.
Mesh Torus(float radius, float thickness, int sides = 24, int ringSides = 8);
// Standing on the origin.
Mesh Cylinder(float radius, float height, int sides = 12);
Mesh Cone(float radius, float height, int sides = 12);

// A cut through a loft. The width lies along X as far as the course allows, and the height is square to both.
struct LoftSection {
  VECTOR3 centre;
  float halfWidth = 0;
  float halfHeight = halfWidth;
};

struct LoftStyle {
  int steps = 3;  // from each section to the next, on a smooth curve; 1 joins them straight
  Outline outline = RoundOutline(10);
  bool capped = true;
};

// A skin over sections: a body, a gun stock, a bow limb. u runs around from the underside, and v from the first section
// to the last.
Mesh Loft(const std::vector<LoftSection>& sections, const LoftStyle& style = {});
// A round loft through the points that tapers evenly. Pass a Spline to bend it smoothly.
Mesh Tube(const std::vector<VECTOR3>& path, float startRadius, float endRadius, int sides = 8);
Mesh Rod(VECTOR3 from, VECTOR3 to, float radius, int sides = 8);
// A squared timber.
Mesh Beam(VECTOR3 from, VECTOR3 to, float width, float height);

// A figure in the XY plane, thickened to both sides of it; the bevel breaks the edges. The texture is projected from
// the front.
Mesh Extrude(const Outline& outline, float thickness, float bevel = 0);
// The same for a figure drawn from the right side: its x is the model's +Z, and the thickness lies along X.
Mesh ExtrudeSideView(const Outline& outline, float thickness, float bevel = 0);

// Flat shapes.
Mesh Plate(const Outline& outline);
Mesh Disc(float radius, int sides = 24);
// Its lower edge is centred on the origin. More rows let it be bent.
Mesh Card(float width, float height, int rows = 1);
// Cards through each other about the Y axis, lit like the ground: a tuft or a far tree. For a two-sided material.
Mesh CrossedCards(float width, float height, int count = 2);

// Any smooth sheet. Its front is the side on which u runs to the right and v downwards.
Mesh Sheet(int columns, int rows, const std::function<VECTOR3(float u, float v)>& position);

}  // namespace bake
