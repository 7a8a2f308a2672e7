/*
 * Runs the heads-up display of a stage and links it to the game object, the input and the pause
 * menu. Init comes first: it hands this screen to the game object and fills the references that
 * the other methods use. From then on, the setters and GameEvent change single controls, while
 * Update moves the clocks and fades and rewrites the texts that depend on the game's state. A
 * service failure takes two steps: its event only records a code, and the next Update ends the
 * stage and brings up the error screen.
 */
#include "game/menus/round/game_running.h"

#include <cmath>

#include "engine/host/scan_codes.h"
#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/key_functions.h"
#include "engine/platform/input/keyboard_mouse.h"
#include "engine/platform/sound/sound.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/hud/announce.h"
#include "engine/ui/hud/scope.h"
#include "engine/ui/hud/score.h"
#include "engine/ui/hud/timed_text.h"
#include "engine/ui/hud/timer.h"
#include "game/menus/account/network_error.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kScanC = 46;

constexpr int kPauseId = 0;
constexpr int kControlOnId = 8;
constexpr int kControlOffId = 9;
constexpr int kFreezeId = 17;

// Click ids and the game speed that each sets: 14 doubles it, 15 brings it back to normal and 16
// slows it to a tenth.
struct SpeedButton {
  int id = 0;
  float factor = 1;
};
constexpr SpeedButton kSpeedButtons[] = {{14, 2}, {15, 1}, {16, 0.1f}};

// Buttons that a layout may offer in place of keys.
struct KeyButton {
  int id = 0;
  int keyFunction = 0;
};
constexpr KeyButton kKeyButtons[] = {
    {3, GFN_VIEWTGL},      {29, GFN_RELOAD}, {30, 1114}, {31, GFN_FIRE}, {32, GFN_CHANGEWEAPON_FORWARD},
    {33, GFN_HUNTERVISION}};

// The hunter-vision loop and its switching sounds play in this group too, so the pause menu
// silences them along with the rest of it.
constexpr int kWildlifeSoundGroup = 1;
constexpr int kGroupsSilentInPause[] = {kWildlifeSoundGroup, 8};
// The highest count that still warns, by discipline index: a rifle with 10 rounds warns, one with
// 11 does not.
constexpr std::array<int, kDisciplineCount> kLowAmmo = {10, 5, 2};  // rifle, shotgun, bow
constexpr int kTopRank = 10;
constexpr float kPeepSightFadeSeconds = 0.2f;
// A full blink takes 2 * pi / 5, about 1.26 seconds.
constexpr float kBlinkRate = 5;  // radians a second
// Also radians a second: two full pulses in each.
constexpr float kPulseRate = 4 * kPi;

// From 0 to 1.
float Wave(float angle) { return (std::sin(angle) + 1) / 2; }

// Replaces the top byte of the colour and keeps the other three. The cast binds before the shift,
// so an opacity of 0.5 becomes 127 and then 0x7F000000.
void SetOpacity(CTL4BASE* control, float opacity) {
  if (control) control->color = (control->color & 0xFFFFFF) | static_cast<uint32_t>(FltSaturate(opacity) * 255) << 24;
}

}  // namespace

void MENUGAMERUNNING::AddProperties(PropertyList<MENUGAMERUNNING>& props) {
  props.Bool("drawHud", &Self::drawHud, true);
  props.Bool("drawScore", &Self::drawScore, true);
  props.Bool("drawShoot", &Self::drawShoot);
  props.Bool("drawReady", &Self::drawReady);
  props.Int("curStation", &Self::curStation);
  props.Int("maxStation", &Self::maxStation);
}

void MENUGAMERUNNING::AcquireShared() { visionLoop = DS2SAMPLE::CreateFromWav(DataFile("Sound\\fever_loop.wav")); }

