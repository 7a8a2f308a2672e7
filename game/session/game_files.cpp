// ENTKVT1GAME: the settings and the profile, on disk and in the engine.

#include "engine/app/game.h"
#include "engine/host/files.h"
#include "engine/host/text.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/log.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/system.h"
#include "engine/platform/system_hooks.h"
#include "engine/render/kernel/view.h"
#include "engine/scene/props/static_object.h"
#include "engine/scene/sound/music.h"
#include "engine/world/terrain/terrain2.h"
#include "engine/world/terrain/terrain3.h"
#include "engine/world/vegetation/foliage.h"
#include "game/session/game_assets.h"
#include "game/session/kvt1_game.h"
#include "game/session/records/user_folder.h"

namespace {

constexpr std::string_view kSettingsImage = "Config.dat";
constexpr std::string_view kSettingsText = "Config.ini";

struct GroupVolume {
  int group = 0;
  float Settings::*volume = nullptr;
};

constexpr GroupVolume kGroupVolumes[] = {
    {4, &Settings::volMusic},           {5, &Settings::volMusic},
    {8, &Settings::volEngine},          {1, &Settings::volSfx},
    {kGroupScripts, &Settings::volSfx}, {kGroupEffects, &Settings::volSfx},
    {kGroupVoice, &Settings::volVoice},
};

struct DetailPreset {
  bool groundEffects = false;  // cloud shadows, and the terrain in reflections
  bool fineEffects = false;    // swaying plants, and plants and props in reflections
  float distance = 0;
  int layerDetail = 0;  // the options' "Detail" buttons: 0 low, 1 medium, 2 high
};

constexpr std::array<DetailPreset, 3> kDetailPresets{
    {{false, false, 0.2f, 0}, {true, false, 0.5f, 1}, {true, true, 0.9f, 2}}};

constexpr uint32_t kDetailLayers = 0b111;

uint32_t LayersOfDetail(int layerDetail) { return layerDetail == 2 ? 0b111 : layerDetail == 1 ? 0b011 : 0b001; }

void LogFileProblem(const std::string& text) { SlLog(SLLOG_GENERAL, "** WARNING ** %s\n", text.c_str()); }

void ShowPlayer(const std::string& text) {
  SlMessageBox(text, GAME::Instance() ? GAME::Instance()->title : std::string());
}

// In the game's own message box, and in the log.
void TellPlayer(const std::string& text) {
  LogFileProblem(text);
  ShowPlayer(text);
}

std::string Reason(int error) { return error != 0 ? host::FileErrorText(error) : "unknown error"; }

// The last line of a failed save's message, where there is a file that the failure left as it was.
std::string KeptBefore(std::string_view file, std::string_view sentence) {
  return SlUserFileExists(file) ? "\n" + std::string(sentence) : std::string();
}

}  // namespace

int ENTKVT1GAME::LoadConfig() {
  settings.LoadImage(kSettingsImage);
  const int result = settings.LoadText(kSettingsText);
  if (settings.showHelpIcons == 2) settings.showHelpIcons = 1;
  return result;
}

void ENTKVT1GAME::SaveConfig() {
  const std::string failure = WriteConfig();
  // Once for a run of failures, as for the profile.
  if (failure.empty()) {
    settingsFailureShown = false;
  } else if (!std::exchange(settingsFailureShown, true)) {
    ShowPlayer("Your settings could not be saved to " + failure + "." +
               KeptBefore(kSettingsText, "The settings saved before are kept."));
  }
}

std::string ENTKVT1GAME::WriteConfig() {
  if (!savingEnabled) return {};
  settings.hasBeenRun = true;
  // Every option has its key in the text, so only its failure loses what the player chose.
  int error = 0;
  std::string failure;
  if (settings.SaveText(kSettingsText, &error) != 0) {
    failure = Format("%s: %s", SlUserFileRealPath(kSettingsText).c_str(), Reason(error).c_str());
    LogFileProblem("The settings could not be written to " + failure);
  }
  error = 0;
  if (settings.SaveImage(kSettingsImage, &error) != 0)
    LogFileProblem(Format("The settings could not be written to %s: %s", SlUserFileRealPath(kSettingsImage).c_str(),
                          Reason(error).c_str()));
  return failure;
}

void ENTKVT1GAME::ApplySettings() {
  Ds2SetMasterVolume(settings.volMaster);
  for (const auto& [group, volume] : kGroupVolumes) Ds2SetGroupVolume(group, settings.*volume);
  EntMusicSetVolume(GetRoot(), settings.volMusic);

  D3dSetViewDistScale(settings.visDist * 1.6f + 0.2f);
  ENTTERRAIN2::cloudShadowsEnabled = settings.drawCloudShadows;
  ENTTERRAIN3::reflectionEnabled = settings.reflTerrain;
  STATICOBJECT::SetDrawInReflections(settings.reflObjects);
  ENTFOLIAGE2::gSway = settings.foliageSway;
  ENTFOLIAGE2::gDistFactor = settings.folDist;
  ENTFOLIAGE2::gDrawReflections = settings.reflFoliage;
  ENTFOLIAGE2::classDesc.flags |= ECF_DRAW;
  drawLayerMask = (drawLayerMask & ~kDetailLayers) | LayersOfDetail(settings.layerDetail);
}

