#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/gpu/copy_table.h"
#include "engine/gpu/device.h"
#include "engine/gpu/gl/bindings.h"

namespace gpu::gl {

// Gets vertices and indices to the driver, and draws them with whatever else is bound.
class GeometryFeeder {
 public:
  GeometryFeeder(Bindings& bindings, CopyTable& copies);

  void Draw(const Geometry& geometry);

 private:
  // A buffer that is only ever appended to and is swapped for a new one when full, so that no write waits for a draw.
  struct Stream {
    GLuint buffer = 0;
    size_t capacity = 0;
    size_t used = 0;
  };
  struct StaticObject;

  // Each gives the draw's first vertex, or the byte offset of its first index.
  GLint BindStaticVertices(const Geometry& geometry);
  std::optional<GLint> StreamVertices(const Geometry& geometry, std::span<const uint16_t> indices);
  size_t BindIndices(const Geometry& geometry, std::span<const uint16_t> indices);

  StaticObject& UpToDate(const Buffer& buffer);
  size_t Append(Stream& stream, std::span<const std::byte> bytes, size_t alignment);
  GLuint StreamVertexArray(const VertexLayout& layout);
  void Describe(GLuint vertexArray, GLuint buffer, const VertexLayout& layout);

  Bindings& bindings;
  CopyTable& copies;
  // These go with the context.
  Stream vertexStream;
  Stream indexStream;
  std::vector<std::pair<VertexLayout, GLuint>> streamVertexArrays;
};

}  // namespace gpu::gl
