/*
 * Holds one player's lasting record and moves it to and from a file image of fixed size. Save and
 * Read share MapFields, and the mode of the RecordImage decides which way the values go, so one
 * list of offsets serves both. Save writes over a copy of the last loaded image, which carries
 * along the bytes that no field covers. Read fills the fields only after the magic number and the
 * checksum agree. In the inventory, an entry whose item is kNoItem is a free slot.
 */
#include "game/session/records/profile.h"

#include <algorithm>
#include <utility>

#include "engine/entity/script/script_library.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/crc.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/random.h"
#include "engine/platform/text/string_table.h"
#include "game/session/records/record_image.h"
#include "game/session/records/saturating.h"
#include "game/session/tables/experience_table.h"
#include "game/session/tables/stage_table.h"

namespace {

constexpr uint32_t kMagic = 0x12345678;
constexpr size_t kCrcOffset = 8;
constexpr size_t kNameField = 16;
// The entries end at 3008 + 1000 * 20 = 23008, before stageStates at 23168; a larger
// kInventorySize must still fit in that gap.
constexpr size_t kInventoryOffset = 3008;
constexpr size_t kInventoryEntrySize = 20;
// This byte lies between firstSportCard, which ends at 23631, and firstPlayHintPending at 23633.
// No field maps it, so it lives in loadedImage alone.
constexpr size_t kReservedFlagOffset = 23632;

constexpr int kDefaultNameString = 132;
constexpr int kProfileIdLimit = 65535;
constexpr int kOpenStageStates = 50;
// Contains the bit kEquipped, so IsItemEquipped is true for an entry with these flags.
constexpr int kSynchronisedFlags = 3;
// The position here is the index into firstStageCards, which is saved in that order. Reordering
// the list would give saved cards to other categories.
constexpr std::array kCategoriesWithCards{kCategoryArchery, kCategoryRifle, kCategorySkeet, kCategoryTrap};

struct Header {
  uint32_t magic = kMagic;
  uint32_t size = Profile::kImageSize;
  uint32_t crc = 0;

  void Map(RecordImage& image) {
    image.Field(0, magic);
    image.Field(4, size);
    image.Field(kCrcOffset, crc);
  }
};

// Computed with its own field at zero.
uint32_t CrcOf(Bytes image) {
  // The image was passed by value, so the zeros go into a copy and the caller's stored checksum
  // stays.
  std::fill_n(image.begin() + kCrcOffset, sizeof(uint32_t), 0);
  return SlCrc32(0, image);
}

int ValueAt(std::span<const int> values, int index) { return IsIndexOf(index, values) ? values[index] : 0; }

}  // namespace

Profile::Profile() : name(SlGetString(kDefaultNameString).substr(0, kNameField - 1)) {
  SlRandSeedTime();
  profileId = SlRandInt(kProfileIdLimit);
  // The first 50 of the 100 states start at 1, the others stay 0.
  std::fill_n(stageStates.begin(), kOpenStageStates, 1);
  loadedImage[kReservedFlagOffset] = 1;
}

// The offsets are the file format: moving one makes existing files load wrongly. Arrays take their
// full length, so objectives run from 148 to 148 + 500 * 4 = 2148, where achievements begin. Flags
// take one byte each, which is why stageUnlocked needs just 40 bytes, from 23568 to 23608.
void Profile::MapFields(RecordImage& image) {
  image.Field(12, valid);
  image.Field(16, profileId);
  image.Text(20, name, kNameField);
  image.Field(148, objectives);
  image.Field(2148, achievements);
  image.Field(2348, bestScores);
  image.Field(2508, xp);
  image.Field(2520, rank);
  image.Field(2532, rankedUp);
  image.Field(2536, zelcoins);
  image.Field(2540, glintcoins);
  MapCareer(image);
  MapInventory(image);
  image.Field(23168, stageStates);
  image.Field(23568, stageUnlocked);
  image.Field(23608, welcomeShown);
  image.Field(23609, starterInventoryReceived);
  image.Field(23612, firstStageCards);
  image.Field(23628, firstSportCard);
  image.Field(23633, firstPlayHintPending);
  image.Field(23640, savedOnce);
}

void Profile::MapCareer(RecordImage& image) {
  image.Field(2548, careerCounters);
  image.Field(2948, rareHits);
  image.Field(2952, slowMotionHits);
  image.Field(2956, longestKillDistance);
  image.Field(2960, spareCounters);
  image.Field(2968, bestHitRun);
  image.Field(2972, bestClayRun);
  image.Field(2976, hits);
  image.Field(2980, shotsFired);
  image.Field(2984, illegalHits);
  image.Field(2988, illegalKills);
  image.Field(2992, floatTally);
  image.Field(2996, jumpHits);
  image.Field(3000, claysHit);
  image.Field(3004, specialClaysHit);
}

void Profile::MapInventory(RecordImage& image) {
  // Free slots are mapped too, so an entry keeps its place: entry 2 is at 3008 + 2 * 20 = 3048.
  size_t offset = kInventoryOffset;
  for (InventoryEntry& entry : inventory) {
    image.Field(offset, entry.item);
    image.Field(offset + 4, entry.quantity);
    image.Field(offset + 8, entry.value);
    image.Field(offset + 12, entry.flags);
    image.Field(offset + 16, entry.rowId);
    offset += kInventoryEntrySize;
  }
}

