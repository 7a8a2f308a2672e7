/*
 * Shows the display settings dialog and turns the player's answer into a number for the caller.
 * Run loads the stored settings into the caller's HwSettings, lets Ask draw frames until play
 * holds a decision, then settles the screen mode and saves. The pages write to settings directly,
 * except that a chosen screen size waits in modeList until the video page is left or the dialog
 * ends. CloseVideoPage makes that copy, so it has to run before anything reads hRes and vRes.
 */
#include "engine/app/dialogs/hw_config.h"

#include <imgui.h>

#include <optional>

#include "engine/app/dialogs/hw_config_texts.h"
#include "engine/app/dialogs/tool_style.h"
#include "engine/host/files.h"
#include "engine/host/graphics_card.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "engine/host/tool_window.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/platform/text/config.h"
#include "engine/platform/text/language.h"
#include "engine/property/record_db.h"
#include "engine/render/image/bmp.h"

namespace {

constexpr host::Size kDialogSize = {560, 500};
constexpr float kFontPixels = 16;
constexpr float kBannerHeight = 140;
constexpr int kCannotRun = -1;  // what Run gives without OpenGL or a window of its own
const ImVec2 kButtonSize = {120, 32};
// Shown in the card info as it stands; it is not asked of the card.
constexpr int kBlendingStages = 8;

// A control's text without its '&', and whether Alt and the marked letter were typed in this frame.
struct Label {
  explicit Label(std::string_view marked) : text(marked) {
    const size_t mark = text.find('&');
    if (mark == text.npos) return;
    text.erase(mark, 1);
    // With the '&' erased, the marked letter has moved to its index: "Lock to &Vsync" has the '&'
    // at 8, and then the V is at 8. The false turns key repeat off, so keys held down count once.
    typed = ImGui::GetIO().KeyAlt && ImGui::IsKeyPressed(host::ToolWindow::KeyOfLetter(text[mark]), false);
  }

  std::string text;
  bool typed = false;
};

void CheckBox(const char* marked, bool& value, bool enabled = true) {
  const Label label(marked);
  // The shortcut bypasses ImGui's own input, so BeginDisabled would not stop it; enabled is tested
  // here as well. Flipping before the box is drawn shows the new state in the same frame.
  if (label.typed && enabled) value = !value;
  ImGui::BeginDisabled(!enabled);
  ImGui::Checkbox(label.text.c_str(), &value);
  ImGui::EndDisabled();
}

bool RadioButton(const char* marked, bool chosen) {
  const Label label(marked);
  // The widget call comes first: with the operands swapped, the button would be missing from the
  // frame in which its letter is typed.
  return ImGui::RadioButton(label.text.c_str(), chosen) || label.typed;
}

void Help(const char* text) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToolColor(160, 166, 160));
  // The text is passed as an argument, so that a '%' in it is not taken for a format.
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

class HWCONFIG {
 public:
  explicit HWCONFIG(HwSettings& settings) : settings(settings) {}
  int Run();

 private:
  bool IsWanted() const;
  // Falls back to the first display when deviceId is out of range, and so needs at least one
  // display. Run returns early when there is none.
  const host::Display& Adapter() const {
    return displays[IsIndexOf(settings.deviceId, displays) ? settings.deviceId : 0];
  }
  std::optional<bool> Ask();  // none when the dialog cannot open
  void SaveSettings(const RecordDb<HwSettings>& db);
  void Frame(void* banner);
  void Pages();
  void GeneralPage();
  void VideoPage();
  void ListModes();
  void CloseVideoPage();
  void DeveloperPage();
  std::string AdapterName(const host::Display& display) const;
  std::string CardInfo() const;

  HwSettings& settings;
  const HwConfigTexts& texts = HwConfigTexts::Of(SlLangForDialog());
  std::vector<host::Display> displays;
  std::optional<host::GraphicsCard> card;
  std::optional<ModeList> modeList;  // while the video page shows
  std::optional<bool> play;          // once the player has decided
};

