// The brushes and commands of ENTTERRAIN3.

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/entity/game_event_codes.h"
#include "engine/host/files.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/image/float_grid.h"
#include "engine/render/image/tga.h"
#include "engine/world/terrain/terrain3.h"
#include "engine/world/terrain/terrain_brush.h"
#include "engine/world/terrain/terrain_core.h"

namespace {

// Scan codes.
enum EditingKey {
  kRaiseKey = 6,          // 5
  kLowerKey = 7,          // 6
  kPreviousModeKey = 12,  // -
  kNextModeKey = 13,      // =
  kSmallerKey = 26,       // [
  kLargerKey = 27,        // ]
  kCtrlKey = 29,
  kShiftKey = 42,
};

// Indexed by editBrushMode, so the order must follow BrushMode: the two elevation modes, then one
// name a layer.
constexpr std::array kBrushModeNames = {"Raise / Lower Terrain", "Smooth Terrain",  "Paint Texture 1",
                                        "Paint Texture 2",       "Paint Texture 3", "Paint Texture 4"};
// The bracket keys stop here, while the radius properties go up to 50.
constexpr int kLargestKeyedRadius = 49;
// The share of its flow that a brush applies at each move of the mouse.
constexpr float kRaisePerMove = 0.01f;
constexpr float kSmoothPerMove = 0.1f;
// FixBadPosts replaces heights beyond this, up or down; exactly 10000 still counts as sound.
constexpr float kMaxSoundHeight = 10000;

// Shared by all terrains, while the class is registered.
struct Brush : TerrainBrush {
  // Set while the key is held. EditUpdate does nothing when both are set, so the two keys cancel
  // out.
  bool raising = false;
  bool lowering = false;
};
std::optional<Brush> brush;

}  // namespace

// The editing methods use the brush without a check, so they may run only between this call and
// OnUnloadClass.
void ENTTERRAIN3::OnRegisterClass(std::string_view dataPath) {
  classDesc.flags |= ECF_EDITOREXCLUSIVE;
  brush.emplace();
}

void ENTTERRAIN3::OnUnloadClass() {
  brush.reset();
  // The switch is static and outlives the registration, so it is put back for the next one.
  reflectionEnabled = true;
}

void ENTTERRAIN3::AddBrushProperties(PropertyList<ENTTERRAIN3>& props) {
  props.Caption("Painting Tools:");
  props.Int("editBrushMode", &Self::editBrushMode).Range(0, 6, 1);
  props.Float("editElvFlow", &Self::editElvFlow, 2).Range(0.1f, 10, 0.1f);
  props.Float("editSmoothFlow", &Self::editSmoothFlow, 2).Range(0.1f, 10, 0.1f);
  props.Int("editTexFlow", &Self::editTexFlow, 2).Range(1, 20, 1);
  props.Int("editElvRadius", &Self::editElvRadius, 10).Range(1, 50, 1);
  props.Int("editTexRadius", &Self::editTexRadius, 10).Range(1, 50, 1);
}

void ENTTERRAIN3::AddCommands(PropertyList<ENTTERRAIN3>& props) {
  props.Caption("Editing Tools:");
  props.Command("Clear Elvs", &Self::ClearElevations);
  props.Float("editElvClear", &Self::editElvClear).Range(-1000, 1000, 1);
  props.Command("Gen Perlin", &Self::GeneratePerlin);
  props.Int("perlinSeed", &Self::perlinSeed, 3235).Range(0, 5000);
  props.Float("perlinPersistance", &Self::perlinPersistance, 0.25f).Range(0.0002f, 1, 0.02f);
  props.Float("perlinSamplingFactor", &Self::perlinSamplingFactor, 10).Range(1, 20, 0.5f);
  props.Float("perlinMin", &Self::perlinMin, -1).Range(-1000, 1000, 1);
  props.Float("perlinMax", &Self::perlinMax, 5).Range(-1000, 1000, 1);
  props.Command("Load .TGA", &Self::LoadTga);
  props.String("tgaFile", &Self::tgaFile, TerrainLayerFiles::kMaxPath);
  props.Float("tgaScale", &Self::tgaScale, 1).Range(0.1f, 5, 0.1f);
  props.Float("tgaOffset", &Self::tgaOffset).Range(-100, 100, 0.1f);
  props.Command("SmoothAll", &Self::SmoothAll);
  props.Float("SmoothRate", &Self::smoothRate, 5).Range(0.1f, 10, 0.1f);
  props.Command("Offset Elvs", &Self::OffsetElevations);
  props.Float("offsetElv", &Self::offsetElv, 1).Range(-100, 100, 1);
  props.Command("Fix Bad Posts", &Self::FixBadPosts);
}

// Input

