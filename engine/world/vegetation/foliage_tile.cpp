#include "engine/world/vegetation/foliage_tile.h"

#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"

namespace {

constexpr int kMostVertices = 0x10000;

constexpr uint32_t kBoxFill = 0x30FFFFFF;
constexpr uint32_t kOutOfViewColor = 0xFFFF0000;
constexpr uint32_t kTooFarColor = 0xFFFFFF00;
constexpr uint32_t kFarColor = 0xFF00FF00;
constexpr uint32_t kNearColor = 0xFF0000FF;

}  // namespace

void FOLIAGETILE::Bake(std::span<const Piece> pieces) {
  meshes.clear();
  while (!pieces.empty()) {
    size_t count = 0;
    int vertices = 0, triangles = 0;
    do {
      vertices += pieces[count].mesh->vertexCount;
      triangles += pieces[count].mesh->triangleCount;
    } while (++count < pieces.size() && vertices + pieces[count].mesh->vertexCount <= kMostVertices);
    AddMesh(pieces.first(count), vertices, triangles);
    pieces = pieces.subspan(count);
  }
}

void FOLIAGETILE::AddMesh(std::span<const Piece> pieces, int vertices, int triangles) {
  MESHBUFFER mesh;
  if (!mesh.Create(MeshVertex::kFlags, vertices, triangles) || !mesh.Lock()) return;
  int vertexOffset = 0, indexOffset = 0;
  for (const Piece& piece : pieces) {
    mesh.Append(*piece.mesh, vertexOffset, indexOffset, &piece.matrix, piece.normal ? &*piece.normal : nullptr);
    vertexOffset += piece.mesh->vertexCount;
    indexOffset += 3 * piece.mesh->triangleCount;
  }
  mesh.Unlock();
  mesh.ComputeBounds();

  if (meshes.empty()) bounds = mesh.bounds;
  BoxAddBox(bounds, mesh.bounds);
  meshes.push_back(std::move(mesh));
}

std::optional<float> FOLIAGETILE::Depth() const {
  if (!Mat4IsIdentity(gTransforms.world)) D3dSetWorld(Mat4Identity());
  float depth = 0;
  return D3dIsBoxVisible(bounds, &depth) ? std::optional(depth) : std::nullopt;
}

FOLIAGETILE::Lod FOLIAGETILE::DrawLod(float farDist, float nearDist, bool swayOn) const {
  if (meshes.empty()) return Lod::kEmpty;
  const std::optional<float> depth = Depth();
  if (!depth || *depth > farDist) return Lod::kUnseen;

  const Lod lod = *depth > nearDist ? Lod::kFar : Lod::kNear;
  if (lod == Lod::kFar || !swayOn)
    for (const MESHBUFFER& mesh : meshes) mesh.Draw();
  return lod;
}

void FOLIAGETILE::DrawBox(float farDist, float nearDist) const {
  if (meshes.empty()) return;
  const std::optional<float> depth = Depth();
  uint32_t color = kOutOfViewColor;
  if (depth) color = *depth > farDist ? kTooFarColor : *depth > nearDist ? kFarColor : kNearColor;
  DevDrawBoxColored(bounds.min, bounds.max, nullptr, kBoxFill, color);
}
