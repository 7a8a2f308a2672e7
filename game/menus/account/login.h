#pragma once

#include "game/menus/game_menu_base.h"

// The sign-in form.
class MENULOGIN : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENULOGIN, KVT1MENUBASE, "MenuLogin");

 public:
  int Init() override;
  int OnInput(const SLINPUTEVENT& event) override;
  int GameEvent(int code, const GameEventData& data) override;

 private:
  int OnClick(int id) override;
  void LinkNeighbours();
  // Along the ring of neighbours, also out of a line that is being typed in.
  int MoveFocus(bool backwards);
  static void StopTyping(CTL4BASE* line);
  void FillForm();
  std::string TypedText(std::string_view lineName);
  void ShowStatus(std::u16string_view text, bool waiting);
  void Login();
  void StoreLogin();

  bool signingIn = false;
  std::string sentPassword;  // the line can be edited while the answer is awaited
};
