/*
 * Carries a screen from its layout to its exit. Init finds the game object and loads the layouts,
 * Start begins the music and binds the header, and from then on Update turns the header while
 * HandleInput sorts events into clicks and other input. Screens leave through SwitchTo, DetourTo
 * or ReplaceWith, which pop before they push, so names needed afterwards are taken or held first.
 */
#include "game/menus/game_menu_base.h"

#include "engine/app/damaged_installation.h"
#include "engine/entity/engine_state.h"
#include "engine/entity/ent_loader.h"
#include "engine/entity/voice_paths.h"
#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/platform/files/file.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/keyboard_mouse.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/text/language.h"
#include "engine/scene/sound/music.h"
#include "engine/ui/controls/graphic_button.h"
#include "engine/ui/controls/text_box.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "game/menus/developer/quick_debug.h"
#include "game/menus/hub/menu_help.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr int kScanE = 18;

bool IsQuickDebugKey(const SLINPUTEVENT& event) {
  return event.type == SLEV_KEYDOWN && event.value == kScanE && SlCtrlIsDown();
}

void TurnTo(CTL4BASE* control, float angle) {
  if (!control) return;
  control->rotation.z = angle;
  control->Recalc();
}

}  // namespace

// Puts the state that the screens share back to its start, so that a later load does not begin
// with the pause menu marked as open.
void KVT1MENUBASE::ClassShutdown() {
  MenuHeader::ResetCycle();
  pauseMenuOpen = false;
  Super::ClassShutdown();
}

int KVT1MENUBASE::Init() {
  Super::Init();
  // Screens go on to use the game object whether or not they have a place in the tree.
  game = EntCast<ENTKVT1GAME>(gEngine.gameEntity.Get());
  if (!Parent()) return 1;
  // The engine may hold no game object at this point, in which case the tree is searched for one
  // from its root.
  if (!game) game = EntFind<ENTKVT1GAME>(GetRoot());
  SetName(GetClassName());
  LoadLayouts();
  return 0;
}

// A screen without all of its controls may offer no way on.
void KVT1MENUBASE::LoadLayouts() {
  // Problems are gathered over all files, so the call at the end gets them together and not just
  // the first. Unused places in the array are empty and are skipped: two names in layoutFiles
  // leave two such places.
  std::vector<std::string> problems;
  for (const std::string_view file : layoutFiles) {
    std::string problem;
    if (!file.empty()) EntLoadLayoutFile(DataFile(file), GetRoot(), this, &problem);
    if (!problem.empty()) problems.push_back(std::move(problem));
  }
  EndForDamagedInstallation(problems);
}

int KVT1MENUBASE::Start() {
  if (!musicFile.empty()) EntMusicPlay(GetRoot(), DataFile(musicFile));
  header.Bind(GetRoot());
  if (game) SetDisciplineGraphic(game->currentDiscipline);
  // So that a button under the resting pointer lights up.
  SlInputPostEvent(SLEV_MOUSEPOS, SLINPUTEVENT::FromFloat(Ctl4PointerX), SLINPUTEVENT::FromFloat(Ctl4PointerY));
  return 1;
}

void KVT1MENUBASE::RefreshHeader() {
  if (game) header.Refresh(*game);
}

void KVT1MENUBASE::Activate() {
  RefreshHeader();
  Super::Activate();
}

int KVT1MENUBASE::Update(float) {
  // Stacked screens share one header, which must not turn twice as fast.
  if (game && active) header.Cycle(*game, GameFrameTime);
  return kVisitChildren;
}

// Input

int KVT1MENUBASE::HandleInput(const SLINPUTEVENT& event) {
  // An inactive screen takes no events, and its controls are not offered them either.
  if (!active) return kInputSkipChildren;
  // A second debug screen would find its controls taken, and could not be closed.
  if (IsQuickDebugKey(event) && !EntFindClass(GetRoot(), MENUQUICKDEBUG::StaticClassName())) {
    // The key ends here for this screen: neither OnClick nor OnInput sees it.
    MenuPushOnRoot(MENUQUICKDEBUG::StaticClassName());
    return kInputPassOn;
  }
  return event.type == SLEV_CONTROL && event.extra == CTLN_CLICKED ? OnClick(event.value) : OnInput(event);
}

int KVT1MENUBASE::OnClick(int id) {
  switch (id) {
    case C_BUYPREMIUM:
      WsOpenBuyPremiumPage();
      return kInputConsumed;
    case C_CONVERT:
      return DetourTo("MenuConvert");
    case C_MENUHELP:
      MENUMENUHELP::topic = helpTopic;
      MenuPushOnRoot("MenuMenuHelp");
      return kInputConsumed;
  }
  return kInputPassOn;
}

// The click is queued and comes back through HandleInput, so a key takes the same path as the
// button it stands for.
void KVT1MENUBASE::PostClick(int id) { SlInputPostEvent(SLEV_CONTROL, id, CTLN_CLICKED); }

// Leaving

int KVT1MENUBASE::SwitchTo(std::string_view className, Below below, int argument) {
  const std::string next(className);  // the name may be a member of the screen that goes
  MenuPop(below == kActivateBelow);
  MenuPushArgOnRoot(next, argument);
  return 0;
}

int KVT1MENUBASE::DetourTo(std::string_view className) {
  // Asked before the pop, after which this screen may no longer exist.
  const char* const ownClass = GetClassName();
  MenuPop(true);
  if (MENU3BASE* const next = MenuPushOnRoot(className)) next->SetReturnMenu(ownClass);
  return 0;
}

