/*
 * Creates fish from one row of the animal table and starts them as children of the spawner. A
 * group comes either from Start, if spawnNow is set, or from the SpawnFish command, and both go
 * through SpawnGroup and SpawnOne. The species table is shared by all spawners and held from class
 * registration until unloading.
 */
#include "game/wildlife/fish/fish_spawner.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/render/draw/dev_draw.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/fish/fish.h"

namespace {

constexpr int kMaxGroup = 10000;

TableRef<AnimalInfoTable> species;

}  // namespace

void ENTFISHSPAWNER::RegisterProperties(PropertyList<ENTFISHSPAWNER>& props) {
  AddName(props);
  props.Caption("Position and Shape:");
  props.Vector3("pos", &Self::pos);
  props.Float("radius", &Self::radius, 1);
  props.Float("height", &Self::height, 5);
  props.Caption("Spawning Parameters:");
  props.Bool("enabled", &Self::enabled, true);
  props.Int("minFish", &Self::minFish, 1);
  props.Int("maxFish", &Self::maxFish, 5);
  props.Int("initState", &Self::initState);
  props.Int("animalId", &Self::animalId, 29);
  props.Bool("isMonster", &Self::isMonster);
  props.Bool("spawnNow", &Self::spawnNow);
  props.Vector3("prefOverride", &Self::prefOverride);
  props.Command("SpawnFishFromSpawner", &Self::SpawnFish);
  props.Command("RemoveFishFromSpawner", &Self::RemoveFish);
}

void ENTFISHSPAWNER::OnRegisterClass(std::string_view dataPath) { species = AnimalInfoTable::Acquire(); }

void ENTFISHSPAWNER::OnUnloadClass() { species.reset(); }

int ENTFISHSPAWNER::Init() {
  SetDefaults();
  Super::Init();
  return 0;
}

int ENTFISHSPAWNER::Start() {
  Super::Start();
  Recalc();
  SpawnGroup();
  return 0;
}

int ENTFISHSPAWNER::Recalc() {
  modelMatrix = Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 0;
}

void ENTFISHSPAWNER::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

void ENTFISHSPAWNER::SpawnFish() {
  if (spawnNow) return;
  // Both flags must be set before SpawnGroup, which reads them.
  spawnNow = armed = true;
  SpawnGroup();
}

void ENTFISHSPAWNER::RemoveFish() {
  for (ENTFISHKVT1& fish : Children<ENTFISHKVT1>()) fish.ChangeState(FST_LEAVE);
}

void ENTFISHSPAWNER::SpawnGroup() {
  if (!spawnNow) return;
  // For a monster the bool is the count: 0 from a plain Start, 1 once SpawnFish has set it.
  // Otherwise 1 and 5 give one to four fish.
  const int count = isMonster ? armed : std::min(SlRandRange(minFish, maxFish), kMaxGroup);
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ENTFISHSPAWNER::SpawnOne() {
  const AnimalInfo* const row = species ? species->GetAt(animalId) : nullptr;
  ENTFISHKVT1* const fish = row ? ENTFISHKVT1::Create(this, animalId, *row, {pos, radius, height}) : nullptr;
  if (!fish) return;
  fish->scale = isMonster ? SlRandBell(1.2f, 1.5f) : SlRandBell(0.8f, 1.2f);
  fish->traits.monster = isMonster;
  // An override of practically zero length means none, and the species' own preferences stay.
  if (Vec3Length(prefOverride) >= 0.0001f) fish->traits.lurePreferences = prefOverride;
  // This must come before Start, which takes the fish's depth and water height from its position.
  // A point below the ground is raised to half a unit above it.
  if (CachedTerrain() && fish->pos.y < GroundHeight(fish->pos)) fish->pos.y = GroundHeight(fish->pos) + 0.5f;
  fish->Start();
}

int ENTFISHSPAWNER::DrawDev() {
  DrawLabel(GetName());
  for (const float side : {-0.5f, 0.5f}) DevDrawDisc(pos + VECTOR3{0, side * height, 0}, radius);
  DevDrawColumn(pos, radius, height);
  return Super::DrawDev();
}
