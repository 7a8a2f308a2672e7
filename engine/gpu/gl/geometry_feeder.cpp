/*
 * Brings vertices and indices into OpenGL buffers and issues the draw. A static buffer has an
 * OpenGL buffer of its own, filled again when it changes; from a dynamic one, just the part that a
 * draw uses is appended to a stream that many draws share. Both ways end with a vertex array bound
 * and a base vertex for Draw to pass on. The index buffer is bound after the vertex array, because
 * that binding is part of the vertex array.
 */
#include "engine/gpu/gl/geometry_feeder.h"

#include <algorithm>
#include <cstring>

#include "engine/gpu/gl/shader_source.h"

namespace gpu::gl {
namespace {

constexpr size_t kStreamSize = 1 << 20;

// In the order of Primitive.
constexpr std::array<GLenum, 4> kModes = {GL_LINES, GL_LINE_STRIP, GL_TRIANGLES, GL_TRIANGLE_FAN};

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer in the place of a pointer
const void* AsPointer(size_t offset) { return reinterpret_cast<const void*>(offset); }

// A size of GL_BGRA stands for a packed colour.
void SetAttribute(Attribute attribute, GLint size, int offset, int stride) {
  // With the array off, the shader reads the attribute's current value, such as the white that the
  // constructor sets for the diffuse colour.
  if (offset == VertexLayout::kAbsent) return glDisableVertexAttribArray(attribute);
  const bool color = size == GL_BGRA;
  glEnableVertexAttribArray(attribute);
  // Colours are also normalized, so a byte of 255 arrives as 1.0; OpenGL demands this for GL_BGRA.
  glVertexAttribPointer(attribute, size, color ? GL_UNSIGNED_BYTE : GL_FLOAT, color, stride, AsPointer(offset));
}

GLsizei CornersOf(const Geometry& geometry) {
  return static_cast<GLsizei>(CornerCount(geometry.type, geometry.primitiveCount));
}

std::span<const uint16_t> UsedIndices(const Geometry& geometry) {
  // An empty span tells the other methods to draw the vertices in sequence.
  if (!geometry.indices) return {};
  const auto* all = reinterpret_cast<const uint16_t*>(geometry.indices->Bytes().data());
  return {all + geometry.firstIndex, static_cast<size_t>(CornersOf(geometry))};
}

// The lowest and the highest vertex that a draw uses, counted from its first.
std::pair<int, int> UsedRange(const Geometry& geometry, std::span<const uint16_t> indices) {
  if (indices.empty()) return {0, CornersOf(geometry) - 1};
  uint16_t lowest = indices[0], highest = indices[0];
  for (const uint16_t index : indices) {
    lowest = std::min(lowest, index);
    highest = std::max(highest, index);
  }
  return {lowest, highest};
}

}  // namespace

struct GeometryFeeder::StaticObject : DeviceObject {
  StaticObject() { glGenBuffers(1, &buffer); }
  ~StaticObject() override {
    // Index buffers never get a vertex array; OpenGL ignores the name 0 here.
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &buffer);
  }

  GLuint buffer = 0;
  GLuint vertexArray = 0;  // these two for vertices
  VertexLayout layout;
};

GeometryFeeder::GeometryFeeder(Bindings& bindings, CopyTable& copies) : bindings(bindings), copies(copies) {
  glGenBuffers(1, &vertexStream.buffer);
  glGenBuffers(1, &indexStream.buffer);
  glVertexAttrib4f(kDiffuseAttribute, 1, 1, 1, 1);  // for vertices without a colour
}

void GeometryFeeder::Draw(const Geometry& geometry) {
  const std::span<const uint16_t> indices = UsedIndices(geometry);
  const std::optional<GLint> first =
      geometry.vertices->IsDynamic() ? StreamVertices(geometry, indices) : BindStaticVertices(geometry);
  // The vertices asked for lie outside their buffer, so the draw is dropped.
  if (!first) return;

  const GLenum mode = kModes[static_cast<size_t>(geometry.type)];
  if (indices.empty()) return glDrawArrays(mode, *first, CornersOf(geometry));
  const size_t offset = BindIndices(geometry, indices);
  glDrawElementsBaseVertex(mode, CornersOf(geometry), GL_UNSIGNED_SHORT, AsPointer(offset), *first);
}

GLint GeometryFeeder::BindStaticVertices(const Geometry& geometry) {
  StaticObject& object = UpToDate(*geometry.vertices);
  if (object.vertexArray == 0) glGenVertexArrays(1, &object.vertexArray);
  // A vertex array remembers its attributes and their buffer, so it is described again only for
  // another layout. Refilling the buffer keeps its name and needs no new description.
  if (Changes(object.layout, geometry.layout)) Describe(object.vertexArray, object.buffer, object.layout);
  bindings.BindVertexArray(object.vertexArray);
  return geometry.firstVertex;
}

