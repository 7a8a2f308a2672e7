/*
 * Finds, creates and updates the controls of the in-game display. Build looks up those of the
 * layout by name, hides the read-outs, makes the overlays in code and picks the help picture;
 * Reveal later shows the read-outs that suit the discipline and the mode. A layout may lack a
 * control, so HudShow and HudWrite accept null and other uses test for it first. Controls made in
 * code get their properties before they are started.
 */
#include "game/menus/round/hud_controls.h"

#include <algorithm>
#include <array>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/text/string_table.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/hud/announce.h"
#include "engine/ui/hud/letterbox.h"
#include "engine/ui/hud/objectives.h"
#include "engine/ui/hud/scope.h"
#include "engine/ui/hud/score.h"
#include "engine/ui/hud/timed_text.h"
#include "engine/ui/hud/timer.h"
#include "game/session/tables/experience_table.h"

namespace {

// Characters: the longest of the texts that HudWrite gives a label while the stage plays.
constexpr size_t kLabelRoom = 40;

// "Score" here and "Timer" below are the names that FindInLayout gives, not those of the layout,
// so ShowReadouts finds the two only after that renaming.
constexpr std::string_view kAlwaysInPlay[] = {"GfxGradientStripBL", "GfxGradientStripBR", "GfxGradientStripTL",
                                              "TxtWeaponName",      "TxtAmmoCurrent",     "TxtAmmoTotal",
                                              "TxtAmmoName",        "TxtXPInfo",          "Score"};
constexpr std::string_view kNotInPractice[] = {"GfxGradientStripTR", "TxtStationsRemaining", "Timer"};

struct DisciplineArt {
  std::string_view weaponIcon;
  std::string_view ammoIcon;
  std::string_view helpTexture;
};
// Indexed by discipline, so the rows must keep the order of the discipline numbers.
constexpr std::array<DisciplineArt, kDisciplineCount> kDisciplineArt = {{
    {"GfxWeaponIconRifle", "GfxWeaponAmmoIconRifle", "Hud\\Kvt1HudRifleHelp.dds"},
    {"GfxWeaponIconShotgun", "GfxWeaponAmmoIconShotgun", "Hud\\Kvt1HudShotgunHelp.dds"},
    {"GfxWeaponIconBow", "GfxWeaponAmmoIconBow", "Hud\\Kvt1HudBowHelp.dds"},
}};

constexpr float kNoticeSeconds = 4;
constexpr int kPromptString = 11;
constexpr uint32_t kPromptColor = 0xFFFFDF1B;

// Goes through the icons of all disciplines, so that those of the others are hidden as well. For a
// bow in practice it shows the bow's two icons and hides the rifle's, the shotgun's, the timer and
// the station count.
void ShowReadouts(ENTBASE& screen, bool inPlay, int discipline, bool practice) {
  const auto show = [&](std::string_view name, bool shown) { HudShow(EntFind<CTL4BASE>(&screen, name), shown); };
  for (const std::string_view name : kAlwaysInPlay) show(name, inPlay);
  for (const std::string_view name : kNotInPractice) show(name, inPlay && !practice);
  for (int each = 0; each < kDisciplineCount; ++each)
    for (const std::string_view icon : {kDisciplineArt[each].weaponIcon, kDisciplineArt[each].ammoIcon})
      show(icon, inPlay && each == discipline);
}

// Null, like every control made here, while its class is not registered.
template <class Control>
Control* CreateStarted(ENTBASE& screen, std::string_view name, const auto& setUp) {
  Control* const control = EntCreate<Control>(&screen, name);
  if (!control) return nullptr;
  // Has to run before Start, so that the control starts with its font, place and texture already
  // set.
  setUp(*control);
  control->Start();
  return control;
}

HUDCAPTION* CreateBottomCaption(ENTBASE& screen, std::string_view name, std::string_view font) {
  return CreateStarted<HUDCAPTION>(screen, name, [&](HUDCAPTION& caption) {
    // Counted from the bottom edge because of the anchor below: 100 units above it.
    caption.SetScreenPos(0, -100);
    caption.hAnchor = kAnchorCentre;
    caption.vAnchor = kAnchorEnd;
    caption.SetFontName(font);
  });
}

void CreateDebugCaption(ENTBASE& screen) {
  CreateStarted<HUDCAPTION>(screen, "DebugCaption", [](HUDCAPTION& caption) {
    caption.SetScreenPos(10, 10);
    caption.SetFontName(kHudDebugFont);
  });
}

// The anchor also decides how the lines are aligned: centred for a centre anchor, left for the
// others.
HUDANNOUNCE* CreateAnnouncer(ENTBASE& screen, std::string_view name, VECTOR3 place, ScreenAnchor from) {
  return CreateStarted<HUDANNOUNCE>(screen, name, [&](HUDANNOUNCE& announcer) {
    announcer.pos = place;
    announcer.lineHAnchor = from;
    announcer.lineTextHAlign = from == kAnchorCentre ? HAL_CENTER : HAL_LEFT;
    announcer.lineFontFile = "Fonts\\WaukeganLDOExtend12.abc";
  });
}

// Stage scripts slide it in and out.
void CreateCallForBird(ENTBASE& screen) {
  CreateStarted<HUDOBJECTIVES>(screen, "HudCallForBird", [](HUDOBJECTIVES& hint) {
    hint.SetScreenPos(0, -168);
    hint.vAnchor = kAnchorEnd;
    hint.slideXFact = -300;
    hint.textXOffset = 10;
    hint.textYOffset = -1;
    hint.textColor = 0xFFCCE8FF;
    hint.texFrameFile = "Hud\\Kvt1HudGradientStrip.dds";
    hint.numToShow = 1;
    // The scripts decide when it goes, so it does not hide by itself.
    hint.autoHide = false;
    hint.SetFontName("Fonts\\MilfordBold16.abc");
    hint.SetPanelText(0, u"Call bird: [ Spacebar ]");
  });
}

// Hidden, and centred in the frame that spans the view.
CTL4STATICTEXT* CreateMessage(ENTBASE& screen, std::string_view name, std::u16string_view text, int y) {
  // Without such a frame the label hangs on the screen itself, and is centred in that.
  ENTBASE* const frame = EntFindName(&screen, "FrameMGR");
  auto* const label =
      HudCreateLabel(frame ? *frame : screen, name, "Fonts\\Milford Condensed_22.fnt", kPromptColor, 0, y);
  if (!label) return nullptr;
  label->SetFlags(EF_PARENTRELATIVE);
  label->hAnchor = HAN_CENTER;
  label->hAlign = HAL_CENTER;
  label->SetVisible(false);
  label->SetCaption(text);
  // HudCreateLabel has already started the label with an empty caption, so its layout is worked
  // out again for the new text and alignment.
  label->Recalc();
  return label;
}

}  // namespace

