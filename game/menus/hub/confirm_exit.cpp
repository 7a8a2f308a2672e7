/*
 * Asks whether to leave the game: No returns to the main menu, while Yes raises the game's quit
 * flag and leaves this screen open.
 */
#include "game/menus/hub/confirm_exit.h"

#include "engine/app/game.h"

namespace {

enum Answer { kYes, kNo };

}  // namespace

int MENUCONFIRMEXIT::Init() {
  layoutFiles = {"Menu\\Kvt1MenuConfirmExitGame.ini", kTopBarLayout};
  Super::Init();
  SetTitle(u"EXIT GAME");
  return 0;
}

int MENUCONFIRMEXIT::OnInput(const SLINPUTEVENT& event) {
  // The back event counts as No.
  MapActionToControl(event, SLEV_PADB_PRESS, kNo);
  return kInputPassOn;
}

int MENUCONFIRMEXIT::OnClick(int id) {
  if (id == kNo) return SwitchTo("MenuMain", kLeaveBelow);
  if (id == kYes) GAME::Instance()->quitRequested = true;
  return Super::OnClick(id);
}
