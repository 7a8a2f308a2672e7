#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/gpu/resource.h"

namespace gpu {

// Where the parts of a vertex lie, in bytes. The position comes first.
struct VertexLayout {
  static constexpr int kAbsent = -1;

  int stride = 0;
  int normal = kAbsent;
  int diffuse = kAbsent;
  int specular = kAbsent;
  int uv0 = kAbsent;
  int uv1 = kAbsent;
  bool inPixels = false;  // the position is a pixel and a depth already: it is neither transformed nor lit

  bool operator==(const VertexLayout&) const = default;
};

// Vertices or 16-bit indices, zeroed at first. A static buffer is copied to the device whole after each change; of a
// dynamic one, each draw streams just the part that it uses.
class Buffer : public Resource {
 public:
  Buffer(size_t size, bool dynamic) : bytes(size), dynamic(dynamic) {}

  std::span<std::byte> Bytes() { return bytes; }
  std::span<const std::byte> Bytes() const { return bytes; }
  bool IsDynamic() const { return dynamic; }

 private:
  std::vector<std::byte> bytes;
  bool dynamic = false;
};

}  // namespace gpu
