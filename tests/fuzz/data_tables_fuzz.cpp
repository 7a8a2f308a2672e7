/*
 * Writes the input, followed by fixed counts, to one file per XOR key and hands the files to the
 * table loaders. Most loads are followed by a lookup or by linking the tables, so the loaded rows
 * are used as well as parsed.
 */
#include "engine/platform/files/file.h"
#include "game/session/tables/achievement_table.h"
#include "game/session/tables/animal_table.h"
#include "game/session/tables/experience_table.h"
#include "game/session/tables/item_table.h"
#include "game/session/tables/scoring_table.h"
#include "game/session/tables/stage_table.h"
#include "generated/table_keys.h"
#include "tests/support/folders.h"

namespace {

// The input comes first, so it may give counts of its own.
std::string WriteTable(ByteSpan input, uint8_t key) {
  static const TempFolder folder;
  // The leading newline ends a line the input may have left open, so [Stage] starts a line of its
  // own.
  constexpr std::string_view kCounts =
      "\n[Stage]\nnumStages=2\n[Animal]\nnumAnimals=2\n[Achievement]\nnumAchs=2\n[XP]\nnumXp=2\n"
      "[Scoring]\nnumScoring=2\n[Weapon]\nnumWeapons=2\n";
  Bytes bytes(input.begin(), input.end());
  bytes.insert(bytes.end(), kCounts.begin(), kCounts.end());
  SlXorBytes(bytes, key);
  // The key names the file, so the copies of one input stay side by side and the next run
  // overwrites them.
  return folder.Write(std::to_string(key), AsText(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string plain = WriteTable({data, size}, 0);
  const std::string scrambled = WriteTable({data, size}, kTableKey);

  AnimalInfoTable::Acquire(plain)->GetAt(0)->NextSpawnName();
  AchievementInfoTable::Acquire(plain);
  ScoringInfoTable::Acquire(plain)->ScoreOf(0);
  ExperienceInfoTable::Acquire(scrambled)->RankXp(kDisciplineBow, 100);
  WeaponInfoTable::AcquireIni(WriteTable({data, size}, kWeaponIniKey))->FindById(1);
  const auto stages = StageInfoTable::Acquire(scrambled);
  // The table acquired above is still held in stages while the same path is loaded again.
  StageInfoTable::Reload(scrambled);

  // Both tables are kept in locals so that they outlive the LinkTables call, which gets references
  // to them.
  const auto weapons = WeaponInfoTable::AcquireDat(scrambled, 4);
  const auto equipment = EquipInfoTable::Acquire(scrambled, 4);
  ItemInfoTable::Acquire(scrambled, 4)->LinkTables(*weapons, *equipment);
  return 0;
}