int Profile::Save(std::string_view path, int* error) {
  // Set before the mapping because the flag is itself saved, and Read takes it back from the file.
  valid = true;
  Bytes bytes = loadedImage;
  RecordImage image(bytes, RecordImage::kWrite);
  Header header;
  header.Map(image);
  MapFields(image);
  // The checksum covers the header and all fields, so it is computed after both are in place. The
  // header is then mapped a second time to store it.
  header.crc = CrcOf(bytes);
  header.Map(image);
  SlMakeDirsForFile(SlUserRootPath() + std::string(path));
  return SlUserFileWrite(path, bytes, error);
}

bool Profile::Load(std::string_view path) {
  int error = 0;
  return Read(path, error) == Reading::kLoaded;
}

Profile::Reading Profile::Read(std::string_view path, int& error) {
  // Stays false on each early return below; after a successful read, MapFields replaces it with
  // the saved value.
  valid = false;
  Bytes bytes(kImageSize);
  switch (SlUserFileReadExactly(path, bytes, error)) {
    case SlUserFileReading::kRead:
      break;
    case SlUserFileReading::kMissing:
      return Reading::kMissing;
    case SlUserFileReading::kOtherLength:
      return Reading::kDamaged;
    case SlUserFileReading::kFailed:
      return Reading::kUnreadable;
  }
  RecordImage image(bytes, RecordImage::kRead);
  Header header;
  header.Map(image);
  // Checked before MapFields, so a damaged file cannot leave the profile half overwritten.
  if (header.magic != kMagic || header.crc != CrcOf(bytes)) return Reading::kDamaged;

  MapFields(image);
  // The image does not hold this pointer, so it would otherwise still name the stage chosen before
  // the load.
  lastStage = nullptr;
  // The next Save starts from these bytes.
  loadedImage = bytes;
  return Reading::kLoaded;
}

int Profile::GetBestScore(int stage) const { return ValueAt(bestScores, stage); }

void Profile::SetBestScore(int stage, int score) {
  if (IsIndexOf(stage, bestScores)) bestScores[stage] = score;
}

bool Profile::IsAchievementEarned(int index) const { return ValueAt(achievements, index) != 0; }

void Profile::SetAchievementEarned(int index) {
  if (IsIndexOf(index, achievements)) achievements[index] = 1;
}

bool Profile::IsObjectiveCompleted(int index) const { return ValueAt(objectives, index) != 0; }

int Profile::GetCareerKills(int species) const { return ValueAt(careerCounters, species); }

void Profile::AddRifleXp(int amount) { AddSaturating(xp[kDisciplineRifle], amount); }
void Profile::AddShotgunXp(int amount) { AddSaturating(xp[kDisciplineShotgun], amount); }
void Profile::AddBowXp(int amount) { AddSaturating(xp[kDisciplineBow], amount); }

const InventoryEntry* Profile::FindItem(int item) const {
  const auto found = std::ranges::find(inventory, item, &InventoryEntry::item);
  // Searching for kNoItem would find a free slot, so that value is refused even when there is a
  // match.
  return item == kNoItem || found == inventory.end() ? nullptr : &*found;
}

// Without as_const the call would pick this same overload and recurse without end. Casting const
// away is allowed because this object is not const here.
InventoryEntry* Profile::FindItem(int item) { return const_cast<InventoryEntry*>(std::as_const(*this).FindItem(item)); }

bool Profile::IsItemEquipped(int item) const {
  const InventoryEntry* const entry = FindItem(item);
  return entry && (entry->flags & InventoryEntry::kEquipped);
}

void Profile::SetItemEquipped(int item) {
  if (InventoryEntry* const entry = FindItem(item)) entry->flags |= InventoryEntry::kEquipped;
}

void Profile::AddItem(int item, int quantity, int value, int rowId, int flags) {
  // Takes the first free slot and does not look for an entry of the same item; CopyInventory asks
  // HasItem first. Note that rowId comes before flags in the parameters, but after them in the
  // entry.
  const auto empty = std::ranges::find(inventory, kNoItem, &InventoryEntry::item);
  if (empty != inventory.end()) *empty = {item, quantity, value, flags, rowId};
}

void Profile::UpdateItem(int item, int quantity, int value, int rowId) {
  // The whole entry is replaced except for its flags, which is how equipped items stay equipped.
  if (InventoryEntry* const entry = FindItem(item)) *entry = {item, quantity, value, entry->flags, rowId};
}

void Profile::CopyInventory(std::span<const InventoryEntry> fromService) {
  for (const InventoryEntry& entry : fromService) {
    if (HasItem(entry.item))
      UpdateItem(entry.item, entry.quantity, entry.value, entry.rowId);
    else
      AddItem(entry.item, entry.quantity, entry.value, entry.rowId, entry.flags);
  }
  // Frees what the service did not list. If 5 and 7 are held and the service sends 5 and 9, then 5
  // is updated, 9 is added and 7 is dropped here. An empty list frees every slot.
  for (InventoryEntry& held : inventory) {
    if (std::ranges::find(fromService, held.item, &InventoryEntry::item) != fromService.end()) continue;
    // Item and flags are enough to clear, since AddItem overwrites the whole entry when it reuses
    // the slot.
    held.item = kNoItem;
    held.flags = 0;
  }
}

void Profile::ResetForSync() {
  rank.fill(1);
  rankedUp.fill(false);
  welcomeShown = false;
  for (InventoryEntry& entry : inventory)
    if (entry.item > 0) entry.flags = kSynchronisedFlags;
}

int* Profile::FirstStageCard(int eventCategory) {
  // The pointer leads into firstStageCards, so what the caller writes through it is kept by the
  // next Save.
  for (size_t i = 0; i < kCategoriesWithCards.size(); ++i)
    if (kCategoriesWithCards[i] == eventCategory) return &firstStageCards[i];
  return nullptr;
}

void LbRegisterProfileLib() { LbRegisterLibrary("Profile", {}); }
