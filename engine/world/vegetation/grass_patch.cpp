#include "engine/world/vegetation/grass_patch.h"

#include <cmath>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/quad_indices.h"
#include "engine/world/vegetation/grass_mesh.h"
#include "engine/world/vegetation/vegetation_files.h"

namespace {

constexpr size_t kPathLength = 260;
constexpr size_t kCornersPerQuad = 4;
constexpr int kLowBeep = 440;
constexpr int kHighBeep = 880;
constexpr int kBeepMs = 100;

// Without a position file, only so many kinds grow, on so many pixels each way.
constexpr int kKindsFromMaps = 8;
constexpr int kMapSide = 1024;

// The ends of a strip lie up to this far outside their pixel.
constexpr float kStripOverhang = 0.2f;

// Both ends at the ground, then both raised.
void AddUprightQuad(std::vector<GrassVertex>& quads, std::array<GrassVertex, kCornersPerQuad> corners, float height) {
  corners[2].position.y += height;
  corners[3].position.y += height;
  quads.insert(quads.end(), corners.begin(), corners.end());
}

}  // namespace

void GRASSPATCH::RegisterProperties(PropertyList<GRASSPATCH>& props) {
  props.Caption("General:");
  AddName(props);
  props.String("textureFile", &GRASSPATCH::textureFile, kPathLength);
  props.String("posFile", &GRASSPATCH::posFile, kPathLength);
  props.Float("scale", &GRASSPATCH::scale, 1);
  props.Int("blockSize", &GRASSPATCH::blockSize, 16);
  props.Float("visDist", &GRASSPATCH::visDist, 80);
  props.Float("worldSizeMeters", &GRASSPATCH::worldSizeMeters, 2048);
  props.Command("Compile", &GRASSPATCH::Compile);
  AddStartCommand(props);
  props.Command("Reload", &GRASSPATCH::Reload);
  for (int kind = 0; kind < kKindCount; ++kind) RegisterKindProperties(props, kind);
}

void GRASSPATCH::RegisterKindProperties(PropertyList<GRASSPATCH>& props, int kind) {
  const GrassKind usual;
  const std::string key = Format("%c.", 'a' + kind);
  props.Caption(Format("%c Plant Type", 'a' + kind));
  props.String(key + "grassMapFile", PROP_FIELD(kinds[kind].grassMapFile), kPathLength);
  props.Float(key + "vTop", PROP_FIELD(kinds[kind].vTop), usual.vTop);
  props.Float(key + "vBottom", PROP_FIELD(kinds[kind].vBottom), usual.vBottom);
  props.Float(key + "uLeft", PROP_FIELD(kinds[kind].uLeft), usual.uLeft);
  props.Float(key + "uRight", PROP_FIELD(kinds[kind].uRight), usual.uRight);
  props.Float(key + "minHeight", PROP_FIELD(kinds[kind].minHeight), usual.minHeight);
  props.Float(key + "maxHeight", PROP_FIELD(kinds[kind].maxHeight), usual.maxHeight);
  props.Int(key + "density", PROP_FIELD(kinds[kind].density), usual.density);
  props.Int(key + "type", PROP_FIELD(kinds[kind].type), usual.type);
  props.Float(key + "yOffset", PROP_FIELD(kinds[kind].yOffset), usual.yOffset);
  props.Int(key + "flip90", PROP_FIELD(kinds[kind].flip90), usual.flip90);
}

int GRASSPATCH::Start() {
  Super::Start();
  Recalc();
  return 0;
}

int GRASSPATCH::Recalc() {
  if (std::exchange(built, true)) return 1;
  blockWorldSize = blockSize * scale;
  Reload();
  return 1;
}

void GRASSPATCH::Compile() {
  std::vector<GrassSpot> spots;
  for (uint8_t kind = 0; kind < kKindCount; ++kind) {
    ForEachMarkedPixel(kinds[kind].grassMapFile, [&](int column, int row) {
      if (spots.size() == GrassSpot::kMostCompiled) return;
      spots.push_back({.kind = kind,
                       .random = static_cast<uint8_t>(SlRandInt(255)),
                       .x = SlRandFloat(scale) + column * scale,
                       .z = SlRandFloat(scale) + row * scale,
                       .height = SlRandFloatRange(kinds[kind].minHeight, kinds[kind].maxHeight)});
    });
  }
  if (SaveRecordFile(Format("%s.fol", GetName().c_str()), EncodeGrassSpots(spots))) SlBeep(kLowBeep, kBeepMs);
}

void GRASSPATCH::Reload() {
  for (GRASSMESH& grass : EntInstances<GRASSMESH>())
    if (grass.owner == this) grass.Destroy();

  texture = nullptr;
  if (!textureFile.empty()) texture = I3DTEXTURE2::Load(gDp.Make(textureFile));
  aspect = texture ? static_cast<float>(texture->Width()) / texture->Height() : 0;

  ENTBASE* const holder = EntFindName(GetRoot(), "Last");
  if (!holder || blockSize <= 0 || !(blockWorldSize > 0)) return;

  const Bytes file = LoadRecordFile(posFile, GrassSpot::kRecordSize);
  if (file.empty()) {
    SlBeep(kHighBeep, kBeepMs);
    SlBeep(kLowBeep, kBeepMs);
  }
  for (const auto& [cell, quads] : file.empty() ? BuildFromMaps() : BuildFromSpots(DecodeGrassSpots(file)))
    CreateMeshes(quads, *holder);
}

