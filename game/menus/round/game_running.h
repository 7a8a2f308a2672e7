#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/math/spring.h"
#include "engine/platform/sound/voice.h"
#include "game/menus/game_menu_base.h"
#include "game/menus/round/hud_controls.h"
#include "game/menus/round/stage_debug_info.h"

// The screen that stays open while a stage is played: the heads-up display, which the game object's rules write to.
// It opens the pause menu, and ends the stage when the service fails. The game pauses while another screen is on top.
class MENUGAMERUNNING : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUGAMERUNNING, KVT1MENUBASE, "MenuGameRunning");

 public:
  int Init() override;
  void Activate() override;
  void Deactivate() override;
  int Update(float dt) override;
  int Draw() override;
  int GameEvent(int code, const GameEventData& data) override;
  int OnInput(const SLINPUTEVENT& event) override;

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
  void ShowStartHud();
  // At the next Update, the stage ends, and this screen and all above it give way to the network-error screen.
  void FailStage(int code);

  bool drawHud = true;
  bool drawShoot = false;
  int curStation = 0;
  int maxStation = 0;

 private:
  static void AddProperties(PropertyList<MENUGAMERUNNING>& props);
  static void AcquireShared();
  static void ReleaseShared() { visionLoop = nullptr; }
  void OnDestroy() override;
  int OnClick(int id) override;

  void UpdateAmmoWarnings();
  void UpdateProgressTexts();
  void SetHunterVision(bool on);
  void ToggleHelp();
  int OpenPauseMenu();
  void EndStageOnFailure();

  static inline ResRef<DS2SAMPLE> visionLoop;

  HudControls hud;
  StageDebugInfo debugInfo;
  FLTSPRING peepSightFade;
  DS2VOICE visionVoice;
  float blinkClock = 0;   // seconds of game time
  float pulseClock = 0;   // the same, but not scaled
  int failureCode = 0;    // of a failed report that the next Update acts on
  bool drawScore = true;  // these two are stored only
  bool drawReady = false;
};
