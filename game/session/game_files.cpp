// ENTKVT1GAME: the settings and the profile, on disk and in the engine.

#include "engine/app/game.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/sound/sound.h"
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

}  // namespace

int ENTKVT1GAME::LoadConfig() {
  settings.LoadImage(kSettingsImage);
  const int result = settings.LoadText(kSettingsText);
  if (settings.showHelpIcons == 2) settings.showHelpIcons = 1;
  return result;
}

void ENTKVT1GAME::SaveConfig() {
  if (!savingEnabled) return;
  settings.hasBeenRun = true;
  settings.SaveText(kSettingsText);
  settings.SaveImage(kSettingsImage);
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
  SaveConfig();
}

void ENTKVT1GAME::LoadProfileSlot(std::string_view loginName, int slot) {
  const std::string path = ProfileSlotPath(loginName, slot);
  profile.Reset();
  if (!profile.Load(path)) {
    SlUserFileDelete(path);
    profile.Reset();
    // A developer's switch: a new player starts with every stage open.
    if (settings.defaultAllUnlocked) profile.UnlockAllStages();
  }
  profileLoaded = true;
}

int ENTKVT1GAME::SaveProfile() {
  // The slot and the name outlive a run: before a sign-in, an empty profile would replace the last player's.
  if (!profileLoaded || settings.curProfileSlot < 0) return -1;
  profile.savedOnce = true;
  if (!savingEnabled) return 0;
  SlSaveBegin();
  const int result = profile.Save(ProfileSlotPath(settings.loginName, settings.curProfileSlot));
  SlSaveEnd();
  return result;
}

void ENTKVT1GAME::LoadLanguageTables(int language) {
  GAME::Instance()->LoadStringTable(language);
  StageInfoTable::Reload();
  AnimalInfoTable::Reload();
  AchievementInfoTable::Reload();
}

void ENTKVT1GAME::PreloadAssets() { assets->Preload(); }