int HWCONFIG::Run() {
  // Without the dialog the answer is Play, and settings stay as the caller passed them: nothing is
  // loaded or saved.
  if (!IsWanted()) return 1;
  displays = host::Displays();
  card = host::QueryGraphicsCard();
  // Without OpenGL there is neither a dialog nor a game.
  if (displays.empty() || !card) {
    SlMessageBox(
        "This game requires DirectX 8.  Please install DirectX 8 and try again.\n\nOn this system, that means OpenGL "
        "3.3.",
        "DirectX 8 Required");
    SlLog(SLLOG_GENERAL, "** ERROR ** no display with OpenGL 3.3 was found\n");
    return kCannotRun;
  }

  const RecordDb<HwSettings> db("Config");
  db.Load(settings, settings.configPath, SlConfigSectionName());
  // A stored true is dropped, so after the dialog the flag tells whether ChooseDetail was called
  // in this run.
  settings.detailOverride = false;
  if (!IsIndexOf(settings.deviceId, displays)) settings.deviceId = 0;  // that monitor has been unplugged

  // Three outcomes: true for Play, false for Exit, none when no window opened. The tests below
  // that ask for presence must not be mixed up with the value inside.
  const std::optional<bool> answer = host::IsUnattended() ? std::optional(true) : Ask();
  if (!answer) {
    SlLog(SLLOG_GENERAL, "** ERROR ** the display settings could not be shown\n");
    SlMessageBox("The display settings could not be shown, so the game cannot start.", settings.title);
    return kCannotRun;
  }
  const bool result = *answer;
  // Play or Exit may be pressed while the video page still shows, and then its mode has not been
  // taken yet.
  CloseVideoPage();
  // The default of hRes is -1, so this is the case where no mode was ever stored and the video
  // page was not opened. The best mode for the display is taken without asking.
  if (settings.hRes == -1 || settings.vRes == -1) settings.TakeSelectedMode(settings.ListModes(Adapter()));
  // Comes after the mode is settled, to catch stored settings that pair low detail with the 32-bit
  // format.
  if (settings.defaultDetail == kLowDetail) settings.d3dFormat = kFormat16Bit;

  // Exit stores the changes too; the result tells only whether to play.
  SaveSettings(db);
  return result;
}

void HWCONFIG::SaveSettings(const RecordDb<HwSettings>& db) {
  SlMakeDirsForFile(settings.configPath);
  int error = 0;
  // The outer batch writes the file, and so knows why it could not.
  SLCONFIGBATCH batch;
  // The file is committed only if the record was saved into the batch. A failure is told to the
  // player but does not change what Run returns.
  if (db.Save(settings, settings.configPath, SlConfigSectionName()) && batch.Commit(&error) == 0) return;
  const std::string text = Format("The settings could not be written to %s: %s",
                                  host::ResolvePath(settings.configPath).c_str(), host::FileErrorText(error).c_str());
  SlLog(SLLOG_GENERAL, "** WARNING ** %s\n", text.c_str());
  SlMessageBox(text, settings.title);
}

bool HWCONFIG::IsWanted() const {
  SlConfigSetFile(settings.configPath);
  // Read by itself ahead of the full load. A missing key counts as true, so the dialog shows when
  // nothing has been stored yet.
  const bool wanted = SlConfigGetBool(SlConfigSectionName(), "runHwConfig", true);
  SlConfigClearFile();
  return wanted;
}

