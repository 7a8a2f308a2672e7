#pragma once

#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "game/menus/round/game_running.h"
#include "game/menus/round/leaderboard.h"
#include "tests/game/menus/menu_driver.h"

// A signed-in player, and a round without a stage script: the test plays the script's part.
class RoundFixture : public testing::Test {
 protected:
  RoundFixture() {
    game.Unseen([&] { game.SignIn(); });
  }

  // Chooses the discipline's first stage, as the menus would.
  void ChooseStage(int discipline) {
    constexpr int kCategories[] = {kCategoryRifle, kCategorySkeet, kCategoryArchery};
    session.currentDiscipline = discipline;
    session.eventCategory = kCategories[discipline];
    const auto stages = session.tables.stages->Records();
    session.selectedStage = &*std::ranges::find(stages, session.eventCategory, &StageInfo::eventCategory);
    const WeaponInfo* const weapon = session.GetEquippedWeaponInfo(session.GetEquippedWeaponItem()->type);
    session.selectedAmmoItem = session.GetEquippedItem(weapon->ammoType, -1)->id;
    MENULEADERBOARD::SetEventId(session.selectedStage->guid);
    MENUROUNDOVERLEADERBOARD::SetEventId(session.selectedStage->guid);
    MENULEADERBOARD::SetCardTexture(session.selectedStage->previewFile);
    MENUROUNDOVERLEADERBOARD::SetCardTexture(session.selectedStage->previewFile);
  }

  void StartRound(int discipline) {
    ChooseStage(discipline);
    session.PrepareStage();
    round.ClearRoundSummary();
    round.ammo = 30;
    session.gameFlags = GF_READYTOSTART;
    game.Open("MenuGameRunning");
    Broadcast(KVT1_READYTOSTART);
    Broadcast(KVT1_START);
    game.Step();
  }

  // Pictures want the world behind the menus, whose camera is another "MainCamera". Tests that place their own take
  // it away.
  void TakeTheWorldAway() {
    session.DestroyWorld();
    game.Step();
  }

  static void Broadcast(int code, const GameEventData& data = {}) { gEngine.root->GameEventPre(code, data); }
  MENUGAMERUNNING& Hud() const { return game.Find<MENUGAMERUNNING>("MenuGameRunning"); }

  TestService service;
  MenuDriver game{service};
  ENTKVT1GAME& session = game.Session();
  PLAYERSTATE& round = session.LocalPlayerState();
};
