#pragma once

#include "game/menus/game_menu_base.h"

// Replaces the world with that of the chosen stage behind a panel about the sport, and lets the stage start when the
// player is ready.
class MENULOADSCRIPT : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENULOADSCRIPT, KVT1MENUBASE, "MenuLoadScript");

 public:
  int Init() override;
  int Update(float dt) override;
  int Draw() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  int GameEvent(int code, const GameEventData& data) override;

 private:
  void OnDestroy() override;
  void CreatePanels();
  void ReplaceWorld();
  void EndLoading();
  void StartClosing();
  void ReleaseStage();

  int frameCount = 0;  // it stops once the world has been replaced
  bool worldLoaded = false;
  size_t shownPanel = 0;
  uint64_t nextPanelSwitch = 0;  // of SlTimeMs
  float backgroundFade = 0;      // seconds left
  float closeTimer = 0;          // seconds left; 0 until the player clicks
  EntRef<CTL4STATICGRAPHIC> background;
  std::array<EntRef<CTL4STATICGRAPHIC>, 2> panels;  // the sport, and the controls
  EntRef<CTL4STATICGRAPHIC> clickPrompt;
};
