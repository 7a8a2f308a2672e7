/*
 * Hands out ranges of vertex and index buffers for writing, and draws from the ranges locked last.
 * A caller locks, fills and unlocks a buffer, binds it and then draws; the draw adds the start of
 * the last lock to the caller's offsets. The bindings are plain pointers held in gBuffers, so a
 * buffer takes itself out of them when it is released. The shared dynamic pair is only remembered
 * until D3dBindDynamicBuffers binds it.
 */
#include "engine/render/kernel/buffers.h"

#include <algorithm>
#include <utility>

#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"

namespace {

// 1 GiB keeps every byte offset inside a buffer within the range of int, in which Lock multiplies
// vertex numbers by the stride.
constexpr int64_t kMaxBufferSize = int64_t{1} << 30;

struct BufferBindings {
  const VTXBUFFER* vertices = nullptr;
  const IDXBUFFER* indices = nullptr;
  VTXBUFFER* sharedVertices = nullptr;
  IDXBUFFER* sharedIndices = nullptr;
};
BufferBindings gBuffers;

bool Allocate(std::optional<gpu::Buffer>& buffer, int count, int elementSize, bool dynamic) {
  // Multiplied in 64 bits, so that a large count cannot overflow before the limit is checked.
  const int64_t size = int64_t{count} * elementSize;
  if (size <= 0 || size > kMaxBufferSize) return false;
  buffer.emplace(static_cast<size_t>(size), dynamic);
  return true;
}

// Only lists and fans are counted; a draw of another type adds to drawCalls but not to triangles.
int CountTriangles(gpu::Primitive type, int primitiveCount) {
  return type == gpu::Primitive::kTriangleList || type == gpu::Primitive::kTriangleFan ? primitiveCount : 0;
}

// Completes the geometry with the bound vertex buffer.
int DrawBoundVertices(gpu::Geometry geometry) {
  const VTXBUFFER* vertices = gBuffers.vertices;
  if (!vertices || vertices->FirstVertex() < 0) return -1;
  geometry.layout = vertices->Layout();
  geometry.vertices = vertices->Storage();
  geometry.firstVertex += vertices->FirstVertex();
  // Tested before the counters change, so a refused draw is not counted.
  if (!geometry.IsDrawable()) return -1;

  ++gD3dCounters.drawCalls;
  gD3dCounters.triangles += CountTriangles(geometry.type, geometry.primitiveCount);
  D3dDevice().Draw(gRenderState.pipeline, geometry);
  return 0;
}

}  // namespace

bool VTXBUFFER::Create(bool dynamic, int vertexFlags, int count) {
  Release();
  // The stride comes from the format, so this must precede the allocation. If that fails, the
  // capacity stays 0.
  SetFormat(vertexFlags);
  if (!Allocate(buffer, count, layout.stride, dynamic)) return false;
  capacity = count;
  return true;
}

void VTXBUFFER::SetFormat(int vertexFlags) {
  flags = vertexFlags;
  layout = {.inPixels = (flags & (VTX_XYZ | VTX_XYZRHW)) == VTX_XYZRHW};
  // Gives an element the current end of the vertex as its offset, then grows the stride. The order
  // of the calls below is therefore the order in memory. Position, diffuse and one texture
  // coordinate pair lie at 0, 12 and 16, with a stride of 24.
  const auto place = [this](bool present, int size) {
    return present ? std::exchange(layout.stride, layout.stride + size) : gpu::VertexLayout::kAbsent;
  };
  // The offset is not kept, since a position always comes first, at 0. Position() relies on this.
  place(flags & (VTX_XYZ | VTX_XYZRHW), layout.inPixels ? sizeof(VECTOR4) : sizeof(VECTOR3));
  layout.normal = place(flags & VTX_NORMAL, sizeof(VECTOR3));
  layout.diffuse = place(flags & VTX_DIFFUSE, sizeof(uint32_t));
  layout.specular = place(flags & VTX_SPECULAR, sizeof(uint32_t));
  layout.uv0 = place(flags & (VTX_TEX1 | VTX_TEX2), 2 * sizeof(float));
  layout.uv1 = place((flags & (VTX_TEX1 | VTX_TEX2)) == VTX_TEX2, 2 * sizeof(float));
}

void VTXBUFFER::Release() {
  // Comes first because Unlock marks the buffer, which must still exist, and clears the span that
  // points into it.
  Unlock();
  buffer.reset();
  capacity = cursor = 0;
  firstVertex = -1;
  if (gBuffers.vertices == this) gBuffers.vertices = nullptr;
}

