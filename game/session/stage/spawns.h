#pragma once

#include <string_view>

#include "engine/platform/math/vector.h"

// What the game object needs to put a creature into the world. A species is a row of the animal table.

struct PathSpawn {
  int species = 0;
  std::string_view path;
  int waypoint = 0;
  int state = 0;
  VECTOR3 offset;    // from every waypoint
  int chance = 100;  // per cent
};

struct AnimalSpawn : PathSpawn {
  float stateTimer = 0;
  float speedFactor = 0.5f;  // from the species' slowest at 0 to its fastest at 1
};

struct BirdSpawn : PathSpawn {
  bool loop = false;
};

// Somewhere in an upright cylinder, in which the fish then stays.
struct FishSpawn {
  int species = 0;
  VECTOR3 centre;
  float radius = 0;
  float height = 0;
  int value = 0;
  int state = 0;
};