std::optional<bool> HWCONFIG::Ask() {
  host::ToolWindow window(settings.title, kDialogSize);
  if (!window.IsOpen()) return std::nullopt;
  SetToolFont(window, kFontPixels);
  window.Native().SetMinimumSize(kDialogSize);
  window.Native().CenterOn(0);
  // The banner is optional: without a picture the pointer is null, and Frame leaves the strip at
  // the top bare.
  const std::optional<Bitmap> picture = ReadBmp(SlLoadFile(SlExeDirFile(settings.bannerImage)).value_or(Bytes()));
  void* const banner = picture ? window.AddImage(picture->pixels, {picture->width, picture->height}) : nullptr;
  // The callback's result says whether to go on. It tests that play has a value, not what the
  // value is, so Exit ends the loop as Play does.
  window.RunModal([&] {
    Frame(banner);
    return !play;
  });
  // A loop that ends without a decision counts as Exit.
  return play.value_or(false);
}

void HWCONFIG::Frame(void* banner) {
  SetToolColors();
  BeginBackdrop(false);
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  // The foreground list lies above all ImGui windows, so the backdrop cannot hide the picture. It
  // is stretched to the window's width.
  if (banner) ImGui::GetForegroundDrawList()->AddImage(banner, {0, 0}, {size.x, kBannerHeight});

  ImGui::SetCursorPosY(kBannerHeight + 8);
  // A negative height means the space that is left less that amount: 32 + 8 = 40 pixels stay free
  // for the row of buttons.
  ImGui::BeginChild("pages", {0, -kButtonSize.y - 8});
  Pages();
  ImGui::EndChild();

  const auto pressed = [](ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); };
  // Right-aligns two buttons with 8 pixels for each: in a window 560 wide the row starts at 560 -
  // 2 * 128 = 304.
  ImGui::SetCursorPosX(size.x - 2 * (kButtonSize.x + 8));
  if (ImGui::Button(texts.play, kButtonSize) || pressed(ImGuiKey_Enter)) play = true;
  ImGui::SameLine();
  // Tested after Play, so Exit wins if both come in one frame.
  if (ImGui::Button(texts.exit, kButtonSize) || pressed(ImGuiKey_Escape)) play = false;
  ImGui::End();
}

void HWCONFIG::Pages() {
  const auto page = [this](const char* tab, void (HWCONFIG::*widgets)()) {
    if (!ImGui::BeginTabItem(tab)) return;
    // Leaving the video page takes its mode and drops the list. The next visit builds a new one,
    // which a detail level changed in between needs, as the level decides the formats on offer.
    if (widgets != &HWCONFIG::VideoPage) CloseVideoPage();
    ImGui::Spacing();
    (this->*widgets)();
    ImGui::EndTabItem();
  };
  if (!ImGui::BeginTabBar("tabs")) return;
  page(texts.generalTab, &HWCONFIG::GeneralPage);
  page(texts.videoTab, &HWCONFIG::VideoPage);
  if (settings.developer) page(texts.developerTab, &HWCONFIG::DeveloperPage);
  ImGui::EndTabBar();
}

void HWCONFIG::GeneralPage() {
  ImGui::TextUnformatted(texts.detailGroup);
  // The level is also the index into texts.details, so the enum and the texts must keep the same
  // order.
  for (const int level : {kLowDetail, kMediumDetail, kHighDetail})
    if (RadioButton(texts.details[level], settings.defaultDetail == level)) settings.ChooseDetail(level);
  Help(texts.detailHelp);
  ImGui::Dummy({0, 14});
  CheckBox(texts.alwaysShow, settings.runHwConfig);
  Help(texts.alwaysShowHelp);
}

void HWCONFIG::VideoPage() {
  ImGui::SetNextItemWidth(-1);
  if (ImGui::BeginCombo("##adapters", AdapterName(Adapter()).c_str())) {
    for (int i = 0; i < std::ssize(displays); ++i) {
      // ImGui does not show what follows "##" but counts it in the widget's id, so two displays of
      // the same name remain separate entries.
      if (!ImGui::Selectable(Format("%s##%i", AdapterName(displays[i]).c_str(), i).c_str(), i == settings.deviceId))
        continue;
      settings.deviceId = i;
      // The old list belongs to the other display. ListModes below builds the new one in this same
      // frame.
      modeList.reset();
    }
    ImGui::EndCombo();
  }
  ListModes();

  ImGui::SameLine(230);
  ImGui::BeginGroup();
  CheckBox(texts.windowed, settings.windowed);
  // Greyed while windowed, but the stored value is kept for full screen.
  CheckBox(texts.vsync, settings.lockVsync, !settings.windowed);
  CheckBox(texts.softwareTl, settings.forceSoftwareVP);
  ImGui::Dummy({0, 14});
  ImGui::TextUnformatted("Video Card Info:");
  Help(CardInfo().c_str());
  ImGui::EndGroup();
}

