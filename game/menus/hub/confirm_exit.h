/*
 * Declares the exit question, which differs from other screens in its input while inactive.
 */
#pragma once

#include "game/menus/game_menu_base.h"

// Asks before the program ends.
class MENUCONFIRMEXIT : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUCONFIRMEXIT, KVT1MENUBASE, "MenuConfirmExit");

 public:
  int Init() override;
  // Inactive, it consumes the event, where the base would just skip its children.
  int HandleInput(const SLINPUTEVENT& event) override { return active ? Super::HandleInput(event) : kInputConsumed; }
  int OnInput(const SLINPUTEVENT& event) override;

 private:
  int OnClick(int id) override;
};
