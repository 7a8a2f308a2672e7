#pragma once

#include "game/menus/game_menu_base.h"

// Says which request failed, and leads back to the sign-in.
class MENUNETWORKERROR : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUNETWORKERROR, KVT1MENUBASE, "MenuNetworkError");

 public:
  // The service's result code that the next page shows.
  static void SetCode(int failure) { code = failure; }

  int Init() override;
  int Start() override;

 private:
  static void ReleaseShared() { code = 0; }
  int OnClick(int id) override;
  // Enter stands for the one button.
  int OnInput(const SLINPUTEVENT& event) override;

  static inline int code = 0;
};