int MENUGAMERUNNING::Init() {
  layoutFiles = {"Menu\\Kvt1MenuGameRunning.ini", "Menu\\Kvt1MenuGameRunningTest.ini"};
  Super::Init();
  game->inGameScreen = this;
  peepSightFade.SetSmoothTime(kPeepSightFadeSeconds);
  debugInfo.Build(*this);
  // Looks its controls up by name, so it has to follow the base Init, which is given the layout
  // names above.
  hud.Build(*this, game->currentDiscipline);
  return 0;
}

void MENUGAMERUNNING::Activate() {
  Super::Activate();
  game->ResumeGame();
  // The settings may have changed in a screen opened on top of this one, so they are applied again
  // on the way back.
  game->ApplySettings();
}

void MENUGAMERUNNING::Deactivate() {
  Super::Deactivate();
  game->ForcePause();
}

void MENUGAMERUNNING::OnDestroy() {
  // The loop plays without end, so it has to be stopped by hand.
  visionVoice.Stop();
  // Undoes the pause that Deactivate may have left behind.
  if (game) game->ResumeGame();
  pauseMenuOpen = false;
  MenuClearStack();
  Super::OnDestroy();
}

// The player number is ignored, here and in SetAmmoText: there is one display.
void MENUGAMERUNNING::SetScore(int, int score, int extraHits) {
  if (!hud.score) return;
  // They count at one rate, which the later call sets.
  hud.score->SetHitBonus(extraHits);
  hud.score->SetValue(score);
}

void MENUGAMERUNNING::SetAmmoText(int, int loaded, int carried) {
  HudWrite(hud.ammoLoaded, FixedText<16>("%i", loaded));
  HudWrite(hud.ammoCarried, FixedText<16>("/ %i", carried));
}

void MENUGAMERUNNING::SetWeaponName(std::string_view name) { SetText("TxtWeaponName", Widen(name)); }

void MENUGAMERUNNING::SetAmmoName(std::string_view name) { SetText("TxtAmmoName", Widen(name)); }

void MENUGAMERUNNING::ShowCaption(std::u16string_view text, float seconds) {
  if (hud.caption) hud.caption->ShowCaption(text, seconds);
}

void MENUGAMERUNNING::Announce(std::optional<std::u16string_view> text, std::optional<std::u16string_view> second) {
  for (const auto& line : {text, second})
    if (hud.announcer && line) hud.announcer->Announce(*line);
}

void MENUGAMERUNNING::AnnounceSecondary(std::u16string_view text) {
  if (hud.secondAnnouncer) hud.secondAnnouncer->Announce(text);
}

HUDTIMER* MENUGAMERUNNING::GetTimer() const { return hud.timer; }

void MENUGAMERUNNING::ShowStartHud() {
  // The read-outs have been hidden since Init, and KVT1_START brings them up through here.
  HudControls::Reveal(*this, game->currentDiscipline, game->practiceMode);
  if (game->profile.firstPlayHintPending) HudShow(hud.helpPanel, true);
  EntVisitAll(GetRoot(), [&](ENTBASE& entity) {
    if (entity.IsClassNamed("Kvt1Camera")) entity.SetPropBool("HeadTrackEnable", game->settings.kinectOn);
  });
}

int MENUGAMERUNNING::Update(float dt) {
  // Zero means that nothing has failed. The early return leaves the display alone once the stage
  // has been ended.
  if (failureCode != 0) {
    EndStageOnFailure();
    return kSkipChildren;
  }
  HudShow(hud.shootPrompt, drawShoot);
  blinkClock += dt;
  UpdateAmmoWarnings();
  hud.lostArrow.Update(dt);
  hud.brokenArrow.Update(dt);
  peepSightFade.Update(dt);
  // Once KVT1_BOWDRAWN has made the picture visible, it is hidden by an opacity of 0 and not by
  // its visible flag, so that it can fade both ways.
  SetOpacity(hud.peepSight, peepSightFade.current);
  // This time is not scaled, so the prompt keeps its pace when a speed button slows the game down.
  pulseClock += GameFrameTime;
  // Activate resumes the game, so a pause found while this screen is active was asked for since
  // then, for instance by kFreezeId. It brings up the pause menu, though not before the stage is
  // ready.
  if (active && game->IsPaused() && (game->gameFlags & GF_READYTOSTART)) {
    MenuPushOnRoot("MenuInGame");
    return kSkipChildren;
  }
  debugInfo.Update(*game);
  UpdateProgressTexts();
  SetOpacity(hud.prompt, Wave(pulseClock * kPulseRate));
  return kVisitChildren;
}

