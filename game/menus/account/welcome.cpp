/*
 * Shows the welcome picture once per profile and records that; where the record exists, Init hides
 * the screen and the first Update moves on.
 */
#include "game/menus/account/welcome.h"

#include "game/session/kvt1_game.h"

namespace {

constexpr int kContinue = 0;

}  // namespace

int KVT1MENUMESSAGEOFDAY::Init() {
  layoutFiles = {"Menu\\Kvt1MenuMessageDay.ini"};
  Super::Init();
  // Read before the flag is set below, or a new profile would be sent on at once too.
  leaving = game->profile.welcomeShown;
  if (leaving) {
    Hide();
  } else {
    SetPicture("GfxCardMessage", "Menu\\Kvt1PanelWelcome.dds");
    game->profile.welcomeShown = true;
    game->SaveProfile();
  }
  ShowCursor();
  PlayMenuSong();
  return 0;
}

int KVT1MENUMESSAGEOFDAY::Update(float dt) { return leaving ? ReplaceWith("MenuMain") : Super::Update(dt); }

int KVT1MENUMESSAGEOFDAY::OnClick(int id) { return id == kContinue ? SwitchTo("MenuMain") : kInputPassOn; }

int KVT1MENUMESSAGEOFDAY::OnInput(const SLINPUTEVENT& event) {
  if (event.type == SL_MENUSELECT) PostClick(kContinue);
  return kInputPassOn;
}
