#pragma once

#include <string>

#include "game/menus/card_menu.h"

// The ten best scores of a stage and the player's own best, which it asks the service for when it starts.
class KVT1LEADERBOARDMENU : public KVT1CARDMENU {
  ENT_BASE_CLASS(KVT1LEADERBOARDMENU, KVT1CARDMENU);

 public:
  int Start() override;
  int GameEvent(int code, const GameEventData& data) override;

 protected:
  struct Event {
    std::string cardTexture;
    int id;
  };

  // The whole of Init, after the layouts are named.
  void InitFor(const Event& event);
  void OnCardChosen() override { PostClick(C_CHOSEN); }

 private:
  void SetRow(int place, std::u16string_view name);
  void ShowScores();

  int eventId = 0;
  bool received = false;
};

// Opened from the stage selection, with a card for each period. All of them show the same rows.
class MENULEADERBOARD : public KVT1LEADERBOARDMENU {
  KVT1_MENU_CLASS(MENULEADERBOARD, KVT1LEADERBOARDMENU, "MenuLeaderboard");

 public:
  static void SetCardTexture(std::string_view texture) { event.cardTexture = texture; }
  static void SetEventId(int id) { event.id = id; }

  int Init() override;

 private:
  static void ReleaseShared();
  int OnClick(int id) override;
  void OnCardChanged() override { period = CurrentCard(); }

  static inline Event event{};
  static inline int period = 0;
};

// Follows the totals of a round, and shows its score too.
class MENUROUNDOVERLEADERBOARD : public KVT1LEADERBOARDMENU {
  KVT1_MENU_CLASS(MENUROUNDOVERLEADERBOARD, KVT1LEADERBOARDMENU, "MenuRoundOverLeaderboard");

 public:
  static void SetCardTexture(std::string_view texture) { event.cardTexture = texture; }
  static void SetEventId(int id) { event.id = id; }

  int Init() override;
  int Start() override;

 private:
  static void ReleaseShared() { event = {}; }
  int OnClick(int id) override;

  static inline Event event{};
};
