#pragma once

#include <string>

#include "engine/entity/ent_ref.h"

struct SLTIMER;

// What the developer keys switch.
struct DebugSwitches {
  enum class PathDisplay { kMarkedPaths, kAllPaths, kNoPaths };

  bool treesKeepNearModel = false;
  bool showFoliageTiles = false;
  bool showHitZones = false;  // of animals, birds and fish
  bool showAnimalNames = false;
  PathDisplay pathDisplay = PathDisplay::kMarkedPaths;
};

// What the application shares with the entities. It fills the record in, and empties it when it shuts down.
struct EngineState {
  // The fixed tree, once a script has had it built.
  EntRef<ENTBASE> root;
  EntRef<ENTBASE> gameEntity;
  EntRef<ENTBASE> world;
  EntRef<ENTBASE> sceneView;  // "Scene"
  EntRef<ENTBASE> menus;      // holds the open menus
  EntRef<ENTBASE> cursor;

  // Gets every input event after the menus and the game object. Change it with GameSetKeyboardEntity.
  EntRef<ENTBASE> keyboardEntity;

  std::string dataPath;      // ends with a backslash
  SLTIMER* timer = nullptr;  // the frame timer
  DebugSwitches debug;

  // Mouse look: the cursor stays put and only its motion is reported.
  void (*setMouseLock)(bool on) = [](bool) {};
  // The program must end at once (the display is gone): what must not be lost is written. Files only; nothing is
  // drawn or played.
  void (*saveBeforeAbruptEnd)() = [] {};
};

extern EngineState gEngine;

// Tells the old one that it loses the keyboard and the new one that it gains it. Null leaves none.
void GameSetKeyboardEntity(ENTBASE* entity);
