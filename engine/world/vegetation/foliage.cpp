/*
 * Keeps a list of plants from a record file and draws them one by one or as baked tiles. Start
 * loads the types' meshes, then the plants, and then has the tiles built: the list is sorted so
 * that each tile has a slice of it, and the meshes are baked into the tiles. Moving or adding
 * plants changes only the list, so RebuildTiles must run before the baked tiles show it. Draw
 * fills the material slots, picks the material with or without the projected texture, and sways
 * the plants by the clock that Update advances.
 */
#include "engine/world/vegetation/foliage.h"

#include <cmath>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/material/per_vertex_shadow.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/render/model/model_materials.h"
#include "engine/world/terrain/terrain_base.h"
#include "engine/world/vegetation/vegetation_files.h"

namespace {

using enum gpu::Arg;

constexpr size_t kPathLength = 260;
constexpr int kMostTilesAcross = 1024;
constexpr int kAlphaReference = 128;
constexpr int kCloudStage = 1;

ResRef<SHADER1> crop;
ResRef<SHADER1> cropCloud;

void SetUpCrop() {
  // The alpha test is needed beside the blending: pixels that it rejects write no depth, so the
  // empty parts of a leaf do not hide plants drawn later. The plants are not sorted by distance.
  D3dUseAlphaTest(kAlphaReference);
  D3dUseDepth(true);
  D3dUseSolid(gpu::Cull::kNone);
  D3dUseLit(gMaterialSlots.vectors[0], gMaterialSlots.vectors[0], kColorBlack, kColorBlack);
  D3dSetSpecularEnable(false);
  D3dUseAlphaBlend();
  D3dStageFromSlot(0, 0).Uv0().NoTransform().Wrap().Linear().ColorAndAlpha(Modulate(kTexture, kDiffuse));
  D3dStage(1).Off();
}

void SetUpCropCloud() {
  SetUpCrop();
  // Replaces the end that SetUpCrop has put at stage 1, so that call must come first, and the
  // stages now end at 2.
  D3dStageFromSlot(kCloudStage, kProjectedMapSlot)
      .CameraPosition()
      .Transform(gMaterialSlots.matrices[kProjectedMapSlot])
      .Wrap()
      .Linear()
      .Color(BlendByTextureAlpha(kTexture, kCurrent))
      .NoAlpha();
  D3dStage(2).Off();
}

void LoadType(FOLIAGETYPE& type) {
  // Cleared first, so that a model that fails to load leaves the type without a mesh. LoadedTypeOf
  // then passes over its plants.
  type.mesh = nullptr;
  type.texture = nullptr;
  const ResRef<MDL3EX> model = type.model.empty() ? nullptr : Mdl3ExLoad(ENTTYPICAL::gDp.Make(type.model));
  if (!model) return;
  if (const MDL3MTRL* material = model->GetMaterial(0)) type.texture = material->diffuseTexture;
  type.mesh = model->CloneMesh();
  if (type.mesh && type.normalsUp) type.mesh->SetNormals(kUp);
}

// The rows or columns of tiles that hold a coordinate: two on a border, none outside the grid.
struct TileRange {
  // The end is exclusive, so the range is empty when both are equal.
  int first = 0;
  int end = 0;
};

TileRange TilesAt(float coordinate, float worldSize, int tiles) {
  const float side = worldSize / tiles;
  const auto holds = [&](int i) {
    return i >= 0 && i < tiles && coordinate >= i * side && coordinate <= (i + 1) * side;
  };
  // Rounding can put the guess one off, so its neighbours are checked as well. With 16 tiles over
  // 4096, a side is 256. At 512 the guess is 2, and of tiles 1 to 3 the last does not hold it,
  // which leaves {1, 3}, that is tiles 1 and 2. Outside the grid none holds it and the range ends
  // up empty.
  const int guess = std::clamp(ToInt(coordinate / side), 0, tiles);
  TileRange range{guess - 1, guess + 2};
  while (range.first < range.end && !holds(range.first)) ++range.first;
  while (range.first < range.end && !holds(range.end - 1)) --range.end;
  return range;
}

}  // namespace

