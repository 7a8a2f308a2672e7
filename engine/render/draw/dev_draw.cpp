/*
 * Draws marker shapes for developers straight away, many of them as a fill followed by an outline
 * over the same vertices. DevDrawInit builds the meshes and outline index lists once; a draw call
 * then places a shape through the world matrix and passes its drawing code to DrawInColor, which
 * wraps it in the shared material. Curves and lines have no stored mesh and write their vertices
 * to the dynamic vertex buffer for each call. The outlines name vertices by number, so they depend
 * on the order in which the mesh builders add them.
 */
#include "engine/render/draw/dev_draw.h"

#include <vector>

#include "engine/platform/math/spline.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"

namespace {

// SphereEdges steps by a quarter of this, so it must be a multiple of 4: 24 gives slices 0, 6, 12
// and 18, while 26 would give a fifth line at 24.
constexpr int kSlices = 24;  // of the disc, the column and the sphere
// Must be even, so that ring kSphereStacks / 2 is the equator.
constexpr int kSphereStacks = 12;
constexpr int kArcSegments = 48;
constexpr VECTOR3 kArrowSize = {2, 0.5f, 6};

// Pairs of vertex numbers.
struct EdgeList {
  std::vector<uint16_t> indices;

  void Add(int from, int to) {
    indices.push_back(static_cast<uint16_t>(from));
    indices.push_back(static_cast<uint16_t>(to));
  }
  void AddLoop(int first, int count) {
    for (int i = 0; i < count; ++i) Add(first + i, first + (i + 1) % count);
  }
};

// The rims of the front (vertices 0 to 3) and back (8 to 11) faces, which mirror each other, and what joins them.
EdgeList BoxEdges() {
  EdgeList edges;
  edges.AddLoop(0, 4);
  edges.AddLoop(8, 4);
  // The back face is numbered as seen from behind, so left and right swap: corner 0 joins 9, 1
  // joins 8, 2 joins 11 and 3 joins 10.
  for (int corner = 0; corner < 4; ++corner) edges.Add(corner, 8 + (corner ^ 1));
  return edges;
}

EdgeList ColumnEdges() {
  constexpr int kTopRim = 1;
  // D3dMeshCylinder puts the top centre at 0 and then five rings, so the last ring starts after
  // four of them, at 97 for 24 slices.
  constexpr int kBottomRim = 1 + 4 * kSlices;
  EdgeList edges;
  edges.AddLoop(kTopRim, kSlices);
  edges.AddLoop(kBottomRim, kSlices);
  for (int slice = 0; slice < kSlices; ++slice) edges.Add(kTopRim + slice, kBottomRim + slice);
  return edges;
}

// The equator and four half-meridians.
EdgeList SphereEdges() {
  // Rings 0 and kSphereStacks are the poles.
  const auto at = [](int ring, int slice) {
    // A ring holds kSlices + 1 vertices, the last on top of the first, while a pole is one vertex
    // whatever the slice. The bottom pole comes out as 1 + 11 * 25 = 276.
    return ring == 0 ? 0 : 1 + (ring - 1) * (kSlices + 1) + (ring == kSphereStacks ? 0 : slice);
  };
  EdgeList edges;
  edges.AddLoop(at(kSphereStacks / 2, 0), kSlices);
  for (int slice = 0; slice < kSlices; slice += kSlices / 4)
    for (int ring = 0; ring < kSphereStacks; ++ring) edges.Add(at(ring, slice), at(ring + 1, slice));
  return edges;
}

// A closed mesh, and lines between some of its vertices.
struct Solid {
  Solid(std::unique_ptr<MESHBUFFER> surface, const EdgeList& outline, bool hidesWhatFollows)
      : mesh(std::move(surface)),
        edges(false, static_cast<int>(outline.indices.size())),
        writesDepth(hidesWhatFollows) {
    edges.Write(outline.indices);
  }

