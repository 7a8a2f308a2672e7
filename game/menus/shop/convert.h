#pragma once

#include "game/menus/game_menu_base.h"

// Turns Zelcoins into Glintcoins. It shows the balances as they would be afterwards.
class MENUCONVERT : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUCONVERT, KVT1MENUBASE, "MenuConvert");

 public:
  int Init() override;
  int GameEvent(int code, const GameEventData& data) override;

 private:
  int OnClick(int id) override;
  void TakeBalances();
  bool CanStep(int change) const;
  void Step(int change);
  void Convert();
  void Finish(std::u16string_view status);
  void Refresh();

  int zelcoins = 0;  // the balances before the conversion
  int glintcoins = 0;
  int taken = 0;  // Zelcoins
  bool pending = false;
  bool debited = false;  // the first half of the pending request is done
  ResRef<DS2SAMPLE> successSound, clickSound;
};
