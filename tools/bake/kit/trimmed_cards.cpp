/*
 * Shrinks flat textured quads to the part of their texture that shows something. TrimmedToPicture
 * counts how often the whole mesh uses each vertex, then goes through the triangles in pairs:
 * FindCard decides whether a pair is a card, PicturedPart finds the rectangle worth keeping, and
 * TrimCard pulls the four vertices in to it. Only vertices of a copy change, so triangles and
 * indices stay as they were. The two triangles of a card must be neighbours in the list, the first
 * at an even index.
 */
#include "tools/bake/kit/trimmed_cards.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

// Texels; the alignment keeps whole the texels of mip levels 0 to 4 that reach into the part.
constexpr int kTrimAlignment = 16;
constexpr float kFlatness = 1e-4f;  // of the card's size

// A corner's index has bit 0 set on the right and bit 1 at the bottom. FindCard fills the slots by
// this rule, and TrimCard reads them by it.
struct CardCorners {
  std::array<int, 4> vertex;  // at (left, top), (right, top), (left, bottom), (right, bottom)
  UvRect uv;
};

// The four vertices of two triangles that nothing else uses, at the corners of a rectangle of the texture.
std::optional<CardCorners> FindCard(const Mesh& mesh, size_t first, const std::vector<int>& uses) {
  // Two lists in step: each distinct vertex, and how often these two triangles use it.
  std::vector<int> corners, usesHere;
  for (size_t t = first; t < first + 2; ++t) {
    for (const int vertex : mesh.triangles[t]) {
      const auto found = std::find(corners.begin(), corners.end(), vertex);
      if (found != corners.end()) {
        ++usesHere[found - corners.begin()];
      } else {
        corners.push_back(vertex);
        usesHere.push_back(1);
      }
    }
  }
  // Two triangles that share an edge have four distinct vertices; those that share one vertex have
  // five.
  if (corners.size() != 4) return {};
  // A higher count in the whole mesh means that another triangle holds this vertex too, and moving
  // it would pull that triangle out of shape.
  for (size_t i = 0; i < corners.size(); ++i)
    if (uses[corners[i]] != usesHere[i]) return {};
  // The braces choose the form of minmax that takes a list and returns copies.
  const auto [left, right] = std::minmax({mesh.vertices[corners[0]].uv.u, mesh.vertices[corners[1]].uv.u,
                                          mesh.vertices[corners[2]].uv.u, mesh.vertices[corners[3]].uv.u});
  const auto [top, bottom] = std::minmax({mesh.vertices[corners[0]].uv.v, mesh.vertices[corners[1]].uv.v,
                                          mesh.vertices[corners[2]].uv.v, mesh.vertices[corners[3]].uv.v});
  // A rectangle without width or height would make TrimCard divide by zero. Written as a negation,
  // the test also turns away NaN.
  if (!(left < right && top < bottom)) return {};
  CardCorners card{{-1, -1, -1, -1}, {left, top, right, bottom}};
  for (const int vertex : corners) {
    const Uv uv = mesh.vertices[vertex].uv;
    // Exact comparison works, as the four bounds are copies of these same values.
    if ((uv.u != left && uv.u != right) || (uv.v != top && uv.v != bottom)) return {};
    int& slot = card.vertex[(uv.u == right ? 1 : 0) + (uv.v == bottom ? 2 : 0)];
    // Two vertices on one corner are no card. Four vertices without a clash fill all four slots.
    if (slot >= 0) return {};
    slot = vertex;
  }
  // Flat and straight: a parallelogram, so that its positions follow the texture evenly.
  const auto at = [&](int corner) { return mesh.vertices[card.vertex[corner]].position; };
  const VECTOR3 across = at(1) - at(0), down = at(2) - at(0);
  const float size = std::max(Vec3Length(across), Vec3Length(down));
  // In a parallelogram the fourth corner is the first plus both edges. The slack grows with the
  // card: 0.0002 for a longest edge of 2.
  if (!(size > 0) || Vec3Length(at(3) - at(0) - across - down) > kFlatness * size) return {};
  return card;
}

