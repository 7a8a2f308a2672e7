// The functions of "EntGame" that make and remove wildlife.

#include "engine/entity/engine_state.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/script/script_library.h"
#include "game/session/kvt1_game.h"
#include "game/session/script/game_libraries.h"
#include "game/session/stage/spawns.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/fish/fish.h"
#include "game/wildlife/fish/fish_spawner.h"

namespace {

using Call = ScriptCall;
using Text = std::string_view;

// The inner braces hold what animals and birds alike take for a path, the outer ones what only
// animals take. Offset, chance and speed factor are not given here, so the defaults of AnimalSpawn
// apply.
ENTBASE* SpawnAnimal2(Call& call, int species, Text path, int waypoint, int state, float stateTimer) {
  return GameOf(call).SpawnAnimalOnPath({{species, path, waypoint, state}, stateTimer});
}

ENTBASE* SpawnAnimal(Call& call, int species, Text path) { return SpawnAnimal2(call, species, path, 0, ST_WPT_RUN, 0); }

// The template argument picks the game method, so the plain and the branching path share one body.
// A script gives the offset in x and z only; its y stays 0.
template <ENTANIMAL1* (ENTKVT1GAME::*spawn)(const AnimalSpawn&)>
ENTBASE* SpawnAnimalOn(Call& call, int species, Text path, int waypoint, int state, float stateTimer, float offsetX,
                       float offsetZ, float speedFactor, int chance) {
  return (GameOf(call).*
          spawn)({{species, path, waypoint, state, {offsetX, 0, offsetZ}, chance}, stateTimer, speedFactor});
}

ENTBASE* SpawnAnimalPos(Call& call, int species, VECTOR3 position, int state, float stateTimer) {
  return GameOf(call).SpawnAnimalAt(species, position, state, stateTimer);
}

// Both script functions take the loop flag, but it counts only where mayLoop is true:
// SpawnBirdOnPath drops it. The unused int must stay, as it keeps chance and loop at their places
// in the script's argument list.
template <bool mayLoop>
ENTBASE* SpawnBird(Call& call, int species, Text path, int waypoint, VECTOR3 offset, int /*unused*/, int chance,
                   bool loop) {
  return GameOf(call).SpawnBirdOnPath({{species, path, waypoint, BST_PATHFLAP, offset, chance}, mayLoop && loop});
}

ENTBASE* SpawnFishInArea(Call& call, int species, VECTOR3 centre, float radius, float height, int value, int state) {
  return GameOf(call).SpawnFishInArea({species, centre, radius, height, value, state});
}

template <void (ENTFISHSPAWNER::*operation)()>
void AskSpawner(Call& call, Text name) {
  // Without text as argument 1, or without a spawner of that name in the tree, the call does
  // nothing.
  auto* spawner = call.IsText(1) ? EntFind<ENTFISHSPAWNER>(gEngine.root, name) : nullptr;
  if (spawner) (spawner->*operation)();
}

// Scripts put alpha first.
template <VECTOR4 ENTANIMAL1::Shared::*color>
void SetDustColor(float alpha, VECTOR3 rgb) {
  // The colour lies in one static object, so it holds for all animals at once. Alpha moves to the
  // end: 0.5 and {1, 0.8, 0.6} are stored as {1, 0.8, 0.6, 0.5}.
  ENTANIMAL1::shared.*color = {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace

// The names on the left are what scripts call, so they must not change with the C++ names.
// SpawnAnimalOnPath and SpawnAnimalStaggerCtl lead to the same function.
void LbRegisterSpawnFunctions() {
  // clang-format off
  LbRegisterLibrary("EntGame", {
      {"LoadAnimal", [](Call& call, int species) { GameOf(call).LoadAnimal(species); }},
      {"SpawnAnimal", SpawnAnimal},
      {"SpawnAnimal2", SpawnAnimal2},
      {"SpawnAnimalOnPath", SpawnAnimalOn<&ENTKVT1GAME::SpawnAnimalOnPath>},
      {"SpawnAnimalStaggerCtl", SpawnAnimalOn<&ENTKVT1GAME::SpawnAnimalOnPath>},
      {"SpawnAnimalOnBPath", SpawnAnimalOn<&ENTKVT1GAME::SpawnAnimalOnBranchingPath>},
      {"SpawnAnimalPos", SpawnAnimalPos},
      {"DestroyAllAnimals", [](Call& call) { GameOf(call).RemoveAllAnimals(); }},
      {"SetGlobalDustColorInitial", SetDustColor<&ENTANIMAL1::Shared::dustColorInitial>},
      {"SetGlobalDustColorFinal", SetDustColor<&ENTANIMAL1::Shared::dustColorFinal>},
      {"LoadBird", [](Call& call, int species) { GameOf(call).LoadBird(species); }},
      {"SpawnBirdOnPath", SpawnBird<false>},
      {"SpawnBirdOnPathLoop", SpawnBird<true>},
      {"SpawnFishInArea", SpawnFishInArea},
      {"SpawnFishFromSpawner", AskSpawner<&ENTFISHSPAWNER::SpawnFish>},
      {"RemoveFishFromSpawner", AskSpawner<&ENTFISHSPAWNER::RemoveFish>},
  });
  // clang-format on
}
