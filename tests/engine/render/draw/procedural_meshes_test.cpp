/*
 * Builds each procedural mesh and checks its counts, its volume and the direction its triangles
 * face. Volume and facing are worked out from the vertex and index buffers alone, so a wrong index
 * or a flipped triangle shows without drawing anything. The clock wipe is instead refilled in
 * place, and its corners are read back after each fill.
 */
#include "engine/render/draw/procedural_meshes.h"

#include "tests/engine/render/drawing_test.h"

namespace {

using ProceduralMeshes = FileTest;

// Positive for a closed mesh whose triangles all face outwards.
float SignedVolume(const MESHBUFFER& mesh) {
  const auto corner = [&](int i) { return mesh.vertexBuffer->Position(mesh.indexBuffer->Indices()[i]); };
  float volume = 0;
  for (int i = 0; i < 3 * mesh.triangleCount; i += 3)
    volume += Vec3Dot(corner(i), Vec3Cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

int TrianglesAgainstTheirNormals(const MESHBUFFER& mesh) {
  const VTXBUFFER& vertices = *mesh.vertexBuffer;
  int count = 0;
  for (int i = 0; i < 3 * mesh.triangleCount; i += 3) {
    const std::span<const uint16_t> corners = mesh.indexBuffer->Indices().subspan(i);
    const VECTOR3 first = vertices.Position(corners[0]);
    const VECTOR3 facing = Vec3Cross(vertices.Position(corners[1]) - first, vertices.Position(corners[2]) - first);
    VECTOR3 normal;
    std::memcpy(&normal, &vertices.Bytes()[corners[0] * vertices.Stride() + vertices.Layout().normal], sizeof normal);
    // The small margin lets triangles without area pass, whose cross product is zero but for
    // rounding.
    count += Vec3Dot(facing, normal) < -1e-9f;
  }
  return count;
}

TEST_F(ProceduralMeshes, HaveTheirCountsAndVolumesAndFaceOutwards) {
  const struct {
    std::string_view name;
    std::unique_ptr<MESHBUFFER> mesh;
    int vertices, triangles;
    // Worked out from the ideal shape, so the tolerance has to cover the facets: a cylinder of 32
    // sides holds 0.780 rather than kPi / 4 = 0.785. The cone's value is that of a true octagon.
    float volume;
  } cases[] = {
      {"box", D3dMeshBox(), 24, 12, 1},
      {"plane", D3dMeshPlane(), 4, 2, 0},
      {"grid", D3dMeshGrid(25, 4), 130, 200, 0},
      {"cylinder", D3dMeshCylinder(32), 162, 192, kPi / 4},
      {"cone", D3dMeshCone(8), 20, 16, 2 * std::sqrt(2.0f) / 3},
      {"capsule", D3dMeshCapsule(16, 32), 1091, 2112, kPi / 4 + kPi / 6},
      {"torus", D3dMeshTorus(64, 16, 0.5f), 1105, 2048, kPi * kPi / 16},
      {"arrow marker", D3dMeshArrowMarker(), 8, 12, 0.833f / 2},
  };
  for (const auto& [name, mesh, vertices, triangles, volume] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(mesh->vertexCount, vertices);
    EXPECT_EQ(mesh->triangleCount, triangles);
    EXPECT_NEAR(SignedVolume(*mesh), volume, 0.02f);
    EXPECT_EQ(TrianglesAgainstTheirNormals(*mesh), 0);
  }
  // Both triangles of this quad face away from their normals, which also proves that the count
  // above can find such a case.
  EXPECT_EQ(TrianglesAgainstTheirNormals(*D3dMeshQuadXY()), 2);
}

TEST_F(ProceduralMeshes, TheClockWipeSweepsEdgeByEdge) {
  const auto mesh = D3dMeshClockWipeCreate(0, 0);
  const struct {
    float fill;
    int triangles;
    int tipX, tipY;
  } cases[] = {
      {0.125f, 1, 30, 20}, {0.375f, 2, 50, 60}, {0.5f, 3, 50, 100}, {0.5625f, 3, 40, 100}, {0.875f, 4, 10, 60}};
  // The sweep starts at the upper left corner and spends a quarter of the fill on each edge.
  // 0.5625 is a quarter of the way along the bottom edge, from x = 50 back to 40. At exactly 0.5 a
  // third triangle has begun but has no width yet.
  for (const auto& [fill, triangles, tipX, tipY] : cases) {
    ASSERT_EQ(D3dMeshClockWipeSet(*mesh, 10, 20, 41, 80, fill), triangles) << fill;
    // Half of the odd width 41 is taken as 20, so the centre is at 30 and the right edge at 50.
    EXPECT_THAT(mesh->vertexBuffer->Position(3 * triangles - 3), IsAt(30, 60, 0)) << fill;
    EXPECT_THAT(mesh->vertexBuffer->Position(3 * triangles - 1), IsAt(tipX, tipY, 0)) << fill;
  }

  EXPECT_EQ(D3dMeshClockWipeSet(*mesh, 10, 20, 41, 80, 1), 2);
  EXPECT_EQ(D3dMeshClockWipeSet(*mesh, 0, 0, 2, 2, -0.1f), 0);
  // The refused fill left the vertices alone: this corner still belongs to the full rectangle of
  // the call before.
  EXPECT_THAT(mesh->vertexBuffer->Position(2), IsAt(50, 100, 0));
  EXPECT_EQ(log.Text(), "Cannot have negative fill %!!! \n");
}

}  // namespace