// Shows at most one of the four warnings, since low and empty exclude each other and the bow has
// its own pair. A shotgun with 5 shells shows lowAmmo and with 0 noAmmo; a bow with 2 arrows shows
// lowArrows.
void MENUGAMERUNNING::UpdateAmmoWarnings() {
  const int discipline = game->currentDiscipline;
  const int ammo = game->LocalPlayerState().ammo;
  const bool isEmpty = ammo < 1;
  // The index test must come before the look-up, because the discipline may be one that the table
  // does not hold.
  const bool isLow = !isEmpty && IsIndexOf(discipline, kLowAmmo) && ammo <= kLowAmmo[discipline];
  const bool isBow = discipline == kDisciplineBow;
  const auto blink = [&](CTL4BASE* warning, bool shown) {
    HudShow(warning, shown);
    // Swings between 0.5 and 1, so a warning dims but does not vanish.
    SetOpacity(warning, (Wave(kBlinkRate * blinkClock) + 1) / 2);
  };
  blink(hud.lowAmmo, isLow && !isBow);
  blink(hud.noAmmo, isEmpty && !isBow);
  blink(hud.lowArrows, isLow && isBow);
  blink(hud.noArrows, isEmpty && isBow);
}

void MENUGAMERUNNING::UpdateProgressTexts() {
  HudWrite(hud.stations, FixedText<32>("%i of %i", curStation, maxStation));
  const int discipline = game->currentDiscipline;
  const int rank = game->GetRank(discipline);
  // The top rank has no next one to count towards.
  if (rank >= kTopRank) return HudWrite(hud.experience, FixedText<24>("Rank %i", rank));
  // The next rank is given as a total: with 420 points held and 500 needed at rank 3, the text
  // reads "Rank 4 in 80xp".
  const int missing = game->GetNextRankXp(discipline) - game->GetXp(discipline);
  HudWrite(hud.experience, FixedText<40>("Rank %i in %ixp", rank + 1, missing));
}

int MENUGAMERUNNING::Draw() {
  if (!drawHud) return kSkipChildren;
  if (active) return kVisitChildren;
  // Under another screen only a chosen few controls are drawn, by hand, and skipping the children
  // keeps the rest out of the picture.
  hud.DrawUnderOtherScreen();
  return kSkipChildren;
}

int MENUGAMERUNNING::GameEvent(int code, const GameEventData&) {
  switch (code) {
    case KVT1_ADDEXPERIENCEFAILED:
    case KVT1_ADDCREDITSFAILED:
    case KVT1_SERVERERROR:
      // The screens above have yet to hear of it, and may open the error screen themselves.
      FailStage(code);
      return kSkipChildren;
    case KVT1_SHOTFIRED:
      // Changes the current value and not the target: the sight vanishes at the shot, then fades
      // back in unless KVT1_BOWRELAXED has set the target to 0.
      peepSightFade.current = 0;
      break;
    case KVT1_SHOTLOST:
      hud.lostArrow.Show();
      break;
    case KVT1_SHOTLANDED:
      hud.brokenArrow.Show();
      break;
    case KVT1_START:
      ShowStartHud();
      break;
    case KVT1_SCOPEON:
      if (hud.scope) hud.scope->FadeIn();
      break;
    case KVT1_SCOPEOFF:
      if (hud.scope) hud.scope->FadeOut();
      break;
    case KVT1_HUNTERVISIONON:
    case KVT1_HUNTERVISIONOFF:
      SetHunterVision(code == KVT1_HUNTERVISIONON);
      break;
    case KVT1_HEADLOST:
    case KVT1_HEADFOUND:
    case KVT1_HEADTRACKINGOFF:
      // Turning head tracking off also clears the message, as no head is looked for any more.
      HudShow(hud.headLost, code == KVT1_HEADLOST);
      break;
    case KVT1_ZOOMON:
    case KVT1_ZOOMOFF:
      HudShow(Find("Binoculars"), code == KVT1_ZOOMON);
      break;
    case KVT1_BOWDRAWN:
      HudShow(hud.peepSight, true);
      peepSightFade.SetTarget(1);
      break;
    case KVT1_BOWRELAXED:
      peepSightFade.SetTarget(0);
      break;
  }
  return kVisitChildren;
}