  std::unique_ptr<MESHBUFFER> mesh;
  IDXBUFFER edges;
  bool writesDepth = false;
};

struct Shapes {
  ResRef<SHADER1> material = SHADER1::Find("Color");
  std::unique_ptr<MESHBUFFER> circle = D3dMeshCircle(kSlices);
  std::unique_ptr<MESHBUFFER> arrow = D3dMeshArrow();
  Solid box{D3dMeshBox(), BoxEdges(), false};
  Solid column{D3dMeshCylinder(kSlices), ColumnEdges(), false};
  Solid sphere{D3dMeshSphere(kSphereStacks, kSlices), SphereEdges(), true};
  std::unique_ptr<MESHBUFFER> arc;  // the last one drawn
  float arcAngle = 0;
};

std::unique_ptr<Shapes> shapes;

// The colour goes in before the pass is applied, and the callback runs after it, so that the pass
// does not overwrite states the callback sets. Without shapes or their material the callback never
// runs.
void DrawInColor(uint32_t color, auto draw) {
  if (!shapes || !shapes->material) return;
  shapes->material->Begin();
  MatSlotSetColor(0, color);
  shapes->material->Pass(0);
  draw();
  shapes->material->End();
}

// A fan whose outline is the given run of its indices.
void DrawFlat(const MESHBUFFER& fan, int outlineStart, int outlineSegments, uint32_t fill, uint32_t line) {
  DrawInColor(fill, [&] { fan.DrawFan(); });
  DrawInColor(line, [&] { fan.DrawLineStripRange(outlineStart, outlineSegments); });
}

void DrawSolid(const Solid& solid, uint32_t fill, uint32_t line) {
  const auto useDepth = [&] {
    D3dSetZEnable(true);
    D3dSetZWrite(solid.writesDepth);
    D3dSetCullMode(gpu::Cull::kCounterClockwise);
  };
  DrawInColor(fill, [&] {
    useDepth();
    solid.mesh->Draw();
  });
  DrawInColor(line, [&] {
    useDepth();
    // The outline reuses the mesh's vertices; only the index buffer differs.
    D3dBindBuffers(solid.mesh->vertexBuffer.get(), &solid.edges);
    D3dDrawIndexed(gpu::Primitive::kLineList, solid.edges.Capacity() / 2);
  });
  // A bias that the caller set for a column or sphere ends with that call.
  D3dSetDepthBias(0);
}

void DrawAsWires(uint32_t color, bool depthTest, auto draw) {
  DrawInColor(color, [&] {
    D3dSetZEnable(depthTest);
    D3dSetFillMode(gpu::Fill::kWireframe);
    draw();
    D3dSetFillMode(gpu::Fill::kSolid);
  });
}

// Scales first, so the position is not scaled: with size 2 and x 10, a point at 0.5 lands at 11,
// not at 21.
MAT4 Placed(VECTOR3 size, VECTOR3 position) { return Mat4Scaling(size) * Mat4Translation(position); }
MAT4 Placed(float size, VECTOR3 position) { return Placed({size, size, size}, position); }

ColorVertex VertexAt(VECTOR3 position) { return {position, {}}; }

}  // namespace

// The material is looked up once, here. If it is not found, the shapes stay but draw nothing until
// a shutdown and another init.
void DevDrawInit() {
  if (!shapes) shapes = std::make_unique<Shapes>();
}

void DevDrawShutdown() { shapes.reset(); }

void DevDrawDiscColored(VECTOR3 centre, float radius, uint32_t fill, uint32_t line) {
  if (!shapes) return;
  D3dSetWorld(Placed(radius, centre));
  DrawFlat(*shapes->circle, 1, kSlices, fill, line);
}

void DevDrawDisc(VECTOR3 centre, float radius) { DevDrawDiscColored(centre, radius, kDevFillColor, kDevLineColor); }

void DevDrawColumnColored(VECTOR3 centre, float radius, float height, uint32_t fill, uint32_t line) {
  if (!shapes) return;
  // The mesh has radius 0.5 and height 1, hence the doubled radius; the centre is halfway up.
  D3dSetWorld(Placed({2 * radius, height, 2 * radius}, centre));
  DrawSolid(shapes->column, fill, line);
}

void DevDrawColumn(VECTOR3 centre, float radius, float height) {
  DevDrawColumnColored(centre, radius, height, kDevFillColor, kDevLineColor);
}

void DevDrawArcColored(VECTOR3 position, float radius, float angle, const MAT4& rotation, uint32_t fill,
                       uint32_t line) {
  if (!shapes) return;
  // One mesh is kept for the last angle, compared exactly, so calls that alternate between two
  // angles rebuild it each time.
  if (!shapes->arc || shapes->arcAngle != angle) {
    shapes->arc = D3dMeshArc(kArcSegments, angle);
    shapes->arcAngle = angle;
  }
  // The sector is first turned back by half its angle, so one of 90 degrees reaches 45 to each
  // side before the rotation applies.
  D3dSetWorld(Mat4RotationY(-angle / 2) * rotation * Placed(radius, position));
  // The two extra segments are the straight sides from and to the centre.
  DrawFlat(*shapes->arc, 0, kArcSegments + 2, fill, line);
}

void DevDrawArc(VECTOR3 position, float radius, float angle, const MAT4& rotation) {
  DevDrawArcColored(position, radius, angle, rotation, kDevFillColor, kDevLineColor);
}

void DevDrawDirectionColored(VECTOR3 position, VECTOR3 direction, uint32_t color) {
  if (!shapes) return;
  D3dSetWorld(Mat4Scaling(kArrowSize) * Mat4FromDir(direction) * Mat4Translation(position));
  DrawInColor(color, [] { shapes->arrow->Draw(); });
}

