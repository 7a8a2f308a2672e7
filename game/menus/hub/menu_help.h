#pragma once

#include "game/menus/game_menu_base.h"

// A page of help, on top of the screen that it explains.
class MENUMENUHELP : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUMENUHELP, KVT1MENUBASE, "MenuMenuHelp");

 public:
  int Init() override;
  int OnInput(const SLINPUTEVENT& event) override;

  static inline HelpTopic topic = kHelpMainMenu;  // of the next page

 private:
  static void ReleaseShared() { topic = kHelpMainMenu; }
  int OnClick(int id) override;
};
