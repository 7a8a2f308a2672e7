// The tools with which the editor plants, moves and removes foliage.

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/entity/picking.h"
#include "engine/host/files.h"
#include "engine/host/scan_codes.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/input/keyboard_mouse.h"
#include "engine/platform/random.h"
#include "engine/render/image/tga.h"
#include "engine/render/kernel/device.h"
#include "engine/world/terrain/terrain_base.h"
#include "engine/world/vegetation/foliage.h"
#include "engine/world/vegetation/vegetation_files.h"

namespace {

// Scan codes.
constexpr int kSprayKey = 18;    // E
constexpr int kSnapKey = 20;     // T
constexpr int kYawKey = 21;      // Y
constexpr int kPitchKey = 25;    // P
constexpr int kSmallerKey = 26;  // [
constexpr int kLargerKey = 27;   // ]
constexpr int kHeightKey = 35;   // H
constexpr int kScaleKey = 45;    // X
constexpr int kKeypadDelete = 83;
// By type: 0, 1 to 9, and F1 to F12.
constexpr std::array kTypeKeys = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88};

// The type of an event that nobody is to react to any more.
constexpr int kSpentEvent = 1;
constexpr float kChangePerCount = 0.01f;

// What the mouse does to the selected plant.
bool gEditDrag = false;
bool gEditScaleKey = false;
bool gEditYawKey = false;
bool gEditHeightKey = false;
bool gEditPitchKey = false;

bool IsHoldingPlant() { return gEditDrag || gEditScaleKey || gEditYawKey || gEditHeightKey || gEditPitchKey; }

void SetModifier(int key, bool down) {
  if (key == kScaleKey) gEditScaleKey = down;
  if (key == kYawKey) gEditYawKey = down;
  if (key == kHeightKey) gEditHeightKey = down;
  if (key == kPitchKey) gEditPitchKey = down;
}

float GroundDistSq(const FOLIAGEPLANT& plant, VECTOR3 point) {
  return Vec3LengthSq(Vec3Flat(plant.Position() - point));
}

int SprayWeight(const FOLIAGETYPE& type) {
  constexpr int kMostWeight = 1 << 16;  // keeps the sum in an int
  return type.texture && type.selected ? std::clamp(type.distrib, 0, kMostWeight) : 0;
}

}  // namespace

void ENTFOLIAGE2::ResetEditState() {
  gEditCursor = {};
  gEditRadius = 1;
  gEditDrag = gEditScaleKey = gEditYawKey = gEditHeightKey = gEditPitchKey = false;
}

void ENTFOLIAGE2::EditInput(SLINPUTEVENT& event) {
  switch (event.type) {
    case SLEV_KEYDOWN:
      EditKeyDown(event.value);
      if (IsHoldingPlant()) event.type = kSpentEvent;
      break;
    case SLEV_KEYUP:
      EditKeyUp(event.value);
      if (gEditDrag) event.type = kSpentEvent;
      break;
    case SLEV_MOUSE0DOWN:
      if (SelectedPlant()) gEditDrag = true;
      break;
    case SLEV_MOUSE0UP:
      gEditDrag = false;
      break;
    case SLEV_MOUSEMOVE:
      EditMouseMove(event.value, event.extra);
      break;
    case SLEV_EDITORMOUSE:
      UpdateCursor(event.value, event.extra);
      break;
  }
}

void ENTFOLIAGE2::EditKeyDown(int key) {
  SetModifier(key, true);
  if (const auto typeKey = std::find(kTypeKeys.begin(), kTypeKeys.end(), key); typeKey != kTypeKeys.end())
    PlaceType(static_cast<int>(typeKey - kTypeKeys.begin()));

  switch (key) {
    case kScanBackspace:
    case kKeypadDelete:
      SlCtrlIsDown() ? DeleteInRadius() : DeleteSelected();
      editSelected.reset();
      break;
    case kSprayKey:
      spraying = true;
      sprayTimer = -1;
      break;
    case kSnapKey:
      SnapSelected();
      break;
    case kSmallerKey:
      gEditRadius = std::max(gEditRadius - 1, 0.0f);
      break;
    case kLargerKey:
      gEditRadius += 1;
      break;
  }
}

void ENTFOLIAGE2::EditKeyUp(int key) {
  SetModifier(key, false);
  if (key == kSprayKey) spraying = false;
}

void ENTFOLIAGE2::EditMouseMove(int dx, int dy) {
  FOLIAGEPLANT* plant = SelectedPlant();
  if (!plant || !IsHoldingPlant()) return;
  const float change = dx * kChangePerCount;
  if (gEditDrag) MoveSelected();
  if (gEditScaleKey) plant->SetSize(plant->Size() - dy * kChangePerCount);
  if (gEditYawKey) plant->SetYaw(plant->Yaw() + change);
  if (gEditHeightKey) plant->SetHeight(plant->Height() + change);
  if (gEditPitchKey) plant->SetPitch(plant->Pitch() + change);
  MarkEdited();
}