int KVT1MENUBASE::ReplaceWith(std::string_view className) {
  // The pin holds this screen through the pops, its own included, since className may point into
  // it. The loop closes the upper screens without activating what lies beneath them, and SwitchTo
  // then pops this one.
  const EntPin pin(*this);
  while (MenuTop() && MenuTop() != this) MenuPop(false);
  return SwitchTo(className);
}

// Controls

CTL4BASE* KVT1MENUBASE::InitControl(std::string_view name, std::u16string_view caption, int id) {
  CTL4BASE* const control = Find(name);
  if (control) control->id = id;
  SetText(control, caption);
  return control;
}

void KVT1MENUBASE::SetText(CTL4BASE* control, std::u16string_view text) {
  // A text box takes its text through ShowText. Other controls have a caption and are recalculated
  // after it changes.
  if (auto* const box = EntCast<CTL4STATICTEXTBOX>(control)) return box->ShowText(text);
  if (!control) return;
  control->SetCaption(text);
  control->Recalc();
}

void KVT1MENUBASE::SetNumber(std::string_view name, int number) { SetText(name, FormatGroupedNumber(number)); }

void KVT1MENUBASE::SetPicture(CTL4STATICGRAPHIC* graphic, std::string_view texture) {
  if (!graphic) return;
  graphic->SetTextureName(texture);
  graphic->Start();
}

void KVT1MENUBASE::ShowControl(CTL4BASE* control, bool shown) {
  if (!control) return;
  if (auto* const button = EntCast<CTL4GRAPHICBUTTON>(control); button && shown) button->initState = true;
  control->SetVisible(shown);
  SetControlEnabled(control, shown);
}

void KVT1MENUBASE::ShowControls(std::initializer_list<std::string_view> names, bool shown) {
  for (const std::string_view name : names) ShowControl(name, shown);
}

void KVT1MENUBASE::HideIds(std::initializer_list<int> ids) {
  for (const int id : ids) CtlHideById(this, id);
}

void KVT1MENUBASE::SetControlEnabled(CTL4BASE* control, bool enabled) {
  // Enable and Disable are called on a change of state alone, so asking for the same state again
  // does nothing.
  if (control && control->enabled != enabled) enabled ? control->Enable() : control->Disable();
}

// Flags, sizing and source rectangle are set before SetPicture, because that also starts the
// picture. Without a parent nothing is created and the answer is null.
CTL4STATICGRAPHIC* KVT1MENUBASE::CreatePicture(ENTBASE* parent, std::string_view texture, int right, int bottom) {
  auto* const picture = parent ? EntCreate<CTL4STATICGRAPHIC>(parent) : nullptr;
  if (!picture) return nullptr;
  picture->SetFlags(EF_PARENTRELATIVE);
  picture->pixelSizing = true;
  picture->pxlUV = {0, 0, right, bottom};
  SetPicture(picture, texture);
  return picture;
}

void KVT1MENUBASE::Centre(CTL4BASE* control, float x, float y) {
  if (!control) return;
  control->hAlign = HAL_CENTER;
  control->vAlign = VAL_CENTER;
  control->hAnchor = HAN_CENTER;
  control->vAnchor = VAN_CENTER;
  control->SetScreenPos(x, y);
  control->Recalc();
}

void KVT1MENUBASE::TurnStarbursts(float radiansPerSecond) {
  // The step follows the frame time, so the speed does not depend on the frame rate: at 0.25
  // radians per second, a frame of 0.02 seconds adds 0.005. The second picture gets the same angle
  // negated.
  starburstAngle += GameFrameTime * radiansPerSecond;
  TurnTo(Find("GfxStarburst1"), starburstAngle);
  TurnTo(Find("GfxStarburst2"), -starburstAngle);
}

// Cursor, sound and script

void KVT1MENUBASE::ShowCursor() { gCursorImage = kCursorArrow; }
void KVT1MENUBASE::HideCursor() { gCursorImage = kCursorHidden; }

void KVT1MENUBASE::PlayMenuSong() { EntMusicPlay(GetRoot(), DataFile(GameVoicePath(MUSIC_MENU))); }

void KVT1MENUBASE::PlayReleaseSound() {
  // Loaded at the first call and kept by this screen for the later ones.
  if (!releaseSound) releaseSound = DS2SAMPLE::CreateFromWav(DataFile("Sound\\MenuRelease.wav"));
  Ds2Play(kInterfaceSoundGroup, releaseSound);
}

// True means that the file was found and run, not that it succeeded: a failure is left in
// scriptProblem. An empty script name gives false and no problem, a missing file gives false and a
// problem.
bool KVT1MENUBASE::LoadScript() {
  scriptProblem.clear();
  const std::string path = DataFile(scriptFile);
  if (scriptFile.empty()) return false;
  if (!SlFileExists(path)) {
    scriptProblem = host::NamedReadProblem(path);
    return false;
  }
  menuScript.Reset(LbNewScript());
  // The handler writes to this screen, so it is set before the run and taken off after it. The
  // script is tested again because it may be gone by then.
  menuScript->onFailure = [this](std::string_view message) { scriptProblem = message; };
  menuScript->RunFile(path);
  if (menuScript) menuScript->onFailure = nullptr;
  return true;
}

bool KVT1MENUBASE::ScriptStart() {
  if (!menuScript) return false;
  // When the call fails, a problem already recorded by LoadScript is kept, being the earlier
  // cause. Otherwise the reason is the script's own error or the lack of a Start function.
  if (menuScript->CallGlobal("Start", this) || !scriptProblem.empty()) return true;
  const bool defined = menuScript->HasFunction("Start");
  scriptProblem =
      defined ? menuScript->WholeError() : host::ResolvePath(DataFile(scriptFile)) + ": it has no function Start";
  return true;
}
