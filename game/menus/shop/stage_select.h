#pragma once

#include "game/menus/shop/shop_menu.h"

struct StageInfo;

// The stages of the chosen sport, with the player's top score in each. The push argument is the guid of a stage to open
// on and show as a special offer.
class MENUSTAGESELECT : public KVT1SHOPMENU {
  KVT1_MENU_CLASS(MENUSTAGESELECT, KVT1SHOPMENU, "MenuStageSelect");

 public:
  int Init() override;
  int GameEvent(int code, const GameEventData& data) override;

 private:
  static void ReleaseShared() { returnCard = kNoCard; }

  int FirstCard();
  const StageInfo& StageOf(const Ware& ware) const;
  int OnClick(int id) override;
  void ShowDetail(const Ware& ware) override;
  int Select(const Ware& ware) override;
  void RememberCard() override { returnCard = CurrentCard(); }
  void AskTopScore();
  int OpenLeaderboard();

  static inline int returnCard = kNoCard;

  int askedCard = kNoCard;  // whose top score is on its way
  ResRef<DS2SAMPLE> warningSound;
};