void ENTFOLIAGE2::RegisterProperties(PropertyList<ENTFOLIAGE2>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position:");
  props.Vector3("pos", &ENTFOLIAGE2::pos);
  props.Caption("Visibility:");
  props.Float("maxDist", &ENTFOLIAGE2::maxDist, 1000);
  props.Float("minDist", &ENTFOLIAGE2::minDist, 100);
  props.Caption("Rendering:");
  props.Bool("drawIndividual", &ENTFOLIAGE2::drawIndividual, true);
  props.Bool("swayTiles", &ENTFOLIAGE2::swayTiles);
  props.Bool("doubleSided", &ENTFOLIAGE2::doubleSided, true);
  props.Caption("Construction:");
  props.Bool("useTerrainNormals", &ENTFOLIAGE2::useTerrainNormals);
  props.Int("tileDim", &ENTFOLIAGE2::tileDim, 16);
  props.Float("worldSizeX", &ENTFOLIAGE2::worldSizeX, 4096);
  props.Float("worldSizeZ", &ENTFOLIAGE2::worldSizeZ, 4096);
  props.String("dataFile", &ENTFOLIAGE2::dataFile, kPathLength);
  props.Float("tgaScale", &ENTFOLIAGE2::tgaScale, 2);
  props.Caption("Editing Features:");
  props.Bool("showTiles", &ENTFOLIAGE2::showTiles);
  props.Caption("Commands:");
  AddStartCommand(props);
  props.Command("Rebuild", &ENTFOLIAGE2::Rebuild);
  props.Command("BuildFromTga", &ENTFOLIAGE2::BuildFromTga);
  props.Command("SnapToTerrain", &ENTFOLIAGE2::SnapAllToTerrain);
  props.Bool("fastMode", &ENTFOLIAGE2::fastMode, true);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
  for (int type = 0; type < kTypeCount; ++type) RegisterTypeProperties(props, type);
  props.Float("sprayRate", &ENTFOLIAGE2::sprayRate, 10);
}

void ENTFOLIAGE2::RegisterTypeProperties(PropertyList<ENTFOLIAGE2>& props, int type) {
  // A default type supplies the default values, so they are kept in one place, the struct. The
  // keys are numbered: type 3 has "type03.model".
  const FOLIAGETYPE usual;
  const std::string key = Format("type%02i.", type);
  props.Caption(Format("Type %02i.", type));
  props.String(key + "model", PROP_FIELD(types[type].model), kPathLength);
  props.Bool(key + "normalsUp", PROP_FIELD(types[type].normalsUp), usual.normalsUp);
  props.Bool(key + "swaySynch", PROP_FIELD(types[type].swaySynch), usual.swaySynch);
  props.Float(key + "swayMag", PROP_FIELD(types[type].swayMag), usual.swayMag).Range(0, 1, 0.005f);
  props.Float(key + "swayPeriod", PROP_FIELD(types[type].swayPeriod), usual.swayPeriod).Range(0.1f, 40, 0.1f);
  props.Bool(key + "selected", PROP_FIELD(types[type].selected), usual.selected);
  props.Int(key + "distrib", PROP_FIELD(types[type].distrib), usual.distrib).Range(0, 100, 1);
  props.Float(key + "scaleMin", PROP_FIELD(types[type].scaleMin), usual.scaleMin);
  props.Float(key + "scaleMax", PROP_FIELD(types[type].scaleMax), usual.scaleMax);
  props.Float(key + "pitchMin", PROP_FIELD(types[type].pitchMin), usual.pitchMin);
  props.Float(key + "pitchMax", PROP_FIELD(types[type].pitchMax), usual.pitchMax);
  props.Bool(key + "autoSnap", PROP_FIELD(types[type].autoSnap), usual.autoSnap);
  props.String(key + "tgaFile", PROP_FIELD(types[type].tgaFile), kPathLength);
}

