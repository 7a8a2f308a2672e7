// ENTKVT1GAME: the creatures that stage scripts ask for.

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"
#include "engine/scene/paths/waypoint_path.h"
#include "game/session/kvt1_game.h"
#include "game/session/stage/spawns.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/animals/branching_path.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/fish/fish.h"

namespace {

// The animals of a species stocked for its cache: a station drives two or three of one species at most, and a stage
// does not keep them past its station.
constexpr size_t kAnimalsStocked = 4;
// The dust sprays that the animals of all species share: a station drives four animals at most.
constexpr size_t kDustStocked = 4;

// Null in a world without it; nothing is spawned there.
ENTBASE* SpawnParent() { return EntFindName(gEngine.root, "Last"); }

template <class T>
T* CreateCreature(const AnimalInfo* species, std::string_view name) {
  ENTBASE* parent = SpawnParent();
  return species && parent ? EntCreate<T>(parent, name) : nullptr;
}

// Null when the spawn fails its chance or lacks anything.
template <class Path>
Path* PathFor(const PathSpawn& spawn, const AnimalInfo* species) {
  if (spawn.chance < SlRandInt(101)) return nullptr;
  Path* path = EntFind<Path>(gEngine.root, spawn.path);
  return species && SpawnParent() && path && path->GetWaypoint(spawn.waypoint) ? path : nullptr;
}

template <class Path>
ENTANIMAL1* SpawnAnimal(const ENTKVT1GAME& game, const AnimalSpawn& spawn, void (ENTANIMAL1::*setPath)(Path*, int)) {
  const AnimalInfo* species = game.tables.animals->GetAt(spawn.species);
  Path* path = PathFor<Path>(spawn, species);
  ENTANIMAL1* animal = path ? species->CreateAnimal(SpawnParent()) : nullptr;
  if (!animal) return nullptr;

  animal->SetPos(path->GetWaypoint(spawn.waypoint)->CopyPos());
  animal->SetSpeciesRow(spawn.species);
  animal->runSpeed = species->runMin + spawn.speedFactor * (species->runMax - species->runMin);
  animal->walkSpeed = species->walkMin + spawn.speedFactor * (species->walkMax - species->walkMin);
  animal->pathOffset = spawn.offset;
  animal->player = game.gameCamera;
  animal->Start();
  (animal->*setPath)(path, spawn.waypoint);
  animal->ChangeState(spawn.state);
  animal->aiTimer = spawn.stateTimer;
  return animal;
}

ENTANIMAL1* CreateAnimalOf(const AnimalInfoTable& table, int row, std::string_view name) {
  auto* animal = CreateCreature<ENTANIMAL1>(table.GetAt(row), name);
  if (!animal) return nullptr;
  animal->CopySpecies(*table.GetAt(row));
  animal->SetSpeciesRow(row);
  return animal;
}

}  // namespace

void ENTKVT1GAME::LoadAnimal(int species) {
  ENTANIMAL1::Reserve(kAnimalsStocked + 1);  // its spawns and the cache
  ENTANIMAL1* cache = CreateAnimalOf(*tables.animals, species, "AnimalCache");
  if (!cache) return;
  // So that a spawn while the stage plays reads no file and allocates no model or sound. The world's reset lets go.
  const AnimalInfo& info = *tables.animals->GetAt(species);
  CreatureBody::Stock(info.animFile, kAnimalsStocked);
  CreatureSounds::Keep(info);
  cache->Start();
  cache->ChangeState(ST_CACHE);
  if (info.makeDust) ENTANIMAL1::StockDust(SpawnParent(), kDustStocked);
}

void ENTKVT1GAME::LoadBird(int species) {
  const AnimalInfo* info = tables.animals->GetAt(species);
  auto* cache = CreateCreature<ENTBIRD1>(info, "BirdCache");
  if (!cache) return;
  cache->SetSpecies(*info);
  cache->speciesId = species;
  cache->Start();
  cache->ChangeState(BST_CACHED);
}

ENTANIMAL1* ENTKVT1GAME::SpawnAnimalOnPath(const AnimalSpawn& spawn) {
  return SpawnAnimal(*this, spawn, &ENTANIMAL1::SetPath);
}

ENTANIMAL1* ENTKVT1GAME::SpawnAnimalOnBranchingPath(const AnimalSpawn& spawn) {
  return SpawnAnimal(*this, spawn, &ENTANIMAL1::SetBranchingPath);
}

ENTANIMAL1* ENTKVT1GAME::SpawnAnimalAt(int species, VECTOR3 position, int firstState, float stateTimer) {
  ENTANIMAL1* animal = CreateAnimalOf(*tables.animals, species, "Animal");
  if (!animal) return nullptr;
  const AnimalInfo& info = *tables.animals->GetAt(species);
  animal->SetPos(position);
  animal->runSpeed = SlRandFloatRange(info.runMin, info.runMax);
  animal->walkSpeed = SlRandFloatRange(info.walkMin, info.walkMax);
  animal->player = gameCamera;
  animal->Start();
  animal->ChangeState(firstState);
  animal->aiTimer = stateTimer;
  return animal;
}

ENTBIRD1* ENTKVT1GAME::SpawnBirdOnPath(const BirdSpawn& spawn) {
  const AnimalInfo* species = tables.animals->GetAt(spawn.species);
  auto* path = PathFor<ENTWPTPATH>(spawn, species);
  ENTBIRD1* bird = path ? species->CreateBird(SpawnParent()) : nullptr;
  if (!bird) return nullptr;

  bird->SetPos(path->GetWaypoint(spawn.waypoint)->CopyPos());
  bird->speciesId = spawn.species;
  bird->ChooseSpeeds(*species);
  bird->pathOffset = spawn.offset;
  bird->SetPath(path, spawn.waypoint);
  bird->RequestState(spawn.state);
  bird->loopPath = spawn.loop;
  bird->Start();
  return bird;
}

ENTFISHKVT1* ENTKVT1GAME::SpawnFishInArea(const FishSpawn& spawn) {
  const AnimalInfo* species = tables.animals->GetAt(spawn.species);
  if (!species || !SpawnParent()) return nullptr;
  ENTFISHKVT1* fish =
      ENTFISHKVT1::Create(SpawnParent(), spawn.species, *species, {spawn.centre, spawn.radius, spawn.height});
  if (!fish) return nullptr;
  fish->SetHeading(SlRandFloat(kTwoPi));
  fish->SetIntValue(spawn.value);
  fish->Start();
  fish->ChangeState(spawn.state);
  return fish;
}

void ENTKVT1GAME::RemoveAllAnimals() {
  for (ENTANIMAL1& animal : EntInstances<ENTANIMAL1>())
    if (animal.GetState() != ST_CACHE) animal.ChangeState(ST_GONE);
}
