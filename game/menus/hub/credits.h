#pragma once

#include "game/menus/game_menu_base.h"

// The scrolling credits.
class MENUCREDITS : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUCREDITS, KVT1MENUBASE, "MenuCredits");

 public:
  // The options show them too.
  static std::span<const std::u16string_view> Lines();

  int Init() override;
  int OnInput(const SLINPUTEVENT& event) override;

 private:
  int OnClick(int id) override;
};