// The display dialog asks for a preset, once. Before the game has ever saved its settings, the level that the dialog
// showed counts as asked for, chosen or not: the new settings would otherwise be finer than it said.
void ENTKVT1GAME::ApplyDetailPreset() {
  const bool firstRun = !settings.hasBeenRun;
  if (!std::exchange(settings.detailOverride, false) && !firstRun) return;
  if (IsIndexOf(settings.defaultDetail, kDetailPresets)) {
    const DetailPreset& preset = kDetailPresets[settings.defaultDetail];
    settings.drawCloudShadows = settings.reflTerrain = preset.groundEffects;
    settings.foliageSway = settings.reflObjects = settings.reflFoliage = preset.fineEffects;
    settings.visDist = settings.folDist = preset.distance;
    settings.layerDetail = preset.layerDetail;
  }
  // Nothing that the player chose is lost with this save: a display dialog that could not write its own choice has
  // said so.
  WriteConfig();
}

void ENTKVT1GAME::LoadProfileSlot(std::string_view loginName, int slot) {
  const std::string path = ProfileSlotPath(loginName, slot);
  profile.Reset();
  untouchableSlot.clear();
  int error = 0;
  const Profile::Reading reading = profile.Read(path, error);
  if (reading == Profile::Reading::kDamaged) SetDamagedProfileAside(path);
  if (reading == Profile::Reading::kUnreadable) {
    // It may well be whole, and the next start may read it.
    untouchableSlot = path;
    TellPlayer(
        Format("Your profile could not be read from %s: %s.\nIt has been left as it is, and nothing will be "
               "saved over it until the game is started again.",
               SlUserFileRealPath(path).c_str(), Reason(error).c_str()));
  }
  if (reading != Profile::Reading::kLoaded) {
    profile.Reset();
    // A developer's switch: a new player starts with every stage open.
    if (settings.defaultAllUnlocked) profile.UnlockAllStages();
  }
  profileLoaded = true;
}

void ENTKVT1GAME::SetDamagedProfileAside(const std::string& path) {
  int error = 0;
  const std::string kept = SlUserFileSetAside(path, "damaged", error);
  if (kept.empty()) {
    untouchableSlot = path;
    TellPlayer(
        Format("Your profile in %s is damaged and could not be loaded, nor moved aside: %s.\nIt has been left "
               "as it is, and nothing will be saved over it until the game is started again.",
               SlUserFileRealPath(path).c_str(), Reason(error).c_str()));
  } else {
    TellPlayer(
        Format("Your profile in %s is damaged and could not be loaded.\nIt has been kept as %s, and a new "
               "profile has been started.",
               SlUserFileRealPath(path).c_str(), SlUserFileRealPath(kept).c_str()));
  }
}

int ENTKVT1GAME::SaveProfile() {
  // The slot and the name outlive a run: before a sign-in, an empty profile would replace the last player's.
  if (!profileLoaded || settings.curProfileSlot < 0) return -1;
  profile.savedOnce = true;
  if (!savingEnabled) return 0;
  const std::string path = ProfileSlotPath(settings.loginName, settings.curProfileSlot);
  if (path == untouchableSlot) {
    LogFileProblem(Format("The profile was not saved, for %s could not be read", SlUserFileRealPath(path).c_str()));
    return -1;
  }
  SlSaveBegin();
  int error = 0;
  const int result = profile.Save(path, &error);
  SlSaveEnd();
  // Once for a run of failures: a full disk would otherwise stop the game after every round.
  if (result != 0 && !std::exchange(saveFailureShown, true)) {
    TellPlayer(
        Format("Your progress could not be saved to %s: %s.", SlUserFileRealPath(path).c_str(), Reason(error).c_str()) +
        KeptBefore(path, "The profile saved before is kept."));
  } else if (result != 0) {
    LogFileProblem(
        Format("The profile could not be saved to %s: %s", SlUserFileRealPath(path).c_str(), Reason(error).c_str()));
  } else {
    saveFailureShown = false;
  }
  return result;
}

void ENTKVT1GAME::LoadLanguageTables(int language) {
  GAME::Instance()->LoadStringTable(language);
  StageInfoTable::Reload();
  AnimalInfoTable::Reload();
  AchievementInfoTable::Reload();
}

void ENTKVT1GAME::PreloadAssets() { assets->Preload(); }
