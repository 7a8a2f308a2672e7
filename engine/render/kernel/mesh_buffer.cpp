/*
 * Fills, merges and draws meshes made of a vertex buffer and an index buffer. Create makes the
 * buffers, Lock opens them for writing, and the Append methods then copy other meshes in at given
 * offsets before Unlock. The drawing methods end in DrawAs, which binds both buffers and issues
 * one indexed draw. Appending leaves the bounds alone, so they need ComputeBounds afterwards.
 */
#include "engine/render/kernel/mesh_buffer.h"

#include <algorithm>
#include <limits>

namespace {

// Keeps 3 * triangles, the index count in Create, within an int.
constexpr int kMaxTriangles = std::numeric_limits<int>::max() / 3;
constexpr int kMaxIndexedVertices = 1 << 16;

// One vector of a locked vertex.
VECTOR3& VectorAt(VTXBUFFER& vertices, int vertex, int offset) {
  return *reinterpret_cast<VECTOR3*>(&vertices.LockedBytes()[vertex * vertices.Stride() + offset]);
}

bool HasNormals(const VTXBUFFER& vertices) { return vertices.Layout().normal != gpu::VertexLayout::kAbsent; }

void TransformVertices(VTXBUFFER& vertices, int first, int count, const MAT4& matrix) {
  for (int i = first; i < first + count; ++i) {
    VECTOR3& position = VectorAt(vertices, i, 0);
    position = Vec3TransformPoint(position, matrix);
    if (!HasNormals(vertices)) continue;
    VECTOR3& normal = VectorAt(vertices, i, vertices.Layout().normal);
    normal = Vec3TransformDir(normal, matrix);
  }
}

// The sign is tested first because the sum is unsigned, where a negative offset would wrap round.
bool Fits(int offset, size_t count, size_t room) { return offset >= 0 && offset + count <= room; }

}  // namespace

std::unique_ptr<MESHBUFFER> MESHBUFFER::FromBytes(int vertexFlags, int count, std::span<const std::byte> vertices,
                                                  std::span<const uint16_t> indices) {
  auto mesh = std::make_unique<MESHBUFFER>();
  // On failure the caller still gets an object, not null; when Create fails, its counts are 0.
  if (!mesh->Create(vertexFlags, count, static_cast<int>(indices.size() / 3)) || !mesh->Lock()) return mesh;
  std::copy(vertices.begin(), vertices.end(), mesh->vertexBuffer->LockedBytes().begin());
  // Copies only whole triangles: of 10 indices, the buffer for 3 triangles takes 9.
  std::copy_n(indices.begin(), mesh->Indices().size(), mesh->Indices().begin());
  mesh->Unlock();
  mesh->ComputeBounds();
  return mesh;
}

bool MESHBUFFER::Create(int vertexFlags, int vertices, int triangles) {
  // The new buffers are separate objects, so a mesh that shares the old ones keeps them. A failure
  // below leaves the counts at 0.
  Release();
  vertexBuffer = std::make_shared<VTXBUFFER>();
  indexBuffer = std::make_shared<IDXBUFFER>();
  if (triangles <= 0 || triangles > kMaxTriangles) return false;
  if (!vertexBuffer->Create(false, vertexFlags, vertices) || !indexBuffer->Create(false, 3 * triangles)) return false;
  vertexCount = vertices;
  triangleCount = triangles;
  return true;
}

void MESHBUFFER::Release() {
  vertexBuffer = nullptr;
  indexBuffer = nullptr;
  vertexCount = triangleCount = 0;
}

bool MESHBUFFER::Lock() {
  if (!vertexBuffer || !indexBuffer || !vertexBuffer->Lock(vertexBuffer->Capacity())) return false;
  if (indexBuffer->Lock(indexBuffer->Capacity())) return true;
  vertexBuffer->Unlock();
  return false;
}

void MESHBUFFER::Unlock() {
  if (vertexBuffer) vertexBuffer->Unlock();
  if (indexBuffer) indexBuffer->Unlock();
}

