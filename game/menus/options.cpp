/*
 * Runs the options screen, whose four cards for audio, video, controls and credits share one
 * layout. Tables tie each control to a setting, and the same rows serve to fill the controls, to
 * show those of the current card and to store their values. Volume changes take effect at once,
 * while the other values stay in the controls until the player saves or leaves. The last card and
 * the test sounds are shared between openings of the screen.
 */
#include "game/menus/options.h"

#include "engine/platform/frame_clock.h"
#include "engine/platform/sound/sound.h"
#include "engine/ui/controls/button_base.h"
#include "engine/ui/controls/scrolling_text.h"
#include "engine/ui/controls/slider.h"
#include "game/menus/hub/credits.h"
#include "game/session/kvt1_game.h"

namespace {

// The values are card indexes, so they must keep the order of kCards.
enum Page { kAudio, kVideo, kControls, kCredits };
constexpr CardArt kCards[] = {
    {"Menu\\Kvt1CardAudio.dds", "Menu\\Kvt1PanelAudio.dds"},
    {"Menu\\Kvt1CardVideo.dds", "Menu\\Kvt1PanelVideo.dds"},
    {"Menu\\Kvt1CardControls.dds", "Menu\\Kvt1PanelControls.dds"},
    {"Menu\\Kvt1CardCredits.dds", "Menu\\Kvt1PanelCredits.dds"},
};

constexpr int kSaveId = 4;
constexpr int kMusicId = 6;
constexpr int kEffectsId = 7;
constexpr int kVoiceId = 8;

// A row gives access to its setting through a function that returns a reference, so one entry
// serves both reading and writing. A pointer to member could not name sensitivity[0], which is an
// element of an array.
struct Slider {
  std::string_view name;
  std::u16string_view caption;
  int id = 0;
  Page page = kAudio;
  float& (*setting)(Settings&) = nullptr;
};
constexpr Slider kSliders[] = {
    {"SliderMusic", u"Music", kMusicId, kAudio, [](Settings& s) -> float& { return s.volMusic; }},
    {"SliderSounds", u"Sounds", kEffectsId, kAudio, [](Settings& s) -> float& { return s.volSfx; }},
    {"SliderVoice", u"Voice", kVoiceId, kAudio, [](Settings& s) -> float& { return s.volVoice; }},
    {"SliderFoliageDist", u"Foliage Sway Dist", 24, kVideo, [](Settings& s) -> float& { return s.folDist; }},
    {"SliderVisDistance", u"Visual Distance", 25, kVideo, [](Settings& s) -> float& { return s.visDist; }},
    {"SliderSensitivity", u"Sensitivity", 19, kControls, [](Settings& s) -> float& { return s.sensitivity[0]; }},
};

// These and the detail levels are on the video card.
struct CheckBox {
  std::string_view name;
  std::u16string_view caption;
  int id = 0;
  // A pointer to member, applied to the settings object both when the box is filled and when it is
  // stored.
  bool Settings::*setting = nullptr;
};
constexpr CheckBox kCheckBoxes[] = {
    {"ChkFoliageSway", u"Foliage Sway", 20, &Settings::foliageSway},
    {"ChkReflectionTerrain", u"Terrain Reflections", 21, &Settings::reflTerrain},
    {"ChkReflectionObjects", u"Object  Reflections", 22, &Settings::reflObjects},
    {"ChkReflectionFoliage", u"Foliage  Reflections", 23, &Settings::reflFoliage},
    {"ChkShowHardwareConfig", u"Show Hardware Config", 26, &Settings::runHwConfig},
};

struct DetailLevel {
  std::string_view name;
  std::u16string_view caption;
  int id = 0;
  int layerDetail = 0;
};
// Listed from low to high so that the index equals layerDetail, which the range check in
// InitCheckBoxes relies on. The control names and ids run the other way.
constexpr DetailLevel kDetailLevels[] = {
    {"RadLevel2", u"Detail Low", 29, 0}, {"RadLevel1", u"Detail Medium", 28, 1}, {"RadLevel0", u"Detail High", 27, 2}};
constexpr int kDetailGroup = 1;

constexpr int kVoiceSoundGroup = 6;
constexpr int kEffectsSoundGroup = 10;
constexpr float kTestSoundSeconds = 0.25f;

// Plays only once the cooldown has dropped below 0, then sets it to a quarter of a second. A
// slider that reports many changes in a row thus does not start a sound for each.
void PlayTestSound(int group, DS2SAMPLE* sample, float& cooldown) {
  if (cooldown >= 0) return;
  Ds2Play(group, sample);
  cooldown = kTestSoundSeconds;
}

}  // namespace

void MENUOPTIONS::AcquireShared() {
  effectsTest = DS2SAMPLE::CreateFromWav(DataFile("Sound\\Animals\\GooseSquawk02-E.wav"));
  voiceTest = DS2SAMPLE::CreateFromWav(DataFile("Sound\\Voice\\Kvt1Pull.wav"));
}

void MENUOPTIONS::ReleaseShared() {
  effectsTest = voiceTest = nullptr;
  // The next opening after this starts on the audio card again.
  lastCard = 0;
}

