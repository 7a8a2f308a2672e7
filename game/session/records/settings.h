#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/byte_stream.h"

class RecordImage;
template <class T>
class PropertyList;

// The player's options. They are kept twice in the user root, as an image and as text; the text is read last, so the
// image decides only what has no key. Results are 0 or -1.
class Settings {
 public:
  static constexpr size_t kImageSize = 16916;

  struct TopScore {
    int score = 0;
    std::u16string name;
  };
  using StageScores = std::array<TopScore, 5>;  // the best first

  // Fills the top scores of the stage table's stages with made-up ones.
  Settings();

  // A missing or damaged image changes nothing.
  int LoadImage(std::string_view name);
  int SaveImage(std::string_view name, int* error = nullptr) const;
  // Every key that the file lacks takes its default, also when there is no file.
  int LoadText(std::string_view name);
  int SaveText(std::string_view name, int* error = nullptr) const;

  // Does nothing unless the score beats one of the five.
  void InsertScore(int table, int stage, int score, std::u16string_view name);

  int curProfileSlot = -1;  // 0 to 4, or -1 for none
  float volMaster = 1;
  float volSfx = 0.7f;
  float volMusic = 0.5f;
  float volVoice = 1;
  float volEngine = 0.5f;
  bool online = true;
  float visDist = 0.5f;
  bool drawCloudShadows = true;
  bool drawCaustics = true;
  bool swayTiles = true;
  float swayDistFactor = 1;
  bool staticsInRefl = true;
  bool reflectionOn = true;
  bool foliageOn = true;
  bool foliageSway = true;
  bool reflTerrain = true;
  bool reflObjects = true;
  bool reflFoliage = true;
  float folDist = 1;
  int panRange = 1;
  bool shakeToReload = false;
  std::array<int, 4> controlStyle{};
  std::array<float, 4> sensitivity{0.5f, 0.5f, 0.5f, 0.5f};
  std::array<bool, 4> invertCont{};
  bool kinectOn = false;
  bool runHwConfig = true;
  int defaultDetail = 1;        // 0 to 2
  bool detailOverride = false;  // defaultDetail is still to be applied
  bool disableEventTimer = false;
  bool startAtMainMenu = false;
  bool perfectCasts = false;
  bool defaultAllUnlocked = false;
  bool drawAllIndicators = false;
  bool showScoreIcons = true;
  int showHelpIcons = 1;
  bool showEnglishUnits = true;
  int language = 0;
  bool hasBeenRun = false;
  bool showDebugMenu = true;
  bool absoluteAiming = false;
  int layerDetail = 2;
  std::string loginName = "LoginName";
  bool savePassword = false;
  // In the clear. Files get it sealed, and only while savePassword is set.
  std::string password;

  // By stage. The first table is for the first player's score, the second for the sum of all players' scores.
  std::array<std::array<StageScores, 40>, 2> topScores;

 private:
  struct Group;
  static const Group kGroups[3];

  static void RegisterOptions(PropertyList<Settings>& props);
  static void RegisterEngineOptions(PropertyList<Settings>& props);
  static void RegisterDebugOptions(PropertyList<Settings>& props);

  void SeedTopScores();
  void MapFields(RecordImage& image);
  void MapTopScores(RecordImage& image);
  Settings WithSealedPassword() const;
  void UnsealPassword();

  std::string storedPassword;             // as files hold it; empty except while one is read or written
  Bytes loadedImage = Bytes(kImageSize);  // keeps the reserved bytes
};