void ENTFOLIAGE2::OnRegisterClass(std::string_view) {
  crop = SHADER1::Create("Crop", {SetUpCrop});
  cropCloud = SHADER1::Create("CropCloud", {SetUpCropCloud});
}

void ENTFOLIAGE2::OnUnloadClass() {
  crop = cropCloud = nullptr;
  gSway = false;
  gDistFactor = 1;
  gDrawReflections = true;
  ResetEditState();
}

int ENTFOLIAGE2::Start() {
  Super::Start();
  // The meshes must be there before the tiles are built, because BakeTiles leaves out plants whose
  // type has none.
  for (FOLIAGETYPE& type : types) LoadType(type);
  LoadPlants();
  // The tiles are built from this copy, so an edited tileDim has no effect until Rebuild or the
  // next Start.
  tilesAcross = tileDim;
  if (!CachedTerrain()) RebuildTiles();  // with one, Recalc does
  return Recalc();
}

int ENTFOLIAGE2::Recalc() {
  // The plants hold world coordinates, so the entity itself stays at the origin.
  pos = {};
  modelMatrix = Mat4Identity();
  gEditCursor = {0, CachedTerrain() ? GroundHeight({}) : gEditCursor.y, 0};
  if (CachedTerrain()) {
    SnapAllToTerrain();
    RebuildTiles();
  }
  return 1;
}

int ENTFOLIAGE2::Update(float dt) {
  clock += dt;
  return kVisitChildren;
}

// The plants

void ENTFOLIAGE2::LoadPlants() {
  // The selection is an index into the old list and would point to another plant in the new one.
  editSelected.reset();
  plants = DecodePlants(LoadRecordFile(dataFile, FOLIAGEPLANT::kRecordSize));
}

bool ENTFOLIAGE2::SavePlants() const {
  return (dataFile.empty() && plants.empty()) ||
         ReplaceRecordFile(dataFile, EncodePlants(plants), FOLIAGEPLANT::kRecordSize);
}

bool ENTFOLIAGE2::SaveProps(std::string_view file) {
  const bool sectionSaved = Super::SaveProps(file);
  if (SavePlants()) return sectionSaved;
  // The plants are still unsaved, so the entity has to count as modified.
  SetFlags(EF_MODIFIED);
  return false;
}

// The type must be a valid index into types. Size, pitch and yaw are random, so setting the same
// plant again changes its looks.
void ENTFOLIAGE2::SetPlant(FOLIAGEPLANT& plant, int type, float x, float z) {
  const FOLIAGETYPE& ranges = types[type];
  plant.type = static_cast<uint8_t>(type);
  plant.x = x;
  plant.z = z;
  plant.SetHeight(GroundHeight({x, 0, z}));
  plant.SetSize(SlRandFloatRange(ranges.scaleMin, ranges.scaleMax));
  plant.SetPitch(SlRandFloatRange(ranges.pitchMin, ranges.pitchMax));
  plant.SetYaw(SlRandFloat(kTwoPi));
  SetFlags(EF_MODIFIED);
}

void ENTFOLIAGE2::AddPlant(int type, float x, float z, bool rebuildNow) {
  // The new plant goes to the end of the list and is in no tile's slice until the tiles are
  // rebuilt. With rebuildNow false, a caller can add many plants and rebuild once.
  SetPlant(plants.emplace_back(), type, x, z);
  if (rebuildNow) RebuildTiles();
}

void ENTFOLIAGE2::SnapAllToTerrain() {
  // Changes only the list. Baked tiles keep the old heights until RebuildTiles, which Recalc calls
  // right after this.
  if (!CachedTerrain()) return;
  for (FOLIAGEPLANT& plant : plants)
    if (IsIndexOf(plant.type, types) && types[plant.type].autoSnap) plant.SetHeight(GroundHeight(plant.Position()));
}

