#pragma once

#include <memory>
#include <span>

#include "engine/platform/math/geometry.h"
#include "engine/render/kernel/buffers.h"

// A static mesh. It is created, locked, filled, unlocked, and then drawn any number of times.
class MESHBUFFER {
 public:
  // A finished mesh with its bounds. Its triangle count is a third of the indices.
  template <class Vertex>
  static std::unique_ptr<MESHBUFFER> From(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    return FromBytes(Vertex::kFlags, static_cast<int>(vertices.size()), std::as_bytes(vertices), indices);
  }

  // False for counts that no mesh can have.
  bool Create(int vertexFlags, int vertices, int triangles);
  void Release();

  // Locks both buffers whole, or neither.
  bool Lock();
  void Unlock();
  // While locked.
  template <class Vertex>
  std::span<Vertex> Vertices() {
    return vertexBuffer->Locked<Vertex>();
  }
  std::span<uint16_t> Indices() { return indexBuffer->Locked(); }

  void Draw() const { DrawRange(0, triangleCount); }
  void DrawRange(int indexOffset, int triangles) const;
  void DrawFan() const;
  void DrawLineStripRange(int indexOffset, int segments) const;

  // Copies another mesh of the same vertex format into this one, which is locked. The matrix moves positions and turns
  // normals; a normal replaces them all. False, with nothing copied, when it does not fit or leaves 16-bit indices.
  bool Append(const MESHBUFFER& source, int vertexOffset, int indexOffset, const MAT4* matrix = nullptr,
              const VECTOR3* normal = nullptr);
  bool AppendBuffers(const VTXBUFFER& vertices, const IDXBUFFER& indices, int vertexOffset, int indexOffset,
                     const MAT4* matrix = nullptr);

  // These work locked or not.
  void ComputeBounds() { ComputeBoundsRange(0, vertexCount); }
  void ComputeBoundsRange(int first, int count);
  void SetNormals(VECTOR3 normal);

  // Meshes may share a buffer.
  std::shared_ptr<VTXBUFFER> vertexBuffer;
  std::shared_ptr<IDXBUFFER> indexBuffer;
  int vertexCount = 0;
  int triangleCount = 0;
  BOX3 bounds;

 private:
  static std::unique_ptr<MESHBUFFER> FromBytes(int vertexFlags, int count, std::span<const std::byte> vertices,
                                               std::span<const uint16_t> indices);
  void DrawAs(gpu::Primitive type, int primitives, int indexOffset) const;
  void WriteNormals(int first, int count, VECTOR3 normal);
};