void ENTFOLIAGE2::UpdateCursor(int mouseX, int mouseY) {
  const ENTTERRAINBASE* terrain = ENTTERRAINBASE::Cached();
  const float u = 2.0f * mouseX / gD3d.renderWidth - 1;
  const float v = 1 - 2.0f * mouseY / gD3d.renderHeight;
  VECTOR3 origin, direction, hit;
  if (terrain && GameScreenToWorldRay(u, v, origin, direction) && terrain->CastRay(origin, direction, hit) == kCastHit)
    gEditCursor = hit;
  if (!IsHoldingPlant()) editSelected = NearestPlant(gEditCursor, gEditRadius);
}

FOLIAGEPLANT* ENTFOLIAGE2::SelectedPlant() { return editSelected ? &plants[*editSelected] : nullptr; }

std::optional<size_t> ENTFOLIAGE2::NearestPlant(VECTOR3 point, float radius) const {
  std::optional<size_t> nearest;
  float leastDistSq = FltSquare(radius);
  for (size_t i = 0; i < plants.size(); ++i) {
    if (const float distSq = GroundDistSq(plants[i], point); distSq < leastDistSq) {
      leastDistSq = distSq;
      nearest = i;
    }
  }
  return nearest;
}

void ENTFOLIAGE2::MarkEdited() {
  rebuildNeeded = true;
  SetFlags(EF_MODIFIED);
}

void ENTFOLIAGE2::PlaceType(int type) {
  if (!types[type].texture) return;
  if (FOLIAGEPLANT* plant = SelectedPlant())
    SetPlant(*plant, type, plant->x, plant->z);
  else
    AddPlant(type, gEditCursor.x, gEditCursor.z, true);
}

void ENTFOLIAGE2::MoveSelected() {
  FOLIAGEPLANT& plant = *SelectedPlant();
  plant.x = gEditCursor.x;
  plant.z = gEditCursor.z;
  plant.SetHeight(GroundHeight(gEditCursor));
}

void ENTFOLIAGE2::SnapSelected() {
  FOLIAGEPLANT* plant = SelectedPlant();
  if (!plant || !CachedTerrain()) return;
  plant->SetHeight(GroundHeight(plant->Position()));
  MarkEdited();
}

void ENTFOLIAGE2::DeleteSelected() {
  if (!editSelected) return;
  plants.erase(plants.begin() + *editSelected);
  MarkEdited();
}

void ENTFOLIAGE2::DeleteInRadius() {
  const auto inBrush = [](const FOLIAGEPLANT& plant) {
    return GroundDistSq(plant, gEditCursor) < FltSquare(gEditRadius);
  };
  if (std::erase_if(plants, inBrush) > 0) MarkEdited();
}

// -1 when no type takes part.
int ENTFOLIAGE2::PickRandomType() const {
  int sum = 0;
  for (const FOLIAGETYPE& type : types) sum += SprayWeight(type);
  if (sum == 0) return -1;
  int lot = SlRandInt(sum);
  for (int type = 0; type < kTypeCount; ++type)
    if ((lot -= SprayWeight(types[type])) < 0) return type;
  return -1;
}

// At most one plant a frame.
void ENTFOLIAGE2::Spray() {
  sprayTimer -= GameRealFrameTime;
  if (sprayTimer > 0) return;
  sprayTimer += 1 / sprayRate;
  const int type = PickRandomType();
  if (type < 0) return;
  const float x = gEditCursor.x + SlRandFloatRange(-gEditRadius, gEditRadius);
  const float z = gEditCursor.z + SlRandFloatRange(-gEditRadius, gEditRadius);
  AddPlant(type, x, z, false);
  MarkEdited();
}

void ENTFOLIAGE2::EditUpdate(float) {
  if (spraying) Spray();
  // Plants that are drawn one by one show at once, so their tiles can wait for the end of the spraying.
  if (rebuildNeeded && !(spraying && drawIndividual)) RebuildTiles();
}

void ENTFOLIAGE2::BuildFromTga() {
  for (int type = 0; type < kTypeCount; ++type) {
    const std::string& bitmap = types[type].tgaFile;
    const auto plant = [&](int column, int row) { AddPlant(type, column * tgaScale, row * tgaScale, false); };
    if (ForEachMarkedPixel(bitmap, plant)) continue;
    const std::string path = gDp.Make(bitmap);
    host::FileProblems::Note(path, ImgTgaProblem(path));
  }
  RebuildTiles();
}