const FOLIAGETYPE* ENTFOLIAGE2::LoadedTypeOf(const FOLIAGEPLANT& plant) const {
  return IsIndexOf(plant.type, types) && types[plant.type].mesh ? &types[plant.type] : nullptr;
}

// Sheared before the yaw, a plant leans in a direction that turns with it, so neighbours bend
// different ways. With swaySynch the shear comes after the yaw, and all lean the same way in the
// world.
MAT4 ENTFOLIAGE2::PlantMatrix(const FOLIAGEPLANT& plant, bool swaySynch, float kx, float kz) {
  MAT4 matrix = Mat4RotationX(plant.Pitch());
  if (!swaySynch) Mat4ShearByY(matrix, kx, kz);
  Mat4RotateY(matrix, plant.Yaw());
  if (swaySynch) Mat4ShearByY(matrix, kx, kz);
  const float size = plant.Size();
  return Mat4FromAxes(matrix.Right() * size, matrix.Up() * size, matrix.Forward() * size, plant.Position());
}

// The tiles

void ENTFOLIAGE2::Rebuild() {
  tilesAcross = tileDim;
  RebuildTiles();
}

void ENTFOLIAGE2::RebuildTiles() {
  rebuildNeeded = false;
  tiles.clear();
  // A count out of range leaves no tiles at all. Otherwise all are new, which SortPlantsByTile
  // relies on when it counts up their plants.
  if (tilesAcross <= 0 || tilesAcross > kMostTilesAcross) return;
  tiles.resize(static_cast<size_t>(tilesAcross) * tilesAcross);
  SortPlantsByTile();
  BakeTiles();
}

// A counting sort. A plant on a border goes to the first of its tiles, and those in none come last.
void ENTFOLIAGE2::SortPlantsByTile() {
  const auto homeOf = [&](const FOLIAGEPLANT& plant) -> size_t {
    const TileRange columns = TilesAt(plant.x, worldSizeX, tilesAcross);
    const TileRange rows = TilesAt(plant.z, worldSizeZ, tilesAcross);
    const bool inGrid = columns.first < columns.end && rows.first < rows.end;
    return inGrid ? rows.first * tilesAcross + columns.first : tiles.size();
  };

  for (const FOLIAGEPLANT& plant : plants)
    if (const size_t home = homeOf(plant); home < tiles.size()) ++tiles[home].plantCount;
  std::vector<size_t> nextPlace{0};
  for (FOLIAGETILE& tile : tiles) {
    // The starts are running sums: counts of 2, 0 and 3 give 0, 2 and 2, and a last entry of 5,
    // where the plants outside the grid go.
    tile.firstPlant = nextPlace.back();
    nextPlace.push_back(tile.firstPlant + tile.plantCount);
  }

  // The loop changes editSelected, so it compares with a copy. Otherwise a later plant whose old
  // index equals the new place would take over the selection.
  const std::optional<size_t> selected = editSelected;
  const std::vector<FOLIAGEPLANT> unsorted = plants;
  for (size_t i = 0; i < unsorted.size(); ++i) {
    const size_t place = nextPlace[homeOf(unsorted[i])]++;
    plants[place] = unsorted[i];
    if (selected == i) editSelected = place;
  }
}

