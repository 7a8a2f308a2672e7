/*
 * Covers the change from the menus' world to the stage with a background, two panels that take
 * turns and a prompt to click. Update counts a few frames, then replaces the world; the
 * world-loaded event ends the loading, fades the background and brings back the cursor. A key or
 * click starts a short closing timer, and when that runs out ReleaseStage lets the stage begin and
 * removes the screen. The loading and the click may finish in either order, so ReleaseStage
 * completes whatever is still open.
 */
#include "game/menus/loading/stage_start.h"

#include <algorithm>

#include "engine/entity/event_senders.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/rumble.h"
#include "engine/platform/timer.h"
#include "engine/render/draw/quads.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/ui/menu/menu_builders.h"
#include "engine/world/view/scene_view.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kContinue = 1001;
constexpr int kLoadingFrame = 2;  // by then the panel is on the screen
constexpr uint32_t kPanelMs = 6000;
constexpr float kBackgroundFadeSeconds = 1;
constexpr float kCloseSeconds = 0.6f;
constexpr float kFadeToBlackRate = 2;

struct SportPanels {
  std::string_view intro;
  std::string_view controls;  // each weapon is worked with keys of its own
};

// A stage of no known sport has no intro, and a card of every key.
SportPanels PanelsOf(int category) {
  // The category is tested as a set of bits, and the first match wins. Skeet and trap share one
  // pair of panels.
  if (category & (kCategorySkeet | kCategoryTrap))
    return {"Menu\\Kvt1IntroPanelShotgun.dds", "Menu\\Kvt1IntroPanelControlsShotgun.dds"};
  if (category & kCategoryRifle) return {"Menu\\Kvt1IntroPanelRifle.dds", "Menu\\Kvt1IntroPanelControlsRifle.dds"};
  if (category & kCategoryArchery)
    return {"Menu\\Kvt1IntroPanelArchery.dds", "Menu\\Kvt1IntroPanelControlsArchery.dds"};
  return {{}, "Menu\\Kvt1IntroPanelControls.dds"};
}

}  // namespace

int MENULOADSCRIPT::Init() {
  Super::Init();
  nextPanelSwitch = SlTimeMs() + kPanelMs;
  CreatePanels();
  HideCursor();
  gCursorSuppressed = true;
  // Cleared here and set again by ReleaseStage, so the flag stays down while this screen waits for
  // the player.
  game->gameFlags &= ~GF_READYTOSTART;
  game->BeginBusy();
  return 0;
}

// The pictures are children of the background, so without it none are made.
void MENULOADSCRIPT::CreatePanels() {
  background = MenuCreateBackground("Menu\\Kvt1MenuBackground1.dds", this);
  if (!background) return;
  const SportPanels sport = PanelsOf(game->eventCategory);
  const std::array textures = {sport.intro, sport.controls};
  for (size_t i = 0; i < panels.size(); ++i) {
    panels[i] = CreatePicture(background, textures[i], 801, 485);
    Centre(panels[i], 52, -13);
    ShowControl(panels[i], i == shownPanel);
  }
  panels[0]->SetName("ClientArea");
  panels[1]->SetName("ControlsArea");
  clickPrompt = CreatePicture(background, "Menu\\Kvt1ClickToContinue.dds", 190, 36);
  Centre(clickPrompt, 0, 200);
  ShowControl(clickPrompt, false);
}

// Also gives the cursor back when the screen is destroyed before the loading has ended.
void MENULOADSCRIPT::OnDestroy() {
  if (game) game->EndBusy();
  gCursorSuppressed = false;
  Super::OnDestroy();
}

int MENULOADSCRIPT::Update(float dt) {
  Super::Update(dt);
  // The count is 0, 1 and 2 on the first three updates, so the world is replaced on the third. It
  // then stays at 3, which keeps this from happening twice.
  if (frameCount <= kLoadingFrame && frameCount++ == kLoadingFrame) ReplaceWorld();
  if (worldLoaded && background) {
    backgroundFade = std::max(backgroundFade - GameFrameTime, 0.0f);
    background->color = D3dColorScaleAlpha(0xFFFFFFFF, backgroundFade / kBackgroundFadeSeconds);
    background->SetVisible(backgroundFade > 0);
  }
  // A timer of 0 means that no click has come, and the first test then keeps it from being counted
  // down. Once the stage is released this screen has been removed, so its children are skipped.
  if (closeTimer <= 0 || (closeTimer -= GameFrameTime) > 0) return kVisitChildren;
  ReleaseStage();
  return kSkipChildren;
}

void MENULOADSCRIPT::ReplaceWorld() {
  SlRumbleStopAll();
  game->DestroyWorld();
  game->PlayStage();
}

void MENULOADSCRIPT::EndLoading() {
  game->LocalPlayerState().ClearRoundSummary();
  backgroundFade = kBackgroundFadeSeconds;
  worldLoaded = true;
  ShowCursor();
  gCursorSuppressed = false;
  game->EndBusy();
}

// A second click does not restart the timer. The timer is set before the fader is looked up, so
// the screen closes even where there is no fader.
void MENULOADSCRIPT::StartClosing() {
  if (closeTimer > 0) return;
  closeTimer = kCloseSeconds;
  auto* const fader = EntFind<ENTSCENEVIEW>(GetRoot(), "MasterFader");
  if (!fader) return;
  fader->fadeAlpha = 0;
  fader->fadeRate = kFadeToBlackRate;
  fader->fadeTarget = 1;
}

void MENULOADSCRIPT::ReleaseStage() {
  // One very long frame can run out the timer before the world has had its turn.
  if (frameCount <= kLoadingFrame) ReplaceWorld();
  // The player can click before the world-loaded event has arrived.
  if (!worldLoaded) EndLoading();
  game->gameFlags |= GF_READYTOSTART;
  GeSendReadyToStart();
  GeSendLoadScreenDone();
  game->ResumeGame();
  MenuRemove(this);
}

// The next switch is counted from now, so a long stall while loading causes one switch and not a
// burst of them. The index alternates between 0 and 1.
int MENULOADSCRIPT::Draw() {
  if (SlTimeMs() > nextPanelSwitch) {
    nextPanelSwitch = SlTimeMs() + kPanelMs;
    ShowControl(panels[shownPanel], false);
    shownPanel = 1 - shownPanel;
    ShowControl(panels[shownPanel]);
  }
  ShowControl(clickPrompt, worldLoaded);
  return kVisitChildren;
}

int MENULOADSCRIPT::GameEvent(int code, const GameEventData&) {
  if (code == GE_WORLDLOADED) EndLoading();
  return kVisitChildren;
}

// Keys, clicks and back are turned into a click on kContinue, and the closing starts when that
// click comes back as a control event.
int MENULOADSCRIPT::HandleInput(const SLINPUTEVENT& event) {
  if (!active) return kInputConsumed;
  if (event.type == SLEV_KEYDOWN || event.type == SLEV_MOUSE0DOWN || event.type == SL_MENUSELECT || IsBack(event))
    PostClick(kContinue);
  if (event.type == SLEV_CONTROL && event.value == kContinue && event.extra == CTLN_CLICKED) StartClosing();
  return kInputPassOn;
}
