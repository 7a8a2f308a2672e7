#pragma once

#include "game/menus/game_menu_base.h"

// Fetches the player, the bank, the experience and the inventory after a sign-in, and says how far it has come.
class MENUSERVERSYNCH : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUSERVERSYNCH, KVT1MENUBASE, "MenuServerSynch");

 public:
  int Init() override;
  int Update(float dt) override;
  int GameEvent(int code, const GameEventData& data) override;

 private:
  enum class State { kRunning, kSucceeded, kFailed };

  void ShowStep(int code);
  void TakeNextStep(int code);
  void Succeed();

  State state = State::kRunning;
  bool inventoryRequested = false;
  float failureTimer = 3;  // seconds for which a failure is shown
};