void HudShow(CTL4BASE* control, bool shown) {
  if (control) control->SetVisible(shown);
}

void HudWrite(CTL4BASE* label, std::string_view text) {
  // Compares character by character without widening first, which recognises equal ASCII text. The
  // in-game screen writes some labels at each update, and most of those calls can end here.
  if (!label || std::ranges::equal(label->caption, text)) return;
  std::array<char16_t, CTLBASE::kMaxCaptionLength> wide;
  label->caption.reserve(kLabelRoom);  // at its first text, so that the next ones fit
  label->SetCaption(WidenInto(text, wide));
  label->Recalc();
}

CTL4STATICTEXT* HudCreateLabel(ENTBASE& screen, std::string_view name, std::string_view font, uint32_t color, int x,
                               int y) {
  return CreateStarted<CTL4STATICTEXT>(screen, name, [&](CTL4STATICTEXT& label) {
    label.SetCaption(u"");
    label.fontName = font;
    label.color = color;
    label.SetScreenPosInt(x, y);
  });
}

// Showing a notice that is still up starts its time afresh.
void HudControls::Notice::Show() {
  secondsLeft = kNoticeSeconds;
  HudShow(picture, true);
}

void HudControls::Notice::Update(float dt) {
  // Hides the picture once, in the update where the time runs out: with 0.01 seconds left and a dt
  // of 0.016 it falls to -0.006. Later updates stop at the first test and leave the picture alone.
  if (secondsLeft > 0 && (secondsLeft -= dt) <= 0) HudShow(picture, false);
}

