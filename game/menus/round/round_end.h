#pragma once

#include "game/menus/game_menu_base.h"

// The screens from the last shot back to the main menu, in their order. The leaderboard comes before the saving screen.

// Waits a little, fades to black and ends the stage. It must lie directly on the in-game screen, which it closes too.
class MENUPOSTSTAGE : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUPOSTSTAGE, KVT1MENUBASE, "MenuPostStage");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

 private:
  float secondsLeft = 3;
  bool fading = false;
};

// The totals of the round. Any key goes on.
class MENUROUNDOVER : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUROUNDOVER, KVT1MENUBASE, "MenuRoundOver");

 public:
  int Init() override;
  int OnInput(const SLINPUTEVENT& event) override;

 private:
  int OnClick(int id) override;
  void ShowTotals();
};

// Waits until the service has answered the round's reports.
class MENUSAVING : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUSAVING, KVT1MENUBASE, "MenuSaving");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

 private:
  static void AddProperties(PropertyList<MENUSAVING>& props);
  void OnDestroy() override;
  void TurnDots();
  int Leave();

  float secondsLeft = 3;
  int updates = 0;
  size_t dots = 0;
  float dotSeconds = 0;
};

// Celebrates a new rank, in place of the music.
class MENURANKUP : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENURANKUP, KVT1MENUBASE, "MenuRankUp");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

 private:
  static void AcquireShared();
  static void ReleaseShared() { fanfare = nullptr; }
  int OnClick(int id) override;

  static inline ResRef<DS2SAMPLE> fanfare;
  float musicVolume = 0.5f;
};
