/*
 * Runs a script that describes a logo and the screen to follow, then plays the logo through
 * fade-in, hold and fade-out. Start runs the script first, since the pictures and the first phase
 * depend on the values it sets. Update counts each phase down and, when the last is done, calls
 * Finish, which a key or click can also reach early. Finish opens the next screen, or ends the
 * program's run with a reason if the card leads nowhere.
 */
#include "game/menus/loading/title_card.h"

#include <algorithm>

#include "engine/app/damaged_installation.h"
#include "engine/entity/script/script_manager.h"
#include "engine/host/paths.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/system.h"
#include "engine/render/draw/quads.h"

namespace {

constexpr size_t kPathSize = 260;
constexpr int kLogoEnd = 511;
constexpr int C_STATIC = -1;

constexpr std::array kSkipEvents = {SLEV_KEYDOWN,    SLEV_MOUSE0DOWN,     SLEV_MOUSE1DOWN,
                                    SLEV_MOUSE2DOWN, SLEV_PADSTART_PRESS, SL_MENUSELECT};

}  // namespace

void MZT2MENUTITLECARD::AddProperties(PropertyList<MZT2MENUTITLECARD>& props) {
  props.Float("fadeInDuration", &Self::fadeInDuration, 1);
  props.Float("holdDuration", &Self::holdDuration, 4);
  props.Float("fadeOutDuration", &Self::fadeOutDuration, 1);
  // Despite its name, this property fills returnMenu, the class that LeadsOn checks and Finish
  // creates.
  props.String("nextClass", &Self::returnMenu, kMaxClassNameLength + 1);
  props.String("nextMenuScript", &Self::nextMenuScript, kPathSize);
  props.String("scriptFile", &Self::scriptFile, kPathSize);
  props.String("textureFile", &Self::textureFile, kPathSize);
  props.PackedColor("backgroundColor", &Self::backgroundColor);
  props.Float("width", &Self::width, 1);
  props.Float("height", &Self::height, 1);
  props.Float("u", &Self::u, 1);
  props.Float("v", &Self::v, 1);
}

int MZT2MENUTITLECARD::Init() {
  // Defined before Start runs the script, so that the script can use the name.
  ScriptManager::Instance().SetGlobalNumber(C_STATIC, "C_STATIC");
  return Super::Init();
}

int MZT2MENUTITLECARD::Start() {
  RunScript();
  Super::Start();
  CreatePictures();
  SetName("PublisherSplash");
  HideCursor();
  // A card without a fade-in begins with the hold, which also keeps ShowLogo from dividing by a
  // zero duration.
  Enter(fadeInDuration > 0 ? Phase::kFadeIn : Phase::kHold);
  ShowLogo();
  return 1;
}

// Pushing starts a card once before its script is given: only a card with a script can be judged. Whoever started it
// may still name the next screen, so a card whose script ran is judged when it is to open that screen (and the start's
// own card once the start has ended).
void MZT2MENUTITLECARD::RunScript() {
  // Remembered so that DeadEnd can tell a script that ran from one that was assigned after the
  // last Start.
  startedScript = scriptFile;
  LoadScript();
  ScriptStart();
  if (scriptFile.empty() || ScriptProblem().empty()) return;
  // A script error ends the game only if there is no screen to go on to. Otherwise it is reported
  // and the card plays on.
  if (!LeadsOn()) return EndForDamagedInstallation({DeadEnd()});
  SlMessageBox(ScriptProblem(), "LuaScript Runtime Error");
}

// The name must belong to a registered class that derives from MENU3BASE, because Finish casts the
// new entity to that type.
bool MZT2MENUTITLECARD::LeadsOn() const {
  const ENTCLASSNODE* const next = EntFindClassNode(returnMenu);
  return next && next->callback.desc.IsKindOf(MENU3BASE::classDesc);
}

// An empty result means that the card leads on. The causes are tested in order, so a script error
// is reported before the missing screen that may result from it.
std::string MZT2MENUTITLECARD::DeadEnd() const {
  if (LeadsOn()) return {};
  if (!ScriptProblem().empty()) return ScriptProblem();
  if (scriptFile.empty()) return "the title card was given no script";
  if (startedScript != scriptFile) return "the title card was not started again once it was given " + scriptFile;
  return host::ResolvePath(DataFile(scriptFile)) + ": it names no screen to open after the title card (nextClass \"" +
         returnMenu + "\")";
}

void MZT2MENUTITLECARD::CreatePictures() {
  // A card can be started more than once, and without this a second set of pictures would lie over
  // the first.
  EntDestroyChildren(this);
  auto* const background = EntCreate<CTL4STATICGRAPHIC>(this, "BackgroundColor");
  if (!background) return;
  background->color = backgroundColor;
  background->useViewport = true;
  Centre(background);
  background->Start();

  logo = CreatePicture(background, textureFile, kLogoEnd, kLogoEnd);
  logo->SetName("Logo");
  logo->width = width;
  logo->height = height;
  Centre(logo);
}

// kDone also receives the fade-out time, but Update returns before it counts that phase down.
void MZT2MENUTITLECARD::Enter(Phase next) {
  phase = next;
  timer = next == Phase::kFadeIn ? fadeInDuration : next == Phase::kHold ? holdDuration : fadeOutDuration;
}

// With a fade of 1 second and 0.25 left, the opacity is 0.75 on the way in and 0.25 on the way
// out. In kDone it stays 0.
void MZT2MENUTITLECARD::ShowLogo() {
  float opacity = phase == Phase::kHold ? 1 : 0;
  if (phase == Phase::kFadeIn) opacity = 1 - timer / fadeInDuration;
  if (phase == Phase::kFadeOut) opacity = timer / fadeOutDuration;
  if (logo) logo->color = D3dColorScaleAlpha(0xFFFFFFFF, opacity);
}

int MZT2MENUTITLECARD::Update(float dt) {
  Super::Update(dt);
  if (phase == Phase::kDone) {
    // A finished card that is not active waits here and tries again on the next update.
    if (active) Finish();
    return kSkipChildren;
  }
  if ((timer -= GameFrameTime) < 0) {
    const bool fadesOut = phase == Phase::kHold && fadeOutDuration > 0;
    Enter(phase == Phase::kFadeIn ? Phase::kHold : fadesOut ? Phase::kFadeOut : Phase::kDone);
  }
  ShowLogo();
  return kVisitChildren;
}

int MZT2MENUTITLECARD::HandleInput(const SLINPUTEVENT& event) {
  if (!active) return kInputConsumed;
  if (std::find(kSkipEvents.begin(), kSkipEvents.end(), event.type) == kSkipEvents.end()) return kInputPassOn;
  Finish();
  return kInputConsumed;
}

void MZT2MENUTITLECARD::Finish() {
  if (!LeadsOn()) {
    // A card without a script is left standing, as it may still be given one.
    if (!scriptFile.empty()) EndForDamagedInstallation({DeadEnd()});
    return;
  }
  // The new screen is created and given its script before the pop, while this card's parent and
  // strings can still be read.
  auto* const screen = EntCast<MENU3BASE>(EntCreate(returnMenu, Parent()));
  if (!screen) return;
  screen->scriptFile = nextMenuScript;
  MenuPop(false);
  MenuPushEntity(screen);
}