void MESHBUFFER::DrawRange(int indexOffset, int triangles) const {
  DrawAs(gpu::Primitive::kTriangleList, triangles, indexOffset);
}
void MESHBUFFER::DrawFan() const { DrawAs(gpu::Primitive::kTriangleFan, triangleCount, 0); }
void MESHBUFFER::DrawLineStripRange(int indexOffset, int segments) const {
  DrawAs(gpu::Primitive::kLineStrip, segments, indexOffset);
}

void MESHBUFFER::DrawAs(gpu::Primitive type, int primitives, int indexOffset) const {
  if (!vertexBuffer || !indexBuffer) return;
  D3dBindBuffers(vertexBuffer.get(), indexBuffer.get());
  D3dDrawIndexed(type, primitives, indexOffset);
}

bool MESHBUFFER::Append(const MESHBUFFER& source, int vertexOffset, int indexOffset, const MAT4* matrix,
                        const VECTOR3* normal) {
  if (!source.vertexBuffer || !source.indexBuffer) return false;
  if (!AppendBuffers(*source.vertexBuffer, *source.indexBuffer, vertexOffset, indexOffset, matrix)) return false;
  // Comes after the copy, so it overrides the normals that the matrix has turned.
  if (normal) WriteNormals(vertexOffset, source.vertexBuffer->Capacity(), *normal);
  return true;
}

bool MESHBUFFER::AppendBuffers(const VTXBUFFER& vertices, const IDXBUFFER& indices, int vertexOffset, int indexOffset,
                               const MAT4* matrix) {
  if (!vertexBuffer || !indexBuffer || !vertexBuffer->IsLocked() || vertices.Layout() != vertexBuffer->Layout())
    return false;
  const std::span<std::byte> room = vertexBuffer->LockedBytes();
  // The buffer may have more room than 16-bit indices can reach: 600 vertices at offset 65000
  // would end at 65600, past 65536, and are refused.
  const size_t vertexRoom = std::min<size_t>(room.size() / vertices.Stride(), kMaxIndexedVertices);
  if (!Fits(vertexOffset, vertices.Capacity(), vertexRoom) || !Fits(indexOffset, indices.Capacity(), Indices().size()))
    return false;

  std::copy(vertices.Bytes().begin(), vertices.Bytes().end(), room.begin() + vertexOffset * vertices.Stride());
  if (matrix) TransformVertices(*vertexBuffer, vertexOffset, vertices.Capacity(), *matrix);
  // The source's indices count from its own first vertex, so each is shifted: with a vertex offset
  // of 100, index 5 becomes 105.
  std::transform(indices.Indices().begin(), indices.Indices().end(), Indices().begin() + indexOffset,
                 [vertexOffset](uint16_t index) { return static_cast<uint16_t>(index + vertexOffset); });
  return true;
}

void MESHBUFFER::ComputeBoundsRange(int first, int count) {
  bounds = {};
  // A negative count must be caught before Fits takes it as unsigned. A bad or empty range leaves
  // the default box.
  if (!vertexBuffer || count <= 0 || !Fits(first, count, vertexBuffer->Capacity())) return;
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  bounds = BoxSetPoint(vertexBuffer->Position(first));
  for (int i = first + 1; i < first + count; ++i) BoxAddPoint(bounds, vertexBuffer->Position(i));
}

void MESHBUFFER::SetNormals(VECTOR3 normal) {
  if (!vertexBuffer) return;
  // True only when this call took the lock; one that the caller already holds is used and left in
  // place.
  const bool lockedHere = vertexBuffer->Lock(vertexBuffer->Capacity());
  // The count comes from the locked bytes, since a caller may have locked fewer than all the
  // vertices.
  if (vertexBuffer->IsLocked())
    WriteNormals(0, static_cast<int>(vertexBuffer->LockedBytes().size()) / vertexBuffer->Stride(), normal);
  if (lockedHere) vertexBuffer->Unlock();
}

void MESHBUFFER::WriteNormals(int first, int count, VECTOR3 normal) {
  if (!HasNormals(*vertexBuffer)) return;
  for (int i = first; i < first + count; ++i) VectorAt(*vertexBuffer, i, vertexBuffer->Layout().normal) = normal;
}