// The texels of the rectangle whose alpha reaches `clearBelow`, widened to the alignment; none when there are none.
std::optional<UvRect> PicturedPart(const Canvas& texture, UvRect rect, float clearBelow) {
  const int width = texture.Width(), height = texture.Height();
  // Rounding outwards counts texels that lie partly inside the rectangle.
  const int x0 = std::max(0, static_cast<int>(std::floor(rect.left * width)));
  const int x1 = std::min(width, static_cast<int>(std::ceil(rect.right * width)));
  const int y0 = std::max(0, static_cast<int>(std::floor(rect.top * height)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(rect.bottom * height)));
  // The bounds start inside out, so the first texel found sets all four, and if none is found
  // right stays below left.
  int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (texture.At(x, y).a >= clearBelow) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < left) return {};
  // One texel of margin, then down to a multiple of 16: 37 gives 32, but 32 gives 16. For 0 the
  // division rounds -1 towards zero, and the result stays 0.
  const auto down = [](int texel) { return static_cast<float>((texel - 1) / kTrimAlignment * kTrimAlignment); };
  // Takes the last texel shown and returns the edge behind it, with at least one texel to spare:
  // 46 gives 48, but 47 gives 64.
  const auto up = [](int texel) {
    return static_cast<float>((texel + 1 + kTrimAlignment) / kTrimAlignment * kTrimAlignment);
  };
  // The margin never carries a side past the card's own rectangle, so a card can't grow.
  return UvRect{std::max(rect.left, down(left) / width), std::max(rect.top, down(top) / height),
                std::min(rect.right, up(right) / width), std::min(rect.bottom, up(bottom) / height)};
}

void TrimCard(Mesh& mesh, const CardCorners& card, UvRect part) {
  std::array<Vertex, 4> corner;
  // Copied before the loop below overwrites them, as each new corner is blended from all four old
  // ones.
  for (int i = 0; i < 4; ++i) corner[i] = mesh.vertices[card.vertex[i]];
  const auto share = [](float value, float from, float to) { return (value - from) / (to - from); };
  // How far along the card the new edges lie. For a card from u = 0 to 0.5 and a part that begins
  // at 0.125, u0 is 0.25: a card 4 metres wide loses its first metre. This holds for positions
  // because FindCard takes parallelograms alone.
  const float u0 = share(part.left, card.uv.left, card.uv.right), u1 = share(part.right, card.uv.left, card.uv.right);
  const float v0 = share(part.top, card.uv.top, card.uv.bottom), v1 = share(part.bottom, card.uv.top, card.uv.bottom);
  const auto blend = [&](auto Vertex::*field, float u, float v) {
    return (corner[0].*field * (1 - u) + corner[1].*field * u) * (1 - v) +
           (corner[2].*field * (1 - u) + corner[3].*field * u) * v;
  };
  const std::array<std::array<float, 2>, 4> at = {{{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}}};
  for (int i = 0; i < 4; ++i) {
    Vertex& vertex = mesh.vertices[card.vertex[i]];
    const auto [u, v] = at[i];
    vertex.position = blend(&Vertex::position, u, v);
    // A blend of unit vectors that differ is shorter than 1.
    vertex.normal = Vec3Normalize(blend(&Vertex::normal, u, v));
    vertex.uv = {i % 2 ? part.right : part.left, i < 2 ? part.top : part.bottom};
  }
}

}  // namespace

Mesh TrimmedToPicture(const Mesh& mesh, const Canvas& texture, float clearBelow) {
  Mesh trimmed = mesh;
  std::vector<int> uses(mesh.vertices.size());
  for (const Triangle& triangle : mesh.triangles)
    for (const int vertex : triangle) ++uses[vertex];
  // The test t + 1 < size leaves out an odd last triangle, and is also right for an empty mesh,
  // where size - 1 would wrap around.
  for (size_t t = 0; t + 1 < mesh.triangles.size(); t += 2) {
    // Cards are sought in the untouched mesh while the copy changes. As no two cards share a
    // vertex, their order doesn't matter.
    const std::optional<CardCorners> card = FindCard(mesh, t, uses);
    if (!card) continue;
    if (const std::optional<UvRect> part = PicturedPart(texture, card->uv, clearBelow)) TrimCard(trimmed, *card, *part);
  }
  return trimmed;
}

}  // namespace bake