void DevDrawDirection(VECTOR3 position, VECTOR3 direction) {
  DevDrawDirectionColored(position, direction, kDevFillColor);
}

void DevDrawBoxColored(VECTOR3 min, VECTOR3 max, const MAT4* matrix, uint32_t fill, uint32_t line) {
  if (!shapes) return;
  // Corners at 0 and (2, 4, 6) give a size of (2, 4, 6) around (1, 2, 3). Keep min below max: one
  // negative size mirrors the box and turns its winding against the cull mode.
  const MAT4 box = Placed(max - min, (min + max) / 2);
  D3dSetWorld(matrix ? box * *matrix : box);
  D3dSetDepthBias(0);
  DrawSolid(shapes->box, fill, line);
}

void DevDrawBox(VECTOR3 min, VECTOR3 max, const MAT4* matrix) {
  DevDrawBoxColored(min, max, matrix, kDevFillColor, kDevLineColor);
}

void DevDrawCube(VECTOR3 centre, float edge) {
  const VECTOR3 half = VECTOR3{edge, edge, edge} / 2;
  DevDrawBox(centre - half, centre + half);
}

void DevDrawSphereMesh(uint32_t fill, uint32_t line) {
  if (shapes) DrawSolid(shapes->sphere, fill, line);
}

void DevDrawSphereColored(VECTOR3 centre, float diameter, uint32_t fill, uint32_t line) {
  if (!shapes) return;
  D3dSetWorld(Placed(diameter, centre));
  DevDrawSphereMesh(fill, line);
}

void DevDrawSphere(VECTOR3 centre, float diameter) {
  DevDrawSphereColored(centre, diameter, kDevFillColor, kDevLineColor);
}

void DevDrawCurve(VECTOR3 p0, VECTOR3 p1, VECTOR3 p2, VECTOR3 p3, int segments, float height, uint32_t color) {
  VTXBUFFER* buffer = D3dGetDynamicVB();
  // Dividing the capacity avoids an overflow of 3 * segments. With too many segments, or none,
  // nothing is drawn rather than a part.
  if (!buffer || segments < 1 || segments > buffer->Capacity() / 3 || !buffer->Lock(3 * segments)) return;
  ColorVertex* next = buffer->Locked<ColorVertex>().data();
  VECTOR3 previous = p1;
  for (int segment = 1; segment <= segments; ++segment) {
    const VECTOR3 point = Vec3CatmullRom(p0, p1, p2, p3, static_cast<float>(segment) / static_cast<float>(segments));
    // Each segment gets one triangle, not a quad: its base follows the curve and its upright side
    // stands at the segment's start, so the top edge is a row of teeth.
    for (const VECTOR3 corner : {point, previous, previous + kUp * height}) *next++ = VertexAt(corner);
    previous = point;
  }
  buffer->Unlock();

  D3dBindBuffers(buffer);
  DrawInColor(color, [segments] {
    D3dSetZEnable(true);
    D3dSetFogEnable(false);
    D3dDrawPrimitive(gpu::Primitive::kTriangleList, segments);
  });
}

void DevDrawRect(float left, float top, float right, float bottom, uint32_t color) {
  DrawAsWires(color, false, [&] { D3dDrawQuad(left, top, right, bottom, 0); });
}

void DevDrawRectR(const RECTF& rect, uint32_t color) {
  DevDrawRect(rect.left, rect.top, rect.right, rect.bottom, color);
}

void DevDrawWireframe(const MESHBUFFER* mesh) {
  if (mesh) DrawAsWires(kDevLineColor, true, [mesh] { mesh->Draw(); });
}

void DevDrawLine(VECTOR3 start, VECTOR3 direction, int length, uint32_t color) {
  const std::array ends = {VertexAt(start), VertexAt(start + direction * static_cast<float>(length))};
  VTXBUFFER* buffer = D3dGetDynamicVB();
  // The vertices are written before any state changes, so a failure here leaves the states as they
  // were.
  if (!buffer || !buffer->Write<ColorVertex>(ends)) return;

  const bool fogWasOn = gRenderState.pipeline.fog.enabled;
  D3dSetFogEnable(false);
  D3dSetLighting(false);
  D3dSetAlphaBlend(true);
  D3dUseDepth(true);
  D3dSetCullMode(gpu::Cull::kNone);
  D3dSetTextureFactor(color);
  D3dUseFactorOnly();
  D3dSetWorld(Mat4Identity());

  D3dBindBuffers(buffer);
  D3dDrawPrimitive(gpu::Primitive::kLineList, 1);
  D3dSetFogEnable(fogWasOn);
}