bool VTXBUFFER::Lock(int count) {
  if (!buffer || IsLocked() || count <= 0 || count > capacity) return false;
  // With capacity 100 and the cursor at 60, 40 vertices go to 60..99, while 41 start again at 0
  // and overwrite what was there.
  firstVertex = buffer->IsDynamic() && cursor + count <= capacity ? cursor : 0;
  cursor = firstVertex + count;
  locked = buffer->Bytes().subspan(firstVertex * layout.stride, count * layout.stride);
  return true;
}

void VTXBUFFER::Unlock() {
  if (IsLocked()) buffer->MarkChanged();
  locked = {};
}

std::span<const std::byte> VTXBUFFER::Bytes() const { return buffer ? buffer->Bytes() : std::span<const std::byte>(); }

VECTOR3 VTXBUFFER::Position(int vertex) const {
  return *reinterpret_cast<const VECTOR3*>(&Bytes()[vertex * layout.stride]);
}

bool IDXBUFFER::Create(bool dynamic, int count) {
  Release();
  if (!Allocate(buffer, count, sizeof(uint16_t), dynamic)) return false;
  capacity = count;
  ++gD3dCounters.indexBufferCreates;
  return true;
}

void IDXBUFFER::Release() {
  Unlock();
  if (buffer) ++gD3dCounters.indexBufferDestroys;
  buffer.reset();
  capacity = cursor = 0;
  firstIndex = -1;
  if (gBuffers.indices == this) gBuffers.indices = nullptr;
}

// A count of 0 is allowed, so the lock is tracked by a flag and not, as for vertices, by a span
// that is not empty. With capacity 100 and the cursor at 60, 39 indices start at 60, but 40 start
// at 0.
uint16_t* IDXBUFFER::Lock(int count) {
  if (!buffer || isLocked || count < 0 || count > capacity) return nullptr;
  // Unlike vertices, indices start again when they would fill the buffer exactly.
  firstIndex = buffer->IsDynamic() && cursor + count < capacity ? cursor : 0;
  cursor = firstIndex + count;
  isLocked = true;
  locked = {reinterpret_cast<uint16_t*>(buffer->Bytes().data()) + firstIndex, static_cast<size_t>(count)};
  ++gD3dCounters.indexBufferLocks;
  return locked.data();
}

void IDXBUFFER::Unlock() {
  if (isLocked) buffer->MarkChanged();
  isLocked = false;
  locked = {};
}

bool IDXBUFFER::Write(std::span<const uint16_t> indices) {
  uint16_t* const range = Lock(static_cast<int>(indices.size()));
  if (!range) return false;
  std::copy(indices.begin(), indices.end(), range);
  Unlock();
  return true;
}

std::span<const uint16_t> IDXBUFFER::Indices() const {
  if (!buffer) return {};
  return {reinterpret_cast<const uint16_t*>(buffer->Bytes().data()), static_cast<size_t>(capacity)};
}

void D3dSetDynamicVB(VTXBUFFER* buffer) { gBuffers.sharedVertices = buffer; }
void D3dSetDynamicIB(IDXBUFFER* buffer) { gBuffers.sharedIndices = buffer; }
VTXBUFFER* D3dGetDynamicVB() { return gBuffers.sharedVertices; }
IDXBUFFER* D3dGetDynamicIB() { return gBuffers.sharedIndices; }
void D3dBindDynamicBuffers() { D3dBindBuffers(gBuffers.sharedVertices, gBuffers.sharedIndices); }

void D3dBindBuffers(const VTXBUFFER* vertices, const IDXBUFFER* indices) {
  // Null unbinds the vertices, and draws then return -1.
  gBuffers.vertices = vertices;
  if (indices) gBuffers.indices = indices;
}

int D3dDrawPrimitive(gpu::Primitive type, int primitiveCount, int vertexOffset) {
  return DrawBoundVertices({.type = type, .primitiveCount = primitiveCount, .firstVertex = vertexOffset});
}

int D3dDrawIndexed(gpu::Primitive type, int primitiveCount, int indexOffset, int vertexBase) {
  const IDXBUFFER* indices = gBuffers.indices;
  if (!indices || indices->FirstIndex() < 0) return -1;
  // If the last index lock began at 60, an indexOffset of 6 reads from index 66. DrawBoundVertices
  // shifts vertexBase in the same way, so the indices can count from the start of the vertex lock.
  return DrawBoundVertices({.type = type,
                            .primitiveCount = primitiveCount,
                            .firstVertex = vertexBase,
                            .indices = indices->Storage(),
                            .firstIndex = indices->FirstIndex() + indexOffset});
}
