#pragma once

#include "engine/entity/ent_typical.h"

// Fills an upright cylinder of water with fish of one species, as its children.
class ENTFISHSPAWNER : public ENTTYPICAL {
  ENT_CLASS(ENTFISHSPAWNER, ENTTYPICAL, "FishSpawner");

 public:
  int Init() override;
  // With "spawnNow" it spawns its group, but never a monster that was not asked for.
  int Start() override;
  int Recalc() override;
  int DrawDev() override;

  // Once, until "spawnNow" is cleared again.
  void SpawnFish();
  // They spin for a while, and fade.
  void RemoveFish();

 private:
  static void RegisterProperties(PropertyList<ENTFISHSPAWNER>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  void OnDestroy() override;
  void SpawnGroup();
  void SpawnOne();

  float radius = 1;
  float height = 5;
  int minFish = 1, maxFish = 5;  // the upper end is left out
  int animalId = 29;
  bool isMonster = false;  // one large fish in place of the group
  bool spawnNow = false;
  bool armed = false;
  VECTOR3 prefOverride;
  bool enabled = true;  // these two are stored only
  int initState = 0;
};
