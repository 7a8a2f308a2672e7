#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/managed_res.h"
#include "engine/render/model/mdl3ex_shared.h"

class DS2SAMPLE;
class I3DTEXTURE2;
class MDL3EX;
class TEXFONT2;

// The sound groups that the game object plays in.
constexpr int kGroupScripts = 2;
constexpr int kGroupVoice = 6;
constexpr int kGroupEffects = 10;

enum class GameSound {
  kFeverLoop,
  kVisionAvailable,
  kNegativeNotice,
  kLandedFish,
  kArrowOnTarget,
  kBowImpact,
  kArrowOnTree,
  kArrowOnRock,
  kArrowOnGround,
  kArrowOnWater,
  kScoreMiss,
  kScoreLow,
  kScoreMedium,
  kScoreHigh,
  kScoreSpecial,
  kCount
};

// What stays loaded for the whole run: the sounds of hits and scores, the art that many screens share, and the samples
// that scripts have asked for.
class GameAssets {
 public:
  GameAssets();
  ~GameAssets();

  // Only the first call loads. It reports progress after each item.
  void Preload();
  // Silent before Preload.
  void Play(GameSound sound, float volume = 1) const;

  // One more reference to a file of the data folder; null when it cannot be loaded.
  DS2SAMPLE* HoldForScripts(std::string_view file);
  // These two take any address, also that of a sample that is long gone.
  void ReleaseForScripts(DS2SAMPLE* sample);
  bool IsHeldForScripts(DS2SAMPLE* sample) const;

 private:
  Mdl3ExSharedRef modelResources;  // so that they survive while no model exists
  bool preloaded = false;
  std::vector<ResRef<TEXFONT2>> fonts;
  std::vector<ResRef<DS2SAMPLE>> sounds;
  std::vector<ResRef<I3DTEXTURE2>> textures;
  std::vector<ResRef<MDL3EX>> models;
  std::vector<ResRef<DS2SAMPLE>> soundSlots;  // by GameSound
  std::vector<ResRef<DS2SAMPLE>> scriptSamples;
};