std::optional<GLint> GeometryFeeder::StreamVertices(const Geometry& geometry, std::span<const uint16_t> indices) {
  const auto [lowest, highest] = UsedRange(geometry, indices);
  const int64_t stride = geometry.layout.stride;
  // For firstVertex 100, indices from 10 to 13 and a stride of 32, the copy begins at 110 * 32 =
  // 3520 and takes 128 bytes. The sums are in 64 bits so that large values do not overflow before
  // the check.
  const int64_t begin = (int64_t{geometry.firstVertex} + lowest) * stride;
  const int64_t size = (highest - lowest + 1) * stride;
  const std::span<const std::byte> bytes = geometry.vertices->Bytes();
  if (begin < 0 || begin + size > std::ssize(bytes)) return std::nullopt;

  // Aligning to the stride makes the offset a whole number of vertices, as a base vertex requires.
  const size_t offset = Append(vertexStream, bytes.subspan(begin, size), stride);
  bindings.BindVertexArray(StreamVertexArray(geometry.layout));
  // Only the vertices from the lowest on were copied, so it is subtracted. At offset 640 with a
  // stride of 32 and a lowest index of 10, the base is 20 - 10 = 10, and index 10 reads vertex 20
  // of the stream. The base may be negative.
  return static_cast<GLint>(offset / stride) - lowest;
}

size_t GeometryFeeder::BindIndices(const Geometry& geometry, std::span<const uint16_t> indices) {
  if (!geometry.indices->IsDynamic()) {
    bindings.BindIndexBuffer(UpToDate(*geometry.indices).buffer);
    return geometry.firstIndex * sizeof(uint16_t);
  }
  // An odd number of 16-bit indices would leave the next run off a four-byte boundary: after 3
  // indices, or 6 bytes, it starts at 8.
  const size_t offset = Append(indexStream, std::as_bytes(indices), sizeof(uint32_t));
  bindings.BindIndexBuffer(indexStream.buffer);
  return offset;
}

GeometryFeeder::StaticObject& GeometryFeeder::UpToDate(const Buffer& buffer) {
  StaticObject& object = copies.Of<StaticObject>(buffer);
  if (CopyTable::TakeChange(buffer)) {
    // Index data is filled through this binding too, since GL_ELEMENT_ARRAY_BUFFER would alter the
    // vertex array that is bound.
    bindings.BindArrayBuffer(object.buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(buffer.Bytes()), buffer.Bytes().data(), GL_STATIC_DRAW);
  }
  return object;
}

size_t GeometryFeeder::Append(Stream& stream, std::span<const std::byte> bytes, size_t alignment) {
  bindings.BindArrayBuffer(stream.buffer);
  // Rounds up to a multiple of any alignment, not just powers of two: 100 used bytes and a stride
  // of 32 give 131 / 32 * 32 = 128.
  size_t offset = (stream.used + alignment - 1) / alignment * alignment;
  if (offset + bytes.size() > stream.capacity) {
    stream.capacity = std::max({stream.capacity, kStreamSize, bytes.size()});
    // Fresh storage replaces the full one under the same name. Draws already issued keep reading
    // the old storage, so writing can start again at 0.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacity), nullptr, GL_STREAM_DRAW);
    offset = 0;
  }
  // Skipping the wait is right only as long as no byte is written twice in the same storage, which
  // holds because `used` just grows until the storage is replaced.
  constexpr GLbitfield kWithoutWaiting = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
  if (void* mapped =
          glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), kWithoutWaiting)) {
    std::memcpy(mapped, bytes.data(), bytes.size());
    glUnmapBuffer(GL_ARRAY_BUFFER);
  }
  stream.used = offset + bytes.size();
  return offset;
}

GLuint GeometryFeeder::StreamVertexArray(const VertexLayout& layout) {
  for (const auto& [described, name] : streamVertexArrays)
    if (described == layout) return name;
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  // The stream's buffer keeps its name for good, so one description for each layout lasts.
  Describe(name, vertexStream.buffer, layout);
  streamVertexArrays.emplace_back(layout, name);
  return name;
}

void GeometryFeeder::Describe(GLuint vertexArray, GLuint buffer, const VertexLayout& layout) {
  // Both must be bound before the attributes are set: the settings go into the bound vertex array,
  // and each takes note of the array buffer bound at that moment.
  bindings.BindVertexArray(vertexArray);
  bindings.BindArrayBuffer(buffer);
  SetAttribute(kPositionAttribute, 3, 0, layout.stride);
  SetAttribute(kNormalAttribute, 3, layout.normal, layout.stride);
  SetAttribute(kDiffuseAttribute, GL_BGRA, layout.diffuse, layout.stride);
  SetAttribute(kSpecularAttribute, GL_BGRA, layout.specular, layout.stride);
  SetAttribute(kUv0Attribute, 2, layout.uv0, layout.stride);
  SetAttribute(kUv1Attribute, 2, layout.uv1, layout.stride);
}

}  // namespace gpu::gl