void HWCONFIG::ListModes() {
  // Built on the first frame of the page and after a change of display, then kept, so that the
  // player's selection lasts from frame to frame.
  if (!modeList) modeList = settings.ListModes(Adapter());
  ImGui::BeginDisabled(settings.windowed);
  if (ImGui::BeginListBox("##modes", {210, -1})) {
    for (int i = 0; i < std::ssize(modeList->modes); ++i) {
      const auto [size, format] = modeList->modes[i];
      const std::string line =
          Format("%i x %i  %s", size.width, size.height, format == kFormat32Bit ? "32bit" : "16bit");
      if (ImGui::Selectable(line.c_str(), i == modeList->selected)) {
        modeList->selected = i;
        settings.d3dFormat = format;
      }
      // Scrolls to the selection only when the list appears; doing it in each frame would fight
      // the player's own scrolling.
      if (i == modeList->selected && ImGui::IsWindowAppearing()) ImGui::SetScrollHereY();
    }
    ImGui::EndListBox();
  }
  ImGui::EndDisabled();
}

// May be called at any time: without a list it does nothing.
void HWCONFIG::CloseVideoPage() {
  if (modeList) settings.TakeSelectedMode(*modeList);
  modeList.reset();
}

void HWCONFIG::DeveloperPage() {
  ImGui::BeginGroup();
  CheckBox("Draw &Terrain", settings.drawTer);
  CheckBox("Draw &Water", settings.drawWater);
  CheckBox("Draw &Grass", settings.drawGrass);
  CheckBox("Enable &Debug Output", settings.debug);
  CheckBox("Quick Startup", settings.quickStart);
  CheckBox("Run While Inactive", settings.runWhileInactive);
  CheckBox("Lockable Back Buffer", settings.lockableBackbuffer);
  ImGui::EndGroup();

  ImGui::SameLine(280);
  ImGui::BeginGroup();
  ImGui::TextUnformatted("Status Display");
  const std::pair<const char*, bool*> choices[] = {
      {"&None", &settings.displayNone}, {"&Simple", &settings.displaySimple}, {"&Verbose", &settings.displayVerbose}};
  // The three flags act as one choice. Comparing addresses sets the clicked flag and clears the
  // other two: after Verbose, displayVerbose is true and both others are false.
  for (const auto& [label, chosen] : choices)
    if (RadioButton(label, *chosen))
      for (const auto& other : choices) *other.second = other.second == chosen;
  ImGui::EndGroup();
}

// One card draws on every monitor, so the monitors stand for the adapters.
std::string HWCONFIG::AdapterName(const host::Display& display) const {
  // Needs card to hold a value, which Run has checked before any page is drawn.
  return Format("%s (%s)", card->description.c_str(), display.name.c_str());
}

// Whatever has OpenGL 3.3 transforms and lights by itself, and has this depth format.
std::string HWCONFIG::CardInfo() const {
  return Format("- %s\n- Texture:%ix%i\n- Blending Stages:%i\n- Simul Textures:%i\n- Best Depth:%s", "Hardware T&L:Yes",
                card->maxTextureSize, card->maxTextureSize, kBlendingStages, card->maxTextures, "D24S8");
}

}  // namespace

// The HWCONFIG lasts for this call only; the choices live on in image, which it edits by
// reference.
int SlRunHwConfigDialog(HwSettings& image) { return HWCONFIG(image).Run(); }
