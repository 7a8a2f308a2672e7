/*
 * Exercises vertex and index buffers, the draw calls that read them, and the ready-made meshes.
 * The fixture's null device hands each draw's geometry to a callback, so a test can check offsets
 * without looking at pixels. Data goes through Lock and Unlock or Write into the shared dynamic
 * buffers, whose last lock sets the base for later draws. Mesh tests read positions and indices
 * back and verify them by counts, winding and volume.
 */
#include <gmock/gmock.h>

#include "engine/render/kernel/device.h"
#include "engine/render/kernel/shapes.h"
#include "tests/render_support/render_fixture.h"

namespace {

using enum gpu::Primitive;
using testing::ElementsAre;

class KernelBuffers : public testing::Test {
 protected:
  KernelBuffers() {
    // The callback captures this and appends to draws, so each draw that reaches the device leaves
    // one entry. Draws refused earlier leave none.
    frame.Null().onDraw = [this](const gpu::State&, const gpu::Geometry& geometry) { draws.push_back(geometry); };
  }

  RenderFixture frame{64, 64, RenderFixture::Device::kNull};
  std::vector<gpu::Geometry> draws;
};

TEST_F(KernelBuffers, TheLayoutFollowsTheFlags) {
  // Flags add up their parts: 0x27 is 12 + 12 + 4 + 8 = 36, and without 0x04 it is 32. Flags that
  // exclude each other count once, so 0x71 comes to 12 + 8 = 20.
  const std::pair<int, int> strides[] = {{0x27, 36}, {0x23, 32}, {0x47, 44}, {0x1C, 24}, {0x71, 20}};
  for (const auto& [flags, stride] : strides) EXPECT_EQ(VTXBUFFER(false, flags, 1).Stride(), stride) << flags;
  EXPECT_EQ(VTXBUFFER(false, 0x4F, 1).Layout(), (gpu::VertexLayout{48, 12, 24, 28, 32, 40}));
}

TEST_F(KernelBuffers, VerticesWrapPastTheEndAndIndicesAtIt) {
  VTXBUFFER& vertices = *D3dGetDynamicVB();
  IDXBUFFER& indices = *D3dGetDynamicIB();
  std::vector<int> vertexStarts, indexStarts;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(vertices.Lock(1000) && indices.Lock(2000));
    vertexStarts.push_back(vertices.FirstVertex());
    indexStarts.push_back(indices.FirstIndex());
    vertices.Unlock();
    indices.Unlock();
  }
  // The fourth vertex lock still fits from 3000 up to 4000, and the fifth starts over. The fourth
  // index lock would end at 8000 and already starts over.
  EXPECT_THAT(vertexStarts, ElementsAre(0, 1000, 2000, 3000, 0));
  EXPECT_THAT(indexStarts, ElementsAre(0, 2000, 4000, 0, 2000));
}

TEST_F(KernelBuffers, LocksThatCannotBeServedFail) {
  VTXBUFFER vertices(true, VTX_XYZ, 10);
  IDXBUFFER indices(true, 10);
  // Each call has to fail for the next to run, so one expectation covers all four. Zero vertices
  // are refused, while zero indices are accepted below.
  EXPECT_FALSE(vertices.Lock(0) || vertices.Lock(11) || indices.Lock(11) || indices.Lock(-1));
  EXPECT_TRUE(vertices.Lock(10) && indices.Lock(0));
  // No Unlock has come since the locks above, so even one element is refused.
  EXPECT_FALSE(vertices.Lock(1) || indices.Lock(1));
  EXPECT_FALSE(vertices.Create(true, VTX_XYZ, 2000000000) || indices.Create(true, -1));
  // A failed Create leaves nothing to lock: even the empty index lock that worked before now
  // fails.
  EXPECT_FALSE(vertices.Lock(1) || indices.Lock(0));
}

TEST_F(KernelBuffers, DrawsCountFromTheLastLockAndStayInTheirBuffers) {
  // The second round starts at 1000 in both buffers, and the draws below count from there.
  for (const int count : {1000, 12}) {
    D3dGetDynamicVB()->Write<ColorVertex>(std::vector<ColorVertex>(count));
    D3dGetDynamicIB()->Write(std::vector<uint16_t>(count));
  }
  D3dBindDynamicBuffers();
  D3dDrawPrimitive(kLineList, 2, 1);
  D3dDrawIndexed(kTriangleList, 2, 3, 4);
  // The limit is the buffer, not the 12 vertices just written: 1001 triangles need 3003 vertices,
  // which from 1000 on run to 4003.
  EXPECT_EQ(D3dDrawPrimitive(kTriangleList, 1001), -1);
  // A fan needs two indices more than it has triangles, so this asks for 7001 and would end at
  // 8001.
  EXPECT_EQ(D3dDrawIndexed(kTriangleFan, 6999), -1);
  D3dGetDynamicIB()->Release();
  EXPECT_EQ(D3dDrawIndexed(kTriangleList, 1), -1);

  ASSERT_EQ(draws.size(), 2);
  EXPECT_EQ(draws[0].firstVertex, 1001);
  EXPECT_EQ(draws[1].firstVertex, 1004);
  EXPECT_EQ(draws[1].firstIndex, 1003);
  // Two draws with two lines and two triangles are counted, the refused ones are not. Beginning a
  // scene clears the first three counters and keeps the last two.
  EXPECT_THAT(gD3dCounters, testing::FieldsAre(2, 2, 2, 1, 1));
  D3dBeginScene();
  EXPECT_THAT(gD3dCounters, testing::FieldsAre(0, 0, 0, 1, 1));
}

