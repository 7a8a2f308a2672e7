#pragma once

#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "tests/harness/harness.h"
#include "tests/support/near.h"

// The whole program with an empty world, on the null device.
class SceneTest : public testing::Test {
 protected:
  explicit SceneTest(HarnessOptions options = {}) : game(std::move(options)) {}

  // Loads and starts a world file of that text.
  void LoadWorld(std::string_view text) {
    game.WriteFile("TestWorld.ini", text);
    game.Lua("Game.LoadEntitiesIni('TestWorld.ini')");
  }

  Harness game;
};