void ENTTERRAIN3::EditInput(SLINPUTEVENT& event) {
  // The brush sees each event first, because the key cases below return.
  brush->WatchLayerKeys(event);
  switch (event.type) {
    case SLEV_KEYDOWN:
    case SLEV_KEYUP:
      return EditKey(event.value, event.type == SLEV_KEYDOWN);
    case SLEV_MOUSE0DOWN:
      mouseDown = true;
      return;
    case SLEV_MOUSE0UP:
      mouseDown = false;
      // A stroke changes the ground at many mouse moves but is announced once, when the button is
      // let go.
      return NotifyChanged();
    case SLEV_EDITORMOUSE:
      // The cursor moves before the brush is applied, so that the stroke lands under the mouse and
      // not at its last place.
      PickCursor(event);
      if (mouseDown) ApplyBrush();
      return;
  }
}

void ENTTERRAIN3::EditKey(int scanCode, bool down) {
  if (scanCode == kCtrlKey) ctrlHeld = down;
  if (scanCode == kShiftKey) shiftHeld = down;
  if (scanCode == kRaiseKey) brush->raising = down;
  if (scanCode == kLowerKey) brush->lowering = down;
  if (!down) {
    // Raising and lowering by key go on in EditUpdate while the key is down, so letting go is the
    // end of the stroke.
    if (scanCode == kRaiseKey || scanCode == kLowerKey) NotifyChanged();
    return;
  }
  if (scanCode == kPreviousModeKey && editBrushMode > 0) --editBrushMode;
  if (scanCode == kNextModeKey && editBrushMode < kLastBrushMode) ++editBrushMode;
  // Both radii change together, whatever the mode. At 1 the smaller key gives max(1, 2) - 1 = 1,
  // so a radius never gets down to 0, by which EditPostsAtCursor would divide.
  for (int* radius : {&editElvRadius, &editTexRadius}) {
    if (scanCode == kSmallerKey) *radius = std::max(*radius, 2) - 1;
    if (scanCode == kLargerKey && *radius < kLargestKeyedRadius) ++*radius;
  }
}

// A frame paints the whole part of its own share of the flow and drops the fraction: at 60 frames a second the flows
// of the editor's range paint nothing, and painting comes from the mouse's motion.
void ENTTERRAIN3::EditUpdate(float dt) {
  // With a flow of 2 and a frame of 0.025 seconds, the post under the cursor moves by 0.05.
  if (brush->raising != brush->lowering) RaiseLower((brush->raising ? dt : -dt) * editElvFlow);
  if (brush->activeLayer >= 0) Paint(brush->activeLayer, ToInt(dt * editTexFlow));
}

void ENTTERRAIN3::PickCursor(const SLINPUTEVENT& event) {
  // CastRay writes the cursor only on a hit, so off the terrain it stays at the last point found.
  if (const auto ray = TerrainBrush::MouseRay(event)) CastRay(ray->origin, ray->direction, brush->cursor);
}

void ENTTERRAIN3::DrawDevOverlay() {
  // The property's range reaches 6, but the last mode is 2 + 4 - 1 = 5; without the clamp the name
  // lookup below could run past the array.
  editBrushMode = std::clamp<int>(editBrushMode, 0, kLastBrushMode);
  float radius = editElvRadius;
  // The painting radius is in mask texels, so it is turned into world units: 512 cells at scale 1
  // under a mask 1024 wide make a texel 0.5 wide, and a radius of 10 is drawn as 5.
  if (editBrushMode >= kPaintFirstLayer && core && core->layers[1].mask)
    radius = core->cellsX * scale / core->layers[1].mask->Width() * editTexRadius;
  brush->Draw(radius, Format("\nBrush Mode: %s\n", kBrushModeNames[editBrushMode]));
}

// Brushes

template <class Edit>
void ENTTERRAIN3::EditGrid(const Edit& edit) {
  // Without a core the edit is never called, so callers must not count on it having run.
  if (!core) return;
  FLTGRID grid;
  // The grid works on the core's own heights, so there is nothing to copy back. The patches are
  // invalidated afterwards because they were made from the old heights.
  grid.Attach(core->heights.data(), core->postsX, core->postsZ);
  edit(grid);
  TerInvalidatePatches(*core);
}

template <class Edit>
void ENTTERRAIN3::EditPostsAtCursor(const Edit& edit) {
  // The column and row below come from the cursor with no position taken off, so the terrain is
  // put at the origin.
  pos = {};
  // Adding a half picks the nearest post: x 7.4 at scale 2 is 3.7 cells, which gives 4.2 and so
  // post 4. There is one more post than cells, so a column equal to cellsX is still valid.
  const int col = ToInt(brush->cursor.x / scale + 0.5f), row = ToInt(brush->cursor.z / scale + 0.5f);
  if (!core || col < 0 || row < 0 || col > core->cellsX || row > core->cellsZ) return;
  // The loops below cut the square off at the grid's edges, and the clamp keeps the division by
  // the radius sound whatever value was stored.
  const int radius = std::clamp(editElvRadius, 1, TERRAINCORE::kMaxCells);
  EditGrid([&](FLTGRID& grid) {
    for (int j = std::max(row - radius, 0); j <= std::min(row + radius, core->cellsZ); ++j)
      for (int i = std::max(col - radius, 0); i <= std::min(col + radius, core->cellsX); ++i)
        edit(grid, i, j, std::hypot(i - col, j - row) / radius);
  });
  MarkElevationsChanged();
}