void MENUGAMERUNNING::SetHunterVision(bool on) {
  // Stopping first means that a repeated "on" restarts the loop and leaves no second voice that
  // nothing could stop.
  visionVoice.Stop();
  if (on) visionVoice = Ds2Play(kWildlifeSoundGroup, visionLoop, DS2_INFINITE);
  const char* const sound =
      on ? "Sound\\UI\\Kvt1HunterVisionActivate.wav" : "Sound\\UI\\Kvt1HunterVisionDeactivate.wav";
  Ds2PlayVoice(kWildlifeSoundGroup, DataFile(sound), DS2_VOLMAX, true);
}

void MENUGAMERUNNING::FailStage(int code) {
  // The first failure wins: a second code that comes before the next Update is dropped.
  if (failureCode == 0) failureCode = code;
}

void MENUGAMERUNNING::EndStageOnFailure() {
  // The code is handed over before the switch, so that the error screen has it from the start.
  MENUNETWORKERROR::SetCode(failureCode);
  game->EnableControl(false);
  game->EndStage();
  ReplaceWith("MenuNetworkError");
}

int MENUGAMERUNNING::OnInput(const SLINPUTEVENT& event) {
  if (event.type == GFN_TOGGLEHELP) ToggleHelp();
  if (event.type == GFN_TOGGLERANGEINFO) debugInfo.ToggleRange();
  // The toggles above go by the event's type. The tests below read its value as a scan code, which
  // holds for key-down events.
  if (event.type != SLEV_KEYDOWN) return kInputPassOn;
  if (SlCtrlIsDown() && event.value == kScanC) debugInfo.Toggle(*this);
  if (SlCtrlIsDown() && event.value == kScanSpace) game->gameFlags &= ~GF_DEBUGWAIT;
  // Posted as a click, so that the keys and a button with this id take the same way through
  // OnClick.
  if (event.value == kScanEscape || event.value == kScanPause) PostClick(kPauseId);
  return kInputPassOn;
}

void MENUGAMERUNNING::ToggleHelp() {
  if (hud.helpPanel) hud.helpPanel->ToggleFlags(EF_DRAW);
  // The exchange clears the flag and returns its old value, so the profile is saved only by a
  // toggle that finds the hint still pending.
  if (std::exchange(game->profile.firstPlayHintPending, false)) game->SaveProfile();
}

int MENUGAMERUNNING::OnClick(int id) {
  if (id == kPauseId) return OpenPauseMenu();
  if (id == kControlOnId || id == kControlOffId) game->EnableControl(id == kControlOnId);
  if (id == kFreezeId) game->PauseGame();
  for (const SpeedButton& button : kSpeedButtons) {
    if (button.id != id) continue;
    game->SetSpeedFactor(button.factor);
    game->Resume();
  }
  for (const KeyButton& button : kKeyButtons)
    if (button.id == id) SlInputPostEvent(button.keyFunction);
  return kInputPassOn;
}

int MENUGAMERUNNING::OpenPauseMenu() {
  // Until the stage is ready there is nothing to pause, and the click is passed on.
  if (!(game->gameFlags & GF_READYTOSTART)) return kInputPassOn;
  for (const int group : kGroupsSilentInPause) Ds2SetGroupVolume(group, DS2_VOLMIN);
  MenuPushOnRoot("MenuInGame");
  return kInputConsumed;
}
