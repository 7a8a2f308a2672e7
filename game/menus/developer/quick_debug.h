#pragma once

#include "game/menus/game_menu_base.h"

// Changes the profile's experience and ranks, for developers. Ctrl+E opens it over any screen.
class MENUQUICKDEBUG : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUQUICKDEBUG, KVT1MENUBASE, "MenuQuickDebug");

 public:
  // The name that the other screens open it by.
  static std::string_view StaticClassName() { return classDesc.name; }

  int Init() override;
  int Start() override;

 private:
  int OnClick(int id) override;
  void Refresh();
};