int MENUOPTIONS::Init() {
  // While the pause menu is open the top bar is left out.
  layoutFiles = {"Menu\\Kvt1MenuOptions.ini", kBottomBarLayout, pauseMenuOpen ? "" : kTopBarLayout};
  Super::Init();
  HideIds({C_SELECT, C_BACK, C_MENUHELP});
  ShowControl("BtnNavigateOk");
  SetTitle(u"OPTIONS MENU");
  BuildCards(kCards, lastCard);
  ShowCursor();
  InitSliders();
  InitCheckBoxes();
  if (auto* const credits = Find<CTL4SCROLLINGTEXT>("TextScroll")) credits->SetLines(MENUCREDITS::Lines());
  // Called directly and not through OnCardChanged, so opening the screen does not play the release
  // sound.
  ShowCardControls();
  return 0;
}

// Rows whose control is missing or is no slider are skipped. The id given here is the one that
// OnClick later receives.
void MENUOPTIONS::InitSliders() {
  for (const Slider& row : kSliders) {
    auto* const slider = EntCast<CTL4SLIDER2>(InitControl(row.name, row.caption, row.id));
    if (!slider) continue;
    slider->value = row.setting(game->settings);
    slider->SetDragRangeToBar();
  }
}

void MENUOPTIONS::InitCheckBoxes() {
  const Settings& settings = game->settings;
  for (const CheckBox& row : kCheckBoxes)
    if (CTL4BASE* const box = InitControl(row.name, row.caption, row.id)) box->checked = settings.*row.setting;

  // A stored level outside the table falls back to 0, so that one of the radio buttons is checked:
  // a value of 7 would select Detail Low.
  const int detail = IsIndexOf(settings.layerDetail, kDetailLevels) ? settings.layerDetail : 0;
  for (const DetailLevel& row : kDetailLevels) {
    auto* const button = EntCast<CTL4BUTTONBASE>(InitControl(row.name, row.caption, row.id));
    if (!button) continue;
    // The three buttons share one group, which makes them alternatives to each other.
    button->radioGroup = kDetailGroup;
    button->SetRadioMode(true);
    button->checked = row.layerDetail == detail;
  }
}

void MENUOPTIONS::OnCardChanged() {
  // Remembered so that the next opening returns to this card.
  lastCard = CurrentCard();
  PlayReleaseSound();
  ShowCardControls();
}

// Controls of the other cards are hidden but keep their values, which is why StoreAll can still
// read them.
void MENUOPTIONS::ShowCardControls() {
  const int page = CurrentCard();
  ShowPanel(kCards[page].panel);
  for (const Slider& row : kSliders) ShowControl(row.name, row.page == page);
  for (const CheckBox& row : kCheckBoxes) ShowControl(row.name, page == kVideo);
  for (const DetailLevel& row : kDetailLevels) ShowControl(row.name, page == kVideo);
  if (auto* const credits = Find<CTL4SCROLLINGTEXT>("TextScroll")) {
    // Each change of card rewinds the credits, so they begin at the top when their card is shown.
    credits->Restart();
    credits->SetVisible(page == kCredits);
  }
}

// The two sounds have separate cooldowns, so a test of one does not hold back the other.
int MENUOPTIONS::Update(float dt) {
  effectsCooldown -= GameFrameTime;
  voiceCooldown -= GameFrameTime;
  return Super::Update(dt);
}

// Saving stores the controls and writes the configuration but stays on the screen. Leaving stores
// and applies them, then returns to the pause menu or the main menu, depending on where the player
// came from.
int MENUOPTIONS::OnClick(int id) {
  switch (id) {
    case kSaveId:
      StoreAll();
      game->SaveConfig();
      return kInputConsumed;
    case kMusicId:
    case kEffectsId:
    case kVoiceId:
      // The volumes must be stored and applied before the test sound, so that it is heard at the
      // new level.
      StoreSliders(kAudio);
      game->ApplySettings();
      if (id == kEffectsId) PlayTestSound(kEffectsSoundGroup, effectsTest, effectsCooldown);
      if (id == kVoiceId) PlayTestSound(kVoiceSoundGroup, voiceTest, voiceCooldown);
      return kInputPassOn;
    case C_SELECT:
    case C_BACK:
      StoreAll();
      game->ApplySettings();
      return SwitchTo(pauseMenuOpen ? "MenuInGame" : "MenuMain");
  }
  return Super::OnClick(id);
}

// Stores one card's sliders, so a volume change does not also commit the video and control
// sliders.
void MENUOPTIONS::StoreSliders(int card) {
  for (const Slider& row : kSliders) {
    const auto* const slider = Find<CTL4SLIDER2>(row.name);
    if (slider && row.page == card) row.setting(game->settings) = slider->value;
  }
}

// The credits card has no sliders and is left out.
void MENUOPTIONS::StoreAll() {
  for (const Page page : {kAudio, kVideo, kControls}) StoreSliders(page);
  for (const CheckBox& row : kCheckBoxes)
    if (const CTL4BASE* const box = Find(row.name)) game->settings.*row.setting = box->checked;
  for (const DetailLevel& row : kDetailLevels) {
    const CTL4BASE* const button = Find(row.name);
    // If no button is checked, the earlier level is kept.
    if (button && button->checked) game->settings.layerDetail = row.layerDetail;
  }
}
