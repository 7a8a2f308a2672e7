#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/byte_stream.h"
#include "game/session/records/inventory_entry.h"

class RecordImage;
struct StageInfo;

// All that the game remembers of one player. An index out of range reads as 0 and writes nothing.
class Profile {
 public:
  static constexpr size_t kImageSize = 23812;

  // Draws a new profile id, for which it seeds the random generator from the clock.
  Profile();
  void Reset() { *this = Profile(); }

  // The path is relative to the user root (see ProfileSlotPath), and its folder is created. 0 or -1; a failure
  // leaves the system's error number in `error` when one is given.
  int Save(std::string_view path, int* error = nullptr);
  // A missing or damaged file clears `valid` and changes nothing else.
  bool Load(std::string_view path);

  enum class Reading { kLoaded, kMissing, kDamaged, kUnreadable };
  // Load, saying how it went; `error` receives the system's error number of a file that could not be read.
  Reading Read(std::string_view path, int& error);

  int GetBestScore(int stage) const;
  void SetBestScore(int stage, int score);
  bool IsAchievementEarned(int index) const;
  void SetAchievementEarned(int index);
  bool IsObjectiveCompleted(int index) const;
  int GetCareerKills(int species) const;

  void AddRifleXp(int amount);
  void AddShotgunXp(int amount);
  void AddBowXp(int amount);

  InventoryEntry* FindItem(int item);
  const InventoryEntry* FindItem(int item) const;
  bool HasItem(int item) const { return FindItem(item) != nullptr; }
  bool IsItemEquipped(int item) const;
  void SetItemEquipped(int item);
  // Does nothing when the inventory is full.
  void AddItem(int item, int quantity, int value, int rowId, int flags);
  void UpdateItem(int item, int quantity, int value, int rowId);
  // Makes the inventory that of the service. What was equipped stays so.
  void CopyInventory(std::span<const InventoryEntry> fromService);

  // Back to rank 1 and to the welcome, with everything equipped.
  void ResetForSync();
  void UnlockAllStages() { stageUnlocked.fill(true); }
  void SetLastStage(const StageInfo* stage) { lastStage = stage; }
  // The card that the stage selection opens on; null for what is not one event category.
  int* FirstStageCard(int eventCategory);

  bool valid = false;
  int profileId = 0;
  std::u16string name;  // 15 characters are saved
  std::array<int, 500> objectives{};
  std::array<int, 50> achievements{};
  std::array<int, 40> bestScores{};

  // By discipline: rifle, shotgun, bow.
  std::array<int, 3> xp{};
  std::array<int, 3> rank{1, 1, 1};
  std::array<bool, 3> rankedUp{};

  int zelcoins = 1000;
  int glintcoins = 1000;

  // The career
  std::array<int, 100> careerCounters{};  // sums of PLAYERSTATE::CareerCounter, so the kills of each species first
  int rareHits = 0;
  int slowMotionHits = 0;
  float longestKillDistance = 0;
  std::array<int, 2> spareCounters{};
  int bestHitRun = 0;
  int bestClayRun = 0;
  int hits = 0;
  int shotsFired = 0;
  int illegalHits = 0;
  int illegalKills = 0;
  float floatTally = 0;
  int jumpHits = 0;
  int claysHit = 0;
  int specialClaysHit = 0;

  std::array<InventoryEntry, kInventorySize> inventory;
  std::array<int, 100> stageStates{};
  std::array<bool, 40> stageUnlocked{};

  // The menus
  bool welcomeShown = false;
  bool starterInventoryReceived = false;
  int firstSportCard = 0;
  bool firstPlayHintPending = true;
  bool savedOnce = false;
  const StageInfo* lastStage = nullptr;  // not saved

 private:
  void MapFields(RecordImage& image);
  void MapCareer(RecordImage& image);
  void MapInventory(RecordImage& image);

  std::array<int, 4> firstStageCards{1, 1, 1, 1};
  Bytes loadedImage = Bytes(kImageSize);  // keeps the reserved bytes
};

// The script library "Profile", which has no functions.
void LbRegisterProfileLib();
