#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "engine/gpu/device.h"
#include "engine/render/kernel/vertex.h"

// Vertex and index buffers, and drawing from them. A lock of a static buffer starts at its front. A lock of a dynamic
// one takes the next free range, and starts again from the front when that does not fit. Both keep their contents in
// main memory, so they can be read, and they can be made and released while there is no device.

class VTXBUFFER {
 public:
  VTXBUFFER() = default;
  VTXBUFFER(bool dynamic, int vertexFlags, int count) { Create(dynamic, vertexFlags, count); }
  ~VTXBUFFER() { Release(); }

  // False for a size that no buffer can have; every lock then fails.
  bool Create(bool dynamic, int vertexFlags, int count);
  void Release();

  // Fails while locked, for no vertices and for more than the capacity.
  bool Lock(int count);
  void Unlock();
  bool IsLocked() const { return !locked.empty(); }

  // The locked vertices, as the struct of the buffer's format.
  template <class Vertex>
  std::span<Vertex> Locked() {
    assert(locked.empty() || sizeof(Vertex) == static_cast<size_t>(layout.stride));
    return {reinterpret_cast<Vertex*>(locked.data()), locked.size() / sizeof(Vertex)};
  }
  // Lock and Locked in one; empty on failure.
  template <class Vertex>
  std::span<Vertex> LockAs(int count) {
    return Lock(count) ? Locked<Vertex>() : std::span<Vertex>();
  }
  // Lock, copy and unlock in one.
  template <class Vertex>
  bool Write(std::span<const Vertex> vertices) {
    const std::span<Vertex> range = LockAs<Vertex>(static_cast<int>(vertices.size()));
    if (range.empty()) return false;
    std::memcpy(range.data(), vertices.data(), vertices.size_bytes());
    Unlock();
    return true;
  }

  // For code that serves any format: the locked bytes, and all of them for reading, which needs no lock.
  std::span<std::byte> LockedBytes() { return locked; }
  std::span<const std::byte> Bytes() const;
  VECTOR3 Position(int vertex) const;

  int Flags() const { return flags; }
  const gpu::VertexLayout& Layout() const { return layout; }
  int Stride() const { return layout.stride; }
  int Capacity() const { return capacity; }
  // Where the last lock started; -1 before the first.
  int FirstVertex() const { return firstVertex; }
  const gpu::Buffer* Storage() const { return buffer ? &*buffer : nullptr; }

 private:
  void SetFormat(int vertexFlags);

  std::optional<gpu::Buffer> buffer;
  gpu::VertexLayout layout;
  int flags = 0;
  int capacity = 0;
  int firstVertex = -1;
  int cursor = 0;
  std::span<std::byte> locked;
};

class IDXBUFFER {
 public:
  IDXBUFFER() = default;
  IDXBUFFER(bool dynamic, int count) { Create(dynamic, count); }
  ~IDXBUFFER() { Release(); }

  bool Create(bool dynamic, int count);
  void Release();

  // The first locked index. Null while locked and for more than the capacity.
  uint16_t* Lock(int count);
  void Unlock();
  bool IsLocked() const { return isLocked; }
  std::span<uint16_t> Locked() { return locked; }
  // Lock, copy and unlock in one.
  bool Write(std::span<const uint16_t> indices);

  // All of them, for reading, which needs no lock.
  std::span<const uint16_t> Indices() const;

  int Capacity() const { return capacity; }
  // Where the last lock started; -1 before the first.
  int FirstIndex() const { return firstIndex; }
  const gpu::Buffer* Storage() const { return buffer ? &*buffer : nullptr; }

 private:
  std::optional<gpu::Buffer> buffer;
  int capacity = 0;
  int firstIndex = -1;
  int cursor = 0;
  bool isLocked = false;
  std::span<uint16_t> locked;
};

// The buffers shared by everything that is drawn once. The application frame owns them; they hold ColorVertex.
inline constexpr int kDynamicVertexCount = 4000;
inline constexpr int kDynamicIndexCount = 8000;
void D3dSetDynamicVB(VTXBUFFER* buffer);
void D3dSetDynamicIB(IDXBUFFER* buffer);
VTXBUFFER* D3dGetDynamicVB();
IDXBUFFER* D3dGetDynamicIB();
void D3dBindDynamicBuffers();

// Without an index buffer, the one bound before stays. Releasing a buffer unbinds it.
void D3dBindBuffers(const VTXBUFFER* vertices, const IDXBUFFER* indices = nullptr);

// Offsets count from the start of each bound buffer's last lock. A range that leaves its buffer is not drawn: -1.
int D3dDrawPrimitive(gpu::Primitive type, int primitiveCount, int vertexOffset = 0);
int D3dDrawIndexed(gpu::Primitive type, int primitiveCount, int indexOffset = 0, int vertexBase = 0);
