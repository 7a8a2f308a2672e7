/*
 * Draws a unit quad, stretched and placed by the properties, in the four-layer splat material, and
 * lets the editor paint its masks. Start loads the layers and has Recalc make the matrix that Draw
 * needs. EditInput moves the cursor of the one brush shared by all entities of the class, and
 * EditUpdate paints under it. The brush exists from OnRegisterClass to OnUnloadClass, and the
 * editing methods use it unchecked.
 */
#include "engine/world/terrain/splat_surface.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/world/terrain/terrain_brush.h"
#include "engine/world/terrain/terrain_materials.h"

namespace {

// v runs against z, from 1 at z 0 to 0 at z 1; EditUpdate's 1 - z / scaleZ relies on this.
constexpr MeshVertex kCorners[] = {
    {{0, 0, 0}, kUp, 0, 1}, {{0, 0, 1}, kUp, 0, 0}, {{1, 0, 1}, kUp, 1, 0}, {{1, 0, 0}, kUp, 1, 1}};
constexpr uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
constexpr BOX3 kUnitBounds = {{0, 0, 0}, {1, 1.1f, 1}};

std::optional<TerrainBrush> brush;

}  // namespace

ENTSPLATTEST1::ENTSPLATTEST1() : quad(MESHBUFFER::From<MeshVertex>(kCorners, kIndices)) {}

// Defined here because the header only declares MESHBUFFER, and unique_ptr needs the whole type to
// delete it.
ENTSPLATTEST1::~ENTSPLATTEST1() = default;

void ENTSPLATTEST1::RegisterProperties(PropertyList<ENTSPLATTEST1>& props) {
  AddName(props);
  props.Caption("Size and Position:");
  props.Vector3("pos", &Self::pos);
  props.Float("scaleX", &Self::scaleX, 100);
  props.Float("scaleZ", &Self::scaleZ, 100);
  props.Int("diffTileX", &Self::diffTileX, 16);
  props.Int("diffTileZ", &Self::diffTileZ, 16);
  props.Caption("Texture Layers:");
  TerrainLayerFiles::AddProperties(props);
  props.Caption("Painting:");
  props.Float("flow", &Self::flow, 100).Range(1, 255, 1);
  props.Int("radius", &Self::radius, 10).Range(1, 50, 1);
  props.Caption("Functions:");
  AddStartCommand(props);
}

void ENTSPLATTEST1::OnRegisterClass(std::string_view dataPath) {
  TerMaterialsAcquire();
  brush.emplace();
}

void ENTSPLATTEST1::OnUnloadClass() {
  brush.reset();
  TerMaterialsRelease();
}

int ENTSPLATTEST1::Init() {
  Super::Init();
  SetDefaults();
  return 0;
}

int ENTSPLATTEST1::Start() {
  Super::Start();
  layers = {};
  layerFiles.Load(layers, gDp.Root());
  return Recalc();
}

int ENTSPLATTEST1::Recalc() {
  // Scaling comes first, so pos is not scaled: with scaleX 100 and pos.x 20 the far edge lies at x
  // 120.
  modelMatrix = Mat4Scaling({scaleX, 1, scaleZ}) * Mat4Translation(pos);
  collisionBox = BoxTransform(kUnitBounds, modelMatrix);
  return 1;
}

int ENTSPLATTEST1::Draw() {
  const bool hasGround = layers[0].diffuse && layers[0].diffuse != I3DTEXTURE2::Default();
  if (!TestClassFlags(ECF_DRAW) || !TestFlags(EF_DRAW) || !hasGround) return kVisitChildren;
  D3dSetWorld(modelMatrix);
  const bool composed = TerRefreshGround(ground, layers, nullptr);
  TerSetSplatTextures(layers, nullptr, composed ? &ground : nullptr);
  // Only the diffuse textures repeat; the masks stretch once over the quad, as EditUpdate's u and
  // v assume.
  MatSlotSetMatrix(kDiffuseMatrix, TerUvTransform(diffTileX, diffTileZ));
  MatSlotSetMatrix(kMaskMatrix, Mat4Identity());
  MatSlotSetMatrix(kShadowMatrix, Mat4Identity());
  DrawWith(TerSplatMaterial(), [&] { quad->Draw(); });
  return kVisitChildren;
}

void ENTSPLATTEST1::EditInput(SLINPUTEVENT& event) {
  brush->WatchLayerKeys(event);
  if (event.type != SLEV_EDITORMOUSE) return;
  // The plane has no edges, so the cursor may leave the quad; a ray that misses the plane leaves
  // it where it was.
  if (const auto ray = TerrainBrush::MouseRay(event))
    brush->cursor = RayIntersectPlane(ray->origin, ray->direction, kUp, pos.y).value_or(brush->cursor);
}

// Each frame paints the whole part of its own share of the flow; the fraction is dropped, so that a flow below one a
// frame paints only through the mouse's motion.
void ENTSPLATTEST1::EditUpdate(float dt) {
  if (brush->activeLayer < 0) return;
  // With pos at 0 and both scales 100, a cursor at x 25, z 25 paints at u 0.25, v 0.75.
  const VECTOR3 offset = brush->cursor - pos;
  TerPaintMasks(layers, {.u = offset.x / scaleX,
                         .v = 1 - offset.z / scaleZ,
                         .radius = radius,
                         .layer = brush->activeLayer,
                         .amount = ToInt(flow * dt)});
}

void ENTSPLATTEST1::DrawDevOverlay() { brush->Draw(layers[1].mask ? scaleX / layers[1].mask->Width() * radius : 0); }
