#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/menu/menu_base.h"

class HUDTIMER;

// The screen that stays open while a stage is played: the heads-up display, which the game object's rules write to.
class MENUGAMERUNNING : public MENU3BASE {
  ENT_CLASS(MENUGAMERUNNING, MENU3BASE, "MenuGameRunning");

 public:
  void SetScore(int player, int score, int extraHits);
  void SetAmmoText(int player, int loaded, int carried);
  // The short names of the weapon and of its ammunition.
  void SetWeaponName(std::string_view name);
  void SetAmmoName(std::string_view name);
  void ShowCaption(std::u16string_view text, float seconds);
  // An empty text still takes a line.
  void Announce(std::optional<std::u16string_view> text, std::optional<std::u16string_view> second = {});
  void AnnounceSecondary(std::u16string_view text);
  // Null when the layout has none.
  HUDTIMER* GetTimer() const;
};
