#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/math/spring.h"
#include "engine/platform/sound/sample.h"
#include "game/wildlife/birds/bird_states.h"

class ENTWPTPATH;
struct AnimalInfo;

// A bird to hunt. It stands, walks, swims, takes off, flies freely or along a path, and falls when it is shot. It never
// removes itself. Its creator sets the public members, requests a state and starts it.
class ENTBIRD1 : public ENTTYPICAL {
  ENT_CLASS(ENTBIRD1, ENTTYPICAL, "Bird1");

 public:
  // The model, the sounds and the health.
  void SetSpecies(const AnimalInfo& species);
  // The speeds of walking, running and flight, at random within the species' ranges.
  void ChooseSpeeds(const AnimalInfo& species);

  // Gives the health that is left. The bird notices its death in its next update.
  int TakeDamage(int points);
  int GetState() const { return state; }
  // Both ignore a number that is no state.
  void ChangeState(int newState);
  void RequestState(int newState);
  // Puts the bird at that waypoint, bound for the next. Set pathOffset first.
  void SetPath(ENTWPTPATH* newPath, int index);

  int type = -1;
  int speciesId = -1;
  int health = 100;
  int maxHealth = 100;
  int hitZoneIndex = -1;  // the vital zone that the last ray met
  bool invincible = false;
  bool canBeMortWounded = false;
  bool allowVitalShots = true;
  bool male = false;
  bool rare = false;
  bool swimming = false;
  float speedWalk = 0;
  float speedRun = 0;
  float flushSpeed = 0;    // of all flight
  float heightOffset = 0;  // above the ground that it stands on
  VECTOR3 pathOffset;      // added to every waypoint
  bool loopPath = false;
};