TEST_F(KernelBuffers, AppendingMovesPositionsTurnsNormalsAndShiftsIndices) {
  const std::array<MeshVertex, 3> corners = {{{{0, 0, 0}, kAxisX}, {{1, 0, 0}, kAxisX}, {{0, 2, 0}, kAxisX, 0.5f}}};
  const auto source = MESHBUFFER::From<MeshVertex>(corners, std::array<uint16_t, 3>{0, 2, 1});
  // Sends X to Z and Z to -X, then moves by 10 along X. So (1, 0, 0) arrives at (10, 0, 1), while
  // its normal turns without moving.
  const MAT4 turned = Mat4FromAxes(kAxisZ, kAxisY, -kAxisX, {10, 0, 0});
  MESHBUFFER batch;
  ASSERT_TRUE(batch.Create(MeshVertex::kFlags, 6, 2) && batch.Lock());
  EXPECT_TRUE(batch.Append(*source, 0, 0, nullptr, &kUp));
  EXPECT_TRUE(batch.AppendBuffers(*source->vertexBuffer, *source->indexBuffer, 3, 3, &turned));
  // Starting at vertex 4, three more would need seven of the six vertices. The checks below show
  // that refused calls leave the contents alone.
  EXPECT_FALSE(batch.Append(*source, 4, 0) || batch.Append(*source, 0, 4) || batch.Append(*source, -1, 0));

  const std::span<MeshVertex> vertices = batch.Vertices<MeshVertex>();
  EXPECT_THAT(batch.Indices(), ElementsAre(0, 2, 1, 3, 5, 4));
  EXPECT_EQ(vertices[2].normal, kUp);
  EXPECT_EQ(vertices[4].position, (VECTOR3{10, 0, 1}));
  EXPECT_EQ(vertices[4].normal, kAxisZ);
  EXPECT_EQ(vertices[5].u, 0.5f);
  batch.Unlock();

  batch.ComputeBoundsRange(3, 3);
  // Covers just the second copy. With the first one included, the smallest x would be 0.
  EXPECT_EQ(batch.bounds, (BOX3{{10, 0, 0}, {10, 2, 1}}));
  batch.SetNormals(kDown);
  ASSERT_TRUE(batch.Lock());
  EXPECT_EQ(batch.Vertices<MeshVertex>()[5].normal, kDown);
}

// Only a closed surface that faces outwards everywhere adds up to its volume.
float Volume(const MESHBUFFER& mesh) {
  const std::span<const uint16_t> indices = mesh.indexBuffer->Indices();
  const auto corner = [&](size_t i) { return mesh.vertexBuffer->Position(indices[i]); };
  float volume = 0;
  // Each triangle spans a tetrahedron with the origin, and its signed volume turns negative when
  // the winding is reversed. The index count must be a multiple of three.
  for (size_t i = 0; i < indices.size(); i += 3)
    volume += Vec3Dot(corner(i), Vec3Cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

TEST_F(KernelBuffers, SolidShapesAreClosedAndFaceOutwards) {
  const auto sphere = D3dMeshSphere(8, 16);
  // Two poles and 7 rings of 17 vertices make 121, as each ring repeats its first vertex.
  // Triangles are 16 at each pole and 6 * 32 between the rings, 224 in all.
  EXPECT_EQ(sphere->vertexCount, 121);
  EXPECT_EQ(sphere->triangleCount, 224);
  EXPECT_EQ(sphere->vertexBuffer->Position(0), (VECTOR3{0, 0.5f, 0}));
  EXPECT_NEAR(Volume(*D3dMeshSphere(64, 128)), kPi / 6, 0.001f);
  EXPECT_NEAR(Volume(*D3dMeshArrow()), 0.44f, 1e-5f);
}

TEST_F(KernelBuffers, FansCloseOnTheRimOrReturnToTheCentre) {
  const auto circle = D3dMeshCircle(4);
  // Vertex 0 is the centre and the last index goes back to rim vertex 1. The arc's fan ends at 0
  // instead.
  EXPECT_THAT(circle->indexBuffer->Indices().first(6), ElementsAre(0, 1, 2, 3, 4, 1));
  EXPECT_NEAR(circle->vertexBuffer->Position(2).x, 1, 1e-6f);
  const auto arc = D3dMeshArc(1, kHalfPi);
  EXPECT_EQ(arc->triangleCount, 1);
  EXPECT_THAT(arc->indexBuffer->Indices().first(4), ElementsAre(0, 1, 2, 0));
  EXPECT_NEAR(arc->vertexBuffer->Position(2).x, 1, 1e-6f);
}

TEST_F(KernelBuffers, DebugShapesLastUntilTheLastFree) {
  D3dShapesInit();
  D3dShapesInit();
  for (int i = 0; i < 2; ++i) {
    D3dShapesFree();
    D3dShapeDrawSphere();
    D3dShapeDrawArrow();
  }
  // One sphere and one arrow are counted. After the first free the shapes are still alive because
  // of the second init, and after the last free the draw calls do nothing.
  EXPECT_EQ(gD3dCounters.triangles, 224 + 3);
}

}  // namespace
