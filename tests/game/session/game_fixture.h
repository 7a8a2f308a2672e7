/*
 * Gives the session tests a running program joined to a test service, with the game object and the
 * local player's state at hand. Members are built in the order they are declared, so the service
 * must come before the harness that connects to it, and both before the references into the game.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "engine/entity/utility/null_entity.h"
#include "engine/platform/timer.h"
#include "game/menus/round/game_running.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/player.h"
#include "game/session/kvt1_game.h"
#include "tests/service_support/test_service.h"

// The program with a bare stage: "First", "Last", and "MainCamera" at the origin.
class GameObjectTest : public testing::Test {
 protected:
  GameObjectTest() {
    harness.Create<ENTNULL>("First");
    harness.Create<ENTNULL>("Last");
    harness.Create<ENTKVT1CAMERA>("MainCamera");
  }

  void Send(int code, const GameEventData& data = {}) { gEngine.root->GameEventPre(code, data); }
  // Items count as equipped unless told otherwise; pass 0 for one that is merely owned.
  void Own(int item, int flags = InventoryEntry::kEquipped) { game.profile.AddItem(item, 1, 0, 0, flags); }
  void ShowInGameScreen() { game.inGameScreen = &harness.Create<MENUGAMERUNNING>("Hud", gEngine.menus); }
  static float TimeScale() { return static_cast<float>(gEngine.timer->scale) / kTimerNormalScale; }

  // Waits for the requests under way, and hands their answers to the game.
  void Settle() {
    game.client.StopThreads();
    harness.Step();
  }

  // The login is settled before the list is requested, so the second request starts from a client
  // that has its answer.
  void SignIn() {
    game.client.Login("hunter", "secret");
    Settle();
    game.client.RequestPlayerList();
    Settle();
  }

  TestService service;
  Harness harness{service.Connect()};
  ENTKVT1GAME& game = *ENTKVT1GAME::Instance();
  PLAYERSTATE& round = game.LocalPlayerState();
};