// A plant on a border is baked into each of its tiles.
void ENTFOLIAGE2::BakeTiles() {
  // The pointers into plants hold because the list does not change in here. A plant on a corner
  // shared by four tiles is listed four times, though the sort gave it to one slice.
  std::vector<std::vector<const FOLIAGEPLANT*>> plantsOfTile(tiles.size());
  for (const FOLIAGEPLANT& plant : plants) {
    if (!LoadedTypeOf(plant)) continue;
    const TileRange columns = TilesAt(plant.x, worldSizeX, tilesAcross);
    const TileRange rows = TilesAt(plant.z, worldSizeZ, tilesAcross);
    for (int row = rows.first; row < rows.end; ++row)
      for (int column = columns.first; column < columns.end; ++column)
        plantsOfTile[row * tilesAcross + column].push_back(&plant);
  }

  const ENTTERRAINBASE* terrain = useTerrainNormals ? ENTTERRAINBASE::Cached() : nullptr;
  std::vector<FOLIAGETILE::Piece> pieces;
  for (size_t i = 0; i < tiles.size(); ++i) {
    pieces.clear();
    for (const FOLIAGEPLANT* plant : plantsOfTile[i]) {
      pieces.push_back({types[plant->type].mesh.get(), PlantMatrix(*plant, false), {}});
      if (terrain) pieces.back().normal = terrain->NormalAtXZ(plant->x, plant->z);
    }
    tiles[i].Bake(pieces);
  }
}

// Drawing

int ENTFOLIAGE2::Draw() {
  if (!ShouldDraw() || plants.empty()) return kVisitChildren;
  // The shared switch overrules the entity's own property at each draw.
  swayTiles = gSway;
  MatSlotSetColor(0, 0xFFFFFFFF);
  MatSlotSetTexture(0, types[0].texture);
  SetEnvironmentSlots(TestFlags(EF_RECEIVESHADOW));
  DrawWith(EnvGetProjectedTexture() ? cropCloud : crop, [&] {
    // SetUpCrop turns culling off, so the entity's own choice has to be made here, inside the
    // material's pass.
    D3dSetCullMode(doubleSided ? gpu::Cull::kNone : D3dBackFaceCull());
    const D3dNearestLevel nearest(0);
    const PerVertexShadow shadow(kCloudStage, EnvGetProjectedTexture() != nullptr);
    drawIndividual ? DrawPlantsNearEye() : DrawTiles();
  });
  if (gEngine.debug.showFoliageTiles) DrawTileBoxes();
  return kVisitChildren;
}

int ENTFOLIAGE2::DrawReflection() { return gDrawReflections ? Super::DrawReflection() : kVisitChildren; }

void ENTFOLIAGE2::DrawSwaying(const FOLIAGEPLANT& plant) const {
  const FOLIAGETYPE* type = LoadedTypeOf(plant);
  if (!type) return;
  // The swayPeriod multiplies the clock and so works as a rate: at 2, a full sway takes about 3.14
  // units of the clock. Without swaySynch the plant's x shifts the phase, so the sway runs through
  // the field as a wave.
  const float phase = clock * type->swayPeriod + (type->swaySynch ? 0 : plant.x);
  D3dSetWorld(PlantMatrix(plant, type->swaySynch, std::sin(phase) * type->swayMag));
  type->mesh->Draw();
}

void ENTFOLIAGE2::DrawPlantsNearEye() const {
  const VECTOR3 eye = gView.cameraPos;
  // This is a square around the eye, not a circle, and height does not count.
  for (const FOLIAGEPLANT& plant : plants)
    if (std::abs(plant.x - eye.x) <= maxDist && std::abs(plant.z - eye.z) <= maxDist) DrawSwaying(plant);
}

void ENTFOLIAGE2::DrawTiles() const {
  for (const FOLIAGETILE& tile : tiles) {
    // DrawLod stands first in the condition so that it runs for each tile, swaying or not. Only a
    // near tile with sway on goes on to draw its plants singly.
    if (tile.DrawLod(maxDist, gDistFactor * minDist, swayTiles) != FOLIAGETILE::Lod::kNear || !swayTiles) continue;
    // The editor may have deleted plants since the slices were cut.
    const size_t end = std::min(tile.firstPlant + tile.plantCount, plants.size());
    // If so many plants were deleted that the slice starts past the end, the loop does not run.
    for (size_t i = tile.firstPlant; i < end; ++i) DrawSwaying(plants[i]);
  }
}

void ENTFOLIAGE2::DrawTileBoxes() const {
  for (const FOLIAGETILE& tile : tiles) tile.DrawBox(maxDist, minDist);
}
