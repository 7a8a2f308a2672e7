/*
 * Checks the mesh builders against geometry that can be worked out by hand: volumes, normals,
 * texture coordinates and bone weights. Volume and NormalsFollowFaces together show that a solid
 * is closed, faces outwards and is lit from the right side. The last test covers models that must
 * be refused.
 */
#include <gtest/gtest.h>

#include "tests/support/near.h"
#include "tools/bake/kit/model.h"

namespace bake {
namespace {

// Of a closed mesh; negative when it faces inwards, and dependent on the origin when it has a hole.
float Volume(const Mesh& mesh) {
  // Adds up the signed tetrahedra between the origin and the triangles. Dividing by 6 relies on
  // AreaNormal being twice as long as the triangle's area.
  float volume = 0;
  for (const Triangle& triangle : mesh.triangles)
    volume += Vec3Dot(mesh.vertices[triangle[0]].position, mesh.AreaNormal(triangle)) / 6;
  return volume;
}

// Each normal must have length 1 and lie within about 66 degrees of its face, whose cosine is 0.4.
// That leaves room for normals smoothed across an edge. A mesh without triangles passes.
bool NormalsFollowFaces(const Mesh& mesh) {
  for (const Triangle& triangle : mesh.triangles)
    for (const int corner : triangle) {
      const VECTOR3 normal = mesh.vertices[corner].normal;
      if (std::abs(Vec3Length(normal) - 1) > 1e-3f || Vec3Dot(normal, Vec3Normalize(mesh.AreaNormal(triangle))) < 0.4f)
        return false;
    }
  return true;
}

// The mesh needs at least one vertex. The result refers into it, so callers that pass a temporary
// copy the vertex or use it within the same expression.
const Vertex& NearestVertex(const Mesh& mesh, VECTOR3 place) {
  return *std::min_element(mesh.vertices.begin(), mesh.vertices.end(), [&](const Vertex& a, const Vertex& b) {
    return Vec3DistSq(a.position, place) < Vec3DistSq(b.position, place);
  });
}

TEST(ModelKit, SolidsAreClosedAndFaceOutwards) {
  // Listed clockwise, with a notch: its area is 3, so a depth of 2 gives the volume 6.
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The volumes come from geometry. For the bevelled square the middle is 1 deep with area 4,
  // which makes 4. Each bevel narrows from area 4 to 1 over a depth of 0.5, which makes 0.5 / 3 *
  // (4 + 2 + 1) = 7/6.
  const struct {
    const char* name;
    Mesh mesh;
    float volume;
  } solids[] = {
      {"box", Box({1, 2, 3}), 6},
      {"box from its far corner", BoxBetween({1, 2, 3}, {}), 6},
      {"mirrored box", Box({1, 2, 3}).Moved({2, 0, 0}).Symmetric(), 12},
      {"subdivided and warped", Box({1, 1, 1}).Subdivided(2).Warped([](VECTOR3 p) { return p + kAxisX * p.y; }), 1},
      {"sphere", Sphere(1, 64), 4.19f},
      {"displaced sphere", Sphere(0.5f, 64).Displaced([](VECTOR3) { return 0.5f; }), 4.19f},
      {"ellipsoid", Ellipsoid({1, 2, 3}, 64), 25.13f},
      {"torus", Torus(2, 1, 64, 64), 9.87f},
      {"cylinder", Cylinder(1, 2, 64), 6.28f},
      {"cone, planted", Cone(1, 3, 64).Planted({1, 1, 1}, {1, -2, 3}), 3.14f},
      {"lathe from the top", Lathe({{0, 3}, {1, 0}, {0, 0}}, 64), 3.14f},
      {"beam along x", Beam({3, 0, 0}, {}, 1, 2), 6},
      {"beam downwards", Beam({0, 3, 0}, {}, 1, 2), 6},
      {"four-sided rod", Rod({}, {0, 0, -2}, 1, 4), 4},
      {"loft to a point", Loft({{{}, 1, 2}, {{0, 0, 3}, 0}}, {.outline = SquareOutline()}), 8},
      {"concave and clockwise", Extrude(ell, 2), 6},
      {"from the side", ExtrudeSideView(ell, 2), 6},
      {"bevelled", Extrude(SquareOutline(), 2, 0.5f), 4 + 2 * 7 / 6.0f},
  };
  for (const auto& [name, mesh, volume] : solids) {
    // Moved off the origin so that a hole shows as a wrong volume. One percent allows for flat
    // facets in place of curves.
    EXPECT_NEAR(Volume(mesh.Moved({3, -4, 5})), volume, volume * 0.01f) << name;
    EXPECT_TRUE(NormalsFollowFaces(mesh)) << name;
  }
}

TEST(ModelKit, FlatShapesFaceTheViewerWithTheTextureUpright) {
  for (const Mesh& flat : {Card(2, 2).Moved({0, -1, 0}), Plate(SquareOutline())}) {
    // Column 1 and row 2 of a 4 by 4 atlas span u from 0.25 to 0.5 and v from 0.5 to 0.75. With v
    // growing downwards, the top right corner is (0.5, 0.5).
    const Vertex topRight = NearestVertex(flat.UvIn(AtlasCell(1, 2, 4, 4, 0)), {1, 1, 0});
    EXPECT_TRUE(Near(topRight.normal, -kAxisZ));
    EXPECT_EQ(topRight.uv, (Uv{0.5f, 0.5f}));
    EXPECT_TRUE(NormalsFollowFaces(flat));
  }
  EXPECT_NEAR(NearestVertex(Disc(3), {3, 0, 0}).uv.u, 1, 1e-5f);
  // Seen from the front, a quarter turn to the right of the middle of the texture.
  EXPECT_FLOAT_EQ(NearestVertex(Sphere(1), kAxisX).uv.u, 0.75f);
  // The top of the sphere takes the top edge of the texture.
  EXPECT_FLOAT_EQ(NearestVertex(Sphere(1), kAxisY).uv.v, 0);
}

TEST(ModelKit, NormalsSurviveStretchingAndSmoothAcrossSeams) {
  // A slope of 1 made twice as wide has a slope of a half.
  const Mesh slope = Card(1, 1).TurnedX(kPi / 4).Stretched({1, 1, 2});
  // A normal stretches inversely to the surface: (0, 1, -1) becomes (0, 1, -0.5), which points the
  // same way as (0, 2, -1).
  EXPECT_TRUE(Near(slope.vertices[0].normal, Vec3Normalize({0, 2, -1})));
  // On a cube around the origin, the smoothed normal of a corner points straight away from the
  // middle.
  for (const Vertex& corner : Box({2, 2, 2}).Smoothed().vertices)
    EXPECT_TRUE(Near(corner.normal, Vec3Normalize(corner.position)));
  for (const Vertex& vertex : Sphere(1).vertices) EXPECT_TRUE(Near(vertex.normal, vertex.position, 0.03f));
}

TEST(ModelKit, SkinFollowsTheNearestBoneAndBlendsAtJoints) {
  Rig rig;
  rig.Add({"Upper", -1, {}});
  // The parent is given by index, here 0 for "Upper". The two bones lie along z, from 0 to 1 and
  // from 1 to 2.
  rig.Add({"Lower", 0, {0, 0, 1}, VECTOR3{0, 0, 2}});
  // A bone that has no share in the result counts as 0.
  const auto weightOfLower = [&](float z) {
    for (const BoneWeight& share : rig.WeightsAt({0.1f, 0, z}, {0, 1}))
      if (share.bone == 1) return share.weight;
    return 0.0f;
  };
  EXPECT_EQ(weightOfLower(0.5f), 0);
  EXPECT_NEAR(weightOfLower(1), 0.5f, 1e-4f);
  // The point is 0.1 from Lower and 0.141 from Upper. Weights that fall with the sixth power of
  // the distance give 8 to 1, hence 8/9. Further from the joint the smaller share is dropped, so 0
  // and 1 are exact.
  EXPECT_NEAR(weightOfLower(1.1f), 8 / 9.0f, 1e-3f);
  EXPECT_EQ(weightOfLower(1.9f), 1);
}

TEST(ModelKit, RefusesWhatTheEngineCouldNotLoad) {
  StaticModel longName, large;
  // One character more than the 31 that a name may have. The marker itself is accepted; the
  // refusal comes when the file is made.
  longName.Marker(std::string(32, 'x'), {});
  EXPECT_ANY_THROW(longName.Mdl3());
  // 24 vertices a box. 2730 boxes would give 65,520, still within the 65,536 that a 16-bit index
  // can tell apart.
  large.Add(Box({1, 1, 1}).InRow(2731, kAxisX), {});  // 65,544 vertices
  EXPECT_ANY_THROW(large.Mdl3());
  // No bone is called "Nothing", so the parent cannot be found.
  EXPECT_ANY_THROW(SkinnedModel().Bone("Leg", "Nothing", {}));
}

}  // namespace
}  // namespace bake