GRASSPATCH::Blocks GRASSPATCH::BuildFromSpots(std::span<const GrassSpot> spots) const {
  const int blocksAcross = ToInt(worldSizeMeters / blockWorldSize);
  const auto inGrid = [&](float blocks) { return blocks > -1 && std::trunc(blocks) < blocksAcross; };
  Blocks blocks;
  for (const GrassSpot& spot : spots) {
    const float row = spot.z / blockWorldSize, column = spot.x / blockWorldSize;
    if (IsIndexOf(spot.kind, kinds) && inGrid(row) && inGrid(column))
      AddSpot(blocks[{ToInt(row), ToInt(column)}], kinds[spot.kind], spot.x, spot.z);
  }
  return blocks;
}

GRASSPATCH::Blocks GRASSPATCH::BuildFromMaps() const {
  Blocks blocks;
  for (const GrassKind& kind : std::span(kinds).first(kKindsFromMaps)) {
    if (kind.grassMapFile.starts_with('!')) continue;
    ForEachMarkedPixel(kind.grassMapFile, [&](int column, int row) {
      if (column < kMapSide && row < kMapSide)
        AddPixel(blocks[{row / blockSize, column / blockSize}], kind, column, row);
    });
  }
  for (const auto& [cell, quads] : blocks) {
    const int vertices = static_cast<int>(quads.size());
    if (vertices > 0)
      SlLog(SLLOG_GENERAL, "Creating Grass Mesh with %i verts and %i triangles.\n", vertices, vertices / 2);
  }
  return blocks;
}

void GRASSPATCH::AddPixel(Quads& quads, const GrassKind& kind, int column, int row) const {
  const auto offset = [&] { return kind.type == GrassKind::kStar ? SlRandFloat(scale) : 0; };
  const float x = column * scale + offset();
  const float z = row * scale + offset();
  AddSpot(quads, kind, x, z);
}

void GRASSPATCH::AddSpot(Quads& quads, const GrassKind& kind, float x, float z) const {
  if (kind.type == GrassKind::kStar) AddStar(quads, kind, {x, 0, z});
  if (kind.type != GrassKind::kStrips) return;

  const auto offset = [&] { return SlRandFloatRange(-kStripOverhang, 1 + kStripOverhang) * scale; };
  for (int i = 0; i < kind.density; ++i) {
    const VECTOR3 a{x + offset(), 0, z + offset()};
    const VECTOR3 b{x + offset(), 0, z + offset()};
    AddStrip(quads, a, b, SlRandFloatRange(kind.minHeight, kind.maxHeight), kind.vTop, kind.vBottom);
  }
}

// The texture keeps its proportions, and repeats along a long strip.
void GRASSPATCH::AddStrip(Quads& quads, VECTOR3 a, VECTOR3 b, float height, float vTop, float vBottom) {
  a.y = GroundHeight(a);
  b.y = GroundHeight(b);
  const float u = Vec3Distance(a, b) * std::abs(vBottom - vTop) / height;
  AddUprightQuad(quads, {{{a, 0, vBottom}, {b, u, vBottom}, {b, u, vTop}, {a, 0, vTop}}}, height);
}

void GRASSPATCH::AddStar(Quads& quads, const GrassKind& kind, VECTOR3 point) const {
  const float height = SlRandFloatRange(kind.minHeight, kind.maxHeight);
  point.y = GroundHeight(point) - kind.yOffset * height;
  const float left = kind.uLeft, right = kind.uRight, top = kind.vTop, bottom = kind.vBottom;
  const float ratio = kind.flip90 ? (bottom - top) / (right - left) : (right - left) / (bottom - top);
  const float halfWidth = height * ratio * aspect / 2;

  float angle = SlRandFloat(kPi);
  for (int i = 0; i < kind.density; ++i, angle += kPi / kind.density) {
    const VECTOR3 half = VECTOR3{std::cos(angle), 0, std::sin(angle)} * halfWidth;
    const VECTOR3 a = point - half, b = point + half;
    if (kind.flip90)
      AddUprightQuad(quads, {{{a, left, top}, {b, left, bottom}, {b, right, bottom}, {a, right, top}}}, height);
    else
      AddUprightQuad(quads, {{{a, left, bottom}, {b, right, bottom}, {b, right, top}, {a, left, top}}}, height);
  }
}

// A block that is too dense for 16-bit indices becomes several meshes.
void GRASSPATCH::CreateMeshes(std::span<const GrassVertex> corners, ENTBASE& holder) {
  while (!corners.empty()) {
    GRASSMESH* const grass = EntCreate<GRASSMESH>(&holder, GRASSMESH::classDesc.name);
    if (!grass) return;
    const size_t quads = std::min<size_t>(corners.size() / kCornersPerQuad, kMostIndexedQuads);
    std::vector<uint16_t> indices(kQuadIndexCount * quads);
    for (size_t quad = 0; quad < quads; ++quad)
      WriteQuadIndices(std::span(indices).subspan(kQuadIndexCount * quad), static_cast<int>(kCornersPerQuad * quad));

    grass->mesh = MESHBUFFER::From<GrassVertex>(corners.first(kCornersPerQuad * quads), indices);
    grass->texture = texture;
    grass->distance = visDist;
    grass->owner = this;
    grass->SetFlags(EF_PASSABLE);
    grass->Recalc();
    grass->Start();
    corners = corners.subspan(kCornersPerQuad * quads);
  }
}
