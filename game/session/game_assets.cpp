/*
 * Loads fixed lists of fonts, sounds, textures and models once, and holds references so that they
 * stay in memory. Preload fills soundSlots in the order of GameSound, and Play uses the enum's
 * value as the index. Samples for scripts live in a list of their own, where each successful
 * HoldForScripts adds an entry and ReleaseForScripts takes one away.
 */
#include "game/session/game_assets.h"

#include <algorithm>

#include "engine/entity/engine_state.h"
#include "engine/entity/voice_paths.h"
#include "engine/platform/progress.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/font/font.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/render/texture/texture.h"

namespace {

constexpr const char* kFonts[] = {"Fonts\\CourierNew9o", "Fonts\\Trajan Pro_40.abc", "Fonts\\Trajan Pro_20.abc"};

constexpr int kCountdownVoiceRows[] = {146, 157, 103, 70};

constexpr const char* kSounds[] = {
    "Sound\\UI\\Kvt1QteTimer.wav", "Sound\\UI\\Kvt1LostFish.wav",  "Sound\\UI\\Kvt1LandedFish.wav",
    "Sound\\MenuRelease.wav",      "Sound\\UI\\Kvt1PowerWarn.wav",
};

constexpr const char* kTextures[] = {
    "Menu\\Countdown1.dds",
    "Menu\\Countdown2.dds",
    "Menu\\Countdown3.dds",
    "Menu\\PreviewDefault.dds",
    "Menu\\Kvt1MenuBackground.dds",
    "Menu\\Kvt1MenuMain.dds",
    "Menu\\Kvt1LogoOverlay.dds",
    "Menu\\Kvt1ControllerOverlay.dds",
    "Menu\\Kvt1LoadingScreenController.dds",
    "Menu\\Kvt1LoadingScreen.dds",
    "Menu\\GxoStageSelectBackground.dds",
    "Menu\\Kvt1MenuBlackBar.dds",
    "Models\\Accessories\\ThumbShell300WinMag.dds",
    "Models\\Accessories\\ThumbShell50AE.dds",
    "Models\\Accessories\\ThumbShell20Gauge.dds",
    "Models\\Accessories\\ThumbArrow.dds",
    "Menu\\Kvt1StageSelectMenu.dds",
    "Menu\\Kvt1Highlight.dds",
};

constexpr const char* kModels[] = {"Menu\\Kvt1Globe.md3"};

// In the order of GameSound.
constexpr const char* kSoundSlots[] = {
    "Sound\\fever_loop.wav",
    "Sound\\UI\\HunterVisionAvail.wav",
    "Sound\\Pld1NotifyNegative3.wav",
    "Sound\\Pld1LandedFish.wav",
    "Sound\\Props\\ArrowHitsTarget01.wav",
    "Sound\\Props\\ImpactBow.wav",
    "Sound\\Props\\ArrowHitsTree01.wav",
    "Sound\\Props\\ArrowHitsRock01.wav",
    "Sound\\Props\\ArrowHitsTerrain01.wav",
    "Sound\\Props\\ArrowHitsWater01.wav",
    "Sound\\UiScoreMiss.wav",
    "Sound\\UiScoreLow.wav",
    "Sound\\UiScoreMed.wav",
    "Sound\\UiScoreHigh.wav",
    "Sound\\UiScoreSpecial.wav",
};
// A sound added to only one of the two lists stops the build here. Two entries in the wrong order
// would pass, and play each other's files.
static_assert(std::size(kSoundSlots) == static_cast<size_t>(GameSound::kCount));

// Has to count every list that Preload walks, or the progress would not end at 100.
constexpr int kItemCount = std::size(kFonts) + std::size(kCountdownVoiceRows) + std::size(kSounds) +
                           std::size(kTextures) + std::size(kModels) + std::size(kSoundSlots);

}  // namespace

GameAssets::GameAssets() = default;
GameAssets::~GameAssets() = default;

void GameAssets::Preload() {
  // The flag is set before the loading starts, so a later call returns at once even if some item
  // failed to load.
  if (std::exchange(preloaded, true)) return;

  int itemsDone = 0;
  const auto keep = [&](auto& list, auto load, const std::string& file) {
    // A null result is added too. Skipping it would shift the later entries of soundSlots away
    // from their GameSound values.
    list.push_back(load(gEngine.dataPath + file));
    // Multiplied before the division, as whole numbers would otherwise give 0 until the last item.
    // Of 46 items the first reports 2, the 23rd 50 and the last 100.
    SlProgress(100 * ++itemsDone / kItemCount, file);
  };
  const auto loadTexture = [](std::string_view path) { return I3DTEXTURE2::Load(path); };

  for (const char* file : kFonts) keep(fonts, TEXFONT2::GetOrLoad, file);
  for (int row : kCountdownVoiceRows) keep(sounds, DS2SAMPLE::CreateFromWav, GameVoicePath(row));
  for (const char* file : kSounds) keep(sounds, DS2SAMPLE::CreateFromWav, file);
  for (const char* file : kTextures) keep(textures, loadTexture, file);
  for (const char* file : kModels) keep(models, Mdl3ExLoad, file);
  for (const char* file : kSoundSlots) keep(soundSlots, DS2SAMPLE::CreateFromWav, file);
}

void GameAssets::Play(GameSound sound, float volume) const {
  const auto slot = static_cast<size_t>(sound);
  // A negative value becomes a huge size_t, so this one comparison turns away both ends, kCount
  // included.
  if (slot < soundSlots.size()) Ds2Play(kGroupEffects, soundSlots[slot], DS2_ONCE, volume);
}

DS2SAMPLE* GameAssets::HoldForScripts(std::string_view file) {
  ResRef<DS2SAMPLE> sample = DS2SAMPLE::CreateFromWav(gEngine.dataPath + std::string(file));
  // The list owns the reference and the caller gets a bare pointer. Growth of the vector moves the
  // references but not the samples, so earlier pointers still hold.
  return sample ? scriptSamples.emplace_back(std::move(sample)).Get() : nullptr;
}

void GameAssets::ReleaseForScripts(DS2SAMPLE* sample) {
  const auto held = std::find(scriptSamples.begin(), scriptSamples.end(), sample);
  // Erases a single entry, so a sample held twice stays until its second release.
  if (held != scriptSamples.end()) scriptSamples.erase(held);
}

bool GameAssets::IsHeldForScripts(DS2SAMPLE* sample) const {
  // Compares addresses only and never looks into the sample, which is why a stale pointer may be
  // asked about.
  return std::find(scriptSamples.begin(), scriptSamples.end(), sample) != scriptSamples.end();
}