void HudControls::Build(ENTBASE& screen, int discipline) {
  // Must come before ShowReadouts, which looks for the timer and the score under their new names.
  FindInLayout(screen);
  ShowReadouts(screen, false, discipline, false);
  for (CTL4BASE* const control : {lostArrow.picture, brokenArrow.picture, helpPanel}) HudShow(control, false);
  CreateOverlays(screen);

  auto* const help = EntCast<CTL4STATICGRAPHIC>(helpPanel.Get());
  // A help panel that is not a graphic, or a discipline without a row in the table, keeps what the
  // layout gave it.
  if (!help || !IsIndexOf(discipline, kDisciplineArt)) return;
  help->SetTextureName(kDisciplineArt[discipline].helpTexture);
  help->Start();
}

// Can be static because it looks the controls up again by name and uses none of the stored
// references.
void HudControls::Reveal(ENTBASE& screen, int discipline, bool practice) {
  ShowReadouts(screen, true, discipline, practice);
}

void HudControls::FindInLayout(ENTBASE& screen) {
  const auto find = [&](std::string_view name) { return EntFind<CTL4BASE>(&screen, name); };
  ammoLoaded = find("TxtAmmoCurrent");
  ammoCarried = find("TxtAmmoTotal");
  stations = find("TxtStationsRemaining");
  experience = find("TxtXPInfo");
  lowAmmo = find("GfxLowAmmo");
  noAmmo = find("GfxNoAmmo");
  lowArrows = find("GfxLowArrow");
  noArrows = find("GfxNoArrow");
  peepSight = find("Peepsight");
  shootPrompt = find("Shoot");
  helpPanel = find("HelpPanel");
  lostArrow.picture = find("GfxLostArrow");
  brokenArrow.picture = find("GfxBrokeArrow");

  // Stage scripts know these two by their short names.
  timer = EntFind<HUDTIMER>(&screen, "HudTimer");
  if (timer) timer->SetName("Timer");
  score = EntFind<HUDSCORE>(&screen, "HudScore");
  if (score) score->SetName("Score");
}

void HudControls::CreateOverlays(ENTBASE& screen) {
  letterbox = CreateStarted<HUDLETTERBOX>(screen, "Letterbox", [](HUDLETTERBOX&) {});
  scope = CreateStarted<HUDSCOPE>(screen, "Zoom", [](HUDSCOPE& zoom) { zoom.SetScreenPos(640, 360); });
  // Not kept in a member: the one named caption refers to the control made further down.
  CreateBottomCaption(screen, "Caption", "Fonts\\Milford Condensed_16.fnt");
  announcer = CreateAnnouncer(screen, "Announce", {50, 170, 0}, kAnchorStart);
  secondAnnouncer = CreateAnnouncer(screen, "Announce3", {0, 180, 0}, kAnchorCentre);
  prompt = CreateMessage(screen, "TxtPrompt", SlGetString(kPromptString), 120);
  // This is the caption that MENUGAMERUNNING::ShowCaption writes to.
  caption = CreateBottomCaption(screen, "OrrinVision", "Fonts\\MilfordCondensed_20_Outlined.abc");
  CreateDebugCaption(screen);
  CreateCallForBird(screen);
  // Made hidden and not kept, so other code has to find it by its name.
  CreateStarted<CTL4STATICGRAPHIC>(screen, "Countdown", [](CTL4STATICGRAPHIC& picture) { picture.SetVisible(false); });
  headLost = CreateMessage(screen, "TxtHeadLost", u"Kinect - Cannot locate head.", 260);
}

// Takes the place of the normal drawing of the children while another screen is on top. A control
// that should stay visible there must be added to this list, and the array size raised with it.
void HudControls::DrawUnderOtherScreen() const {
  const std::array<ENTBASE*, 7> lasting = {
      timer.Get(),           caption.Get(),           letterbox.Get(),          announcer.Get(),
      secondAnnouncer.Get(), lostArrow.picture.Get(), brokenArrow.picture.Get()};
  for (ENTBASE* const control : lasting) EntDrawTree(control);
}