void ENTTERRAIN3::ApplyBrush() {
  // In the raising mode Shift smooths and Ctrl lowers; with both held, Ctrl wins.
  if (editBrushMode == kSmooth || (editBrushMode == kRaiseLower && shiftHeld && !ctrlHeld))
    Smooth(editSmoothFlow * kSmoothPerMove);
  else if (editBrushMode == kRaiseLower)
    RaiseLower((ctrlHeld ? -editElvFlow : editElvFlow) * kRaisePerMove);
  else if (editBrushMode >= kPaintFirstLayer && editBrushMode <= kLastBrushMode)
    Paint(editBrushMode - kPaintFirstLayer, editTexFlow);
}

void ENTTERRAIN3::RaiseLower(float amount) {
  // The change falls off in a straight line: with radius 10 a post 5 away gets half of it. The
  // corners of the square lie more than a radius away, and max keeps them from moving the other
  // way.
  EditPostsAtCursor(
      [&](FLTGRID& grid, int col, int row, float reach) { grid.At(col, row) += amount * std::max(1 - reach, 0.0f); });
}

void ENTTERRAIN3::Smooth(float strength) {
  // The distance is ignored, so the whole square is smoothed at the same strength, corners
  // included.
  EditPostsAtCursor([&](FLTGRID& grid, int col, int row, float) { grid.SmoothCell(col, row, strength); });
}

void ENTTERRAIN3::Paint(int layer, int amount) {
  if (!core) return;
  // The stroke is in shares of the grid, with v against z: on 512 by 512 cells at scale 1, a point
  // 128 units in along both axes is u 0.25, v 0.75.
  const VECTOR3 inGrid = (brush->cursor - pos) / scale;
  const PaintStroke stroke = {.u = inGrid.x / core->cellsX,
                              .v = 1 - inGrid.z / core->cellsZ,
                              .radius = editTexRadius,
                              .layer = layer,
                              .amount = amount,
                              .updateCombined = true};
  // When TerPaintMasks returns false, the cover is not composed again and the entity is not marked
  // as modified.
  if (!TerPaintMasks(core->layers, stroke)) return;
  TerRecomposeCover(core->ground, stroke.u, stroke.v, stroke.radius);
  SetFlags(EF_MODIFIED);
  masksChanged = true;
}

void ENTTERRAIN3::MarkElevationsChanged() {
  SetFlags(EF_MODIFIED);
  elevationsChanged = true;
}

void ENTTERRAIN3::NotifyChanged() {
  const EntPin pin(*this);
  // Each mark is cleared before its event goes out, so a handler that leads back here does not
  // send it twice. With no mark set, nothing is sent.
  if (std::exchange(elevationsChanged, false)) GetRoot()->GameEventPre(GE_RECALC);
  if (std::exchange(masksChanged, false)) GetRoot()->GameEventPre(GE_TERRAINPAINTED);
}

// Commands

void ENTTERRAIN3::ClearElevations() {
  EditGrid([&](FLTGRID& grid) { grid.Fill(editElvClear); });
  MarkElevationsChanged();
  NotifyChanged();
}

void ENTTERRAIN3::GeneratePerlin() {
  EditGrid([&](FLTGRID& grid) {
    grid.Fill(0);
    grid.FillNoise(perlinSeed, perlinPersistance, perlinSamplingFactor, perlinMin, perlinMax);
  });
  MarkElevationsChanged();
}

void ENTTERRAIN3::LoadTga() {
  const std::string path = gDp.Make(tgaFile);
  // Starts as true so that a terrain without a core, where the load never runs, reports no file
  // problem.
  bool loaded = true;
  EditGrid([&](FLTGRID& grid) { loaded = grid.LoadHeightsTga(path, tgaScale, tgaOffset); });
  if (!tgaFile.empty() && !loaded) host::FileProblems::Note(path, ImgTgaProblem(path));
}

void ENTTERRAIN3::SmoothAll() {
  EditGrid([&](FLTGRID& grid) { grid.Smooth(smoothRate); });
  elevationsChanged = true;
}

void ENTTERRAIN3::OffsetElevations() {
  EditGrid([&](FLTGRID& grid) { grid.Add(offsetElv); });
  MarkElevationsChanged();
  NotifyChanged();
}

void ENTTERRAIN3::FixBadPosts() {
  EditGrid([](FLTGRID& grid) {
    // A bad post in the first column takes its value from column 1, which a grid one post wide
    // does not have.
    if (grid.width < 2) return;
    for (int row = 0; row < grid.height; ++row)
      for (int col = 0; col < grid.width; ++col)
        if (!(std::abs(grid.At(col, row)) <= kMaxSoundHeight)) grid.At(col, row) = grid.At(col > 0 ? col - 1 : 1, row);
  });
  MarkElevationsChanged();
  NotifyChanged();
}
