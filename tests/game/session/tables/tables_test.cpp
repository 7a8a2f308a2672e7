/*
 * Writes small table files into a temporary data folder, or points the engine at the installed
 * ones, and checks what the table classes make of them. Tests and loaders meet in
 * gEngine.dataPath, which the fixtures set, so a file must be written before the table that reads
 * it is acquired. A table is shared while a pointer to it is held, so the lifetime of the local
 * pointers decides whether an Acquire loads afresh or hands out the live table. Tests that follow
 * items to weapons or equipment call LinkTables once the three tables are loaded.
 */
#include <gmock/gmock.h>

#include "engine/entity/engine_state.h"
#include "engine/host/text.h"
#include "game/session/online/starter_items.h"
#include "game/session/tables/achievement_table.h"
#include "game/session/tables/animal_table.h"
#include "game/session/tables/experience_table.h"
#include "game/session/tables/item_table.h"
#include "game/session/tables/scoring_table.h"
#include "game/session/tables/stage_table.h"
#include "generated/table_keys.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/support/folders.h"

namespace {

class DataTables : public testing::Test {
 protected:
  // The folder is a member, so it exists before this body runs and is destroyed only after the
  // destructor has cleared the path.
  DataTables() { gEngine.dataPath = folder.Path().string() + "/"; }
  ~DataTables() override { gEngine.dataPath.clear(); }

  // XORs each byte with the key; the text is taken by value, so the caller's string stays as it
  // is. A key of 0 changes nothing (c ^ 0 is c), which is how the animal tests write plain text.
  void Write(std::string_view name, std::string text, uint8_t key = kTableKey) {
    for (char& c : text) c = static_cast<char>(c ^ key);
    folder.Write(name, text);
  }

  TempFolder folder;
};

class ShippedTables : public DataTables {
 protected:
  // Runs after the base constructor and replaces the temporary path; the base destructor clears
  // whichever path was set.
  ShippedTables() { gEngine.dataPath = (InstallFolder() / "Data/").string(); }
};

TEST_F(DataTables, AreSharedUntilTheLastUserLetsGo) {
  // With no file in the folder, Acquire still gives a table: one record with default values.
  auto fallback = StageInfoTable::Acquire();
  ASSERT_EQ(fallback->Count(), 1);
  EXPECT_EQ(fallback->GetAt(0)->minAmmo, 50);

  // Three stages are announced but Stage001 has no section: it must still take row 1, with
  // defaults such as eventCategory -1, so that Stage002 keeps row 2. Only next.3 is given, so the
  // other three stay -1.
  Write("StageData.dat", "[Stage]\nnumStages=3\n[Stage000]\nname.eng=Pond\n[Stage002]\nid=4\nguid=9\nnext.3=1\n");
  // The fallback is still held here, yet the written file must be loaded: a fallback is not handed
  // out in place of real rows.
  auto first = StageInfoTable::Acquire();
  fallback.reset();
  // While first is held, the file name does not matter: this gives the same table though Other.dat
  // does not exist. After the last reset below, the same call looks for that file and ends with
  // the fallback's single record.
  auto second = StageInfoTable::Acquire("Other.dat");
  ASSERT_EQ(first, second);
  first.reset();
  EXPECT_EQ(second->GetAt(0)->name, u"Pond");
  EXPECT_EQ(second->GetAt(1)->eventCategory, -1);
  EXPECT_EQ(second->GetAt(2)->next, (std::array{-1, -1, -1, 1}));
  EXPECT_EQ(second->IndexOf(second->GetAt(2)), 2);
  // Rows run from 0 to 2, and an index on either side gives null.
  EXPECT_FALSE(second->GetAt(3) || second->GetAt(-1));
  second.reset();
  EXPECT_EQ(StageInfoTable::Acquire("Other.dat")->Count(), 1);
}

TEST_F(DataTables, ReloadInPlaceAndNoMoreThanWasLoaded) {
  Write("AnimalData.ini", "[Animal]\nnumAnimals=1\n[Animal000]\nname.eng=Elk\n", 0);
  const auto animals = AnimalInfoTable::Acquire();
  // This reference is taken before the reloads and read after them, so Reload has to refill the
  // existing record, not replace it.
  const AnimalInfo& elk = *animals->GetAt(0);
  EXPECT_EQ(elk.NextSpawnName(), "Elk-0");
  // The file now claims 900 rows, but the table must keep its one. The spawn counter outlives the
  // reload, so the next name is Wapiti-1, not Wapiti-0.
  Write("AnimalData.ini", "[Animal]\nnumAnimals=900\n[Animal000]\nname.eng=Wapiti\n", 0);
  AnimalInfoTable::Reload();
  // A reload from a file that is not there leaves the row as it was: the name is still Wapiti
  // below.
  AnimalInfoTable::Reload("Missing.ini");
  EXPECT_EQ(animals->Count(), 1);
  EXPECT_EQ(elk.NextSpawnName(), "Wapiti-1");
  animals->ResetSpawnCounters();
  EXPECT_EQ(elk.NextSpawnName(), "Wapiti-0");
}

// Drives and flushes name every creature that they spawn while the stage plays: the name is written without a text of
// its own, long or short, and each species counts its own.
TEST_F(DataTables, ASpawnNameIsMadeWithoutAllocating) {
  Write("AnimalData.ini",
        "[Animal]\nnumAnimals=2\n[Animal000]\nname.eng=White-Tailed Buck\n[Animal001]\nname.eng=Grouse\n", 0);
  const auto animals = AnimalInfoTable::Acquire();
  // White-Tailed Buck-0 has 19 characters, more than the 15 that a libstdc++ string holds in
  // place, so building it as a std::string would show up as an allocation there. Grouse-0 stands
  // between two bucks to show that neither species advances the other's number.
  const std::pair<int, std::string_view> cases[] = {
      {0, "White-Tailed Buck-0"}, {0, "White-Tailed Buck-1"}, {1, "Grouse-0"}, {0, "White-Tailed Buck-2"}};
  for (const auto& [row, expected] : cases) {
    // Made just before the call and read straight after it, so nothing else in the loop is
    // counted.
    const AllocationCounter allocations;
    const std::string_view name = animals->GetAt(row)->NextSpawnName();
    EXPECT_EQ(allocations.Count(), 0) << expected;
    EXPECT_EQ(name, expected);
  }
}

TEST_F(DataTables, WeaponColumnsComeInTheirOrder) {
  // Each cell holds its own position, 1 to 62, so a field's value tells which column it was read
  // from: projectileVel must be 4, the fourth cell.
  std::string line = "1";
  for (int cell = 2; cell <= 62; ++cell) line += Format(",%i", cell);
  Write("WeaponData.dat", line);
  const auto weapons = WeaponInfoTable::AcquireDat();
  const WeaponInfo& w = *weapons->FindById(1);
  EXPECT_THAT(
      (std::array{w.projectileVel, w.hitRangeModMax, w.reloadPeriod, w.safeOffset.x, w.zoomRot.z, w.recoilMagView}),
      testing::ElementsAre(4, 13, 21, 26, 43, 49));
  EXPECT_THAT((std::array{w.ammoType, w.damageFar, w.ejectMode, w.projectileType}),
              testing::ElementsAre(3, 18, 23, 50));
  // Cells 51, 58 and 62 joined as text; 62 is the last in the row.
  EXPECT_EQ(w.thumbFile + w.sfxShotFile[1] + w.sfxBreatheInFile, "515862");
  EXPECT_EQ(weapons->limits.maxDamageNear, 350);
}

TEST_F(DataTables, TheFirstWeaponLoaderDecides) {
  Write("WeaponData.ini", "[Weapon]\nnumWeapons=1\nmaxZoom=8\n[Weapon000]\nguid=5\n", kWeaponIniKey);
  const auto weapons = WeaponInfoTable::AcquireIni();
  // No WeaponData.dat exists here; the live .ini table is handed out although the other loader
  // asks.
  EXPECT_EQ(WeaponInfoTable::AcquireDat(), weapons);
  EXPECT_EQ(weapons->limits.maxZoom, 8);
  EXPECT_EQ(weapons->limits.maxDamageNear, 1000);
  EXPECT_EQ(weapons->FindById(5)->projectileVel, 100);
  EXPECT_EQ(weapons->FindById(6), nullptr);
}

TEST_F(DataTables, LinesFillRecordsByIdAndItemsFindTheirTwins) {
  // Acquire below is given 3, and ids 1, 2 and 3 are kept while -5, 4 and the blank lines add
  // nothing. Id 1 comes twice: the later line refills the record in row 0, and its 40 letters are
  // cut to 31.
  Write("ItemsData.dat", "1,2,old\n\r\n-5,1\n2,2\n\n1,1," + std::string(40, 'x') + "\n3,4\n4,4\n");
  Write("WeaponData.dat", "1\n3\n");
  Write("EquipmentData.dat", "2,0.1,0.2,0.3,m,p,c\n3\n");
  const auto weapons = WeaponInfoTable::AcquireDat();
  const auto equipment = EquipInfoTable::Acquire();
  const auto items = ItemInfoTable::Acquire("ItemsData.dat", 3);
  // Points items at records inside the other two tables, so those must be loaded by now and held
  // as long as the links are used.
  items->LinkTables(*weapons, *equipment);

  ASSERT_EQ(items->Count(), 3);
  EXPECT_EQ(items->GetAt(0)->shortName, std::string(31, 'x'));
  EXPECT_EQ(items->FindById(1)->weapon, weapons->GetAt(0));
  EXPECT_EQ(items->FindById(2)->equipment->cardFile, "c");
  // Weapon 3 exists, so a matching id alone does not make a link; item 3 has 4 in its second cell
  // where item 1 has 1.
  EXPECT_EQ(items->FindById(3)->weapon, nullptr);
  EXPECT_EQ(items->FindById(4), nullptr);
  // A miss in this .dat table gives a record whose guid is -999, where the .ini table above gives
  // null.
  EXPECT_EQ(weapons->FindById(4)->guid, -999);
}

TEST_F(DataTables, ExperienceGivesRanks) {
  Write("ExperienceData.dat", "[XP]\nnumXp=3\n[XP000]\n[XP001]\nxpBow=500\n[XP002]\nxpBow=1500\n");
  const auto ranks = ExperienceInfoTable::Acquire();
  // XP000 has no xpBow, so the ranks start at 0, 500 and 1500. 499 is still rank 1 and 500 already
  // rank 2: a start belongs to its rank. Below 0 there is no rank, read here as 0; past the last
  // start there is no next one, and its value is 0.
  for (const auto [xp, rank, from, next] :
       {std::array{-1, 0, 0, 0}, {499, 1, 0, 500}, {500, 2, 500, 1500}, {5000, 3, 1500, 0}}) {
    EXPECT_EQ(ranks->RankOf(kDisciplineBow, xp).value_or(0), rank) << xp;
    EXPECT_EQ(ranks->RankXp(kDisciplineBow, xp), from) << xp;
    EXPECT_EQ(ranks->NextRankXp(kDisciplineBow, xp), next) << xp;
  }
}

TEST_F(ShippedTables, EverythingThatIsOfferedIsAnItem) {
  const auto weapons = WeaponInfoTable::AcquireDat();
  const auto equipment = EquipInfoTable::Acquire();
  const auto stages = StageInfoTable::Acquire();
  const auto items = ItemInfoTable::Acquire();
  items->LinkTables(*weapons, *equipment);

  for (const StarterItem& starter : kStarterItems) EXPECT_EQ(items->FindById(starter.item)->id, starter.item);
  for (const EquipInfo& gear : equipment->Records())
    EXPECT_EQ(items->FindById(gear.guid)->equipment, &gear) << gear.guid;
  for (const StageInfo& stage : stages->Records()) {
    EXPECT_EQ(items->FindById(stage.guid)->type, kItemStage) << stage.guid;
    // Both fields are bit masks, so one shared bit makes a weapon fit.
    const auto fits = [&](const WeaponInfo& weapon) { return (weapon.useCategory & stage.weaponCategory) != 0; };
    EXPECT_GE(std::ranges::count_if(weapons->Records(), fits), 3) << stage.guid;
  }
  for (const WeaponInfo& weapon : weapons->Records()) {
    EXPECT_EQ(items->FindById(weapon.guid)->weapon, &weapon) << weapon.guid;
    EXPECT_THAT(weapon.sfxBreatheInFile, testing::EndsWith(".wav")) << "a cell too many or too few in " << weapon.guid;
    // A starter item feeds a weapon when its type is the weapon's ammoType and LinkTables has
    // given it an equipment record.
    const auto feeds = [&](const StarterItem& starter) {
      const ItemInfo& item = *items->FindById(starter.item);
      return item.type == weapon.ammoType && item.equipment;
    };
    EXPECT_TRUE(std::ranges::any_of(kStarterItems, feeds)) << weapon.guid;
  }
}

// Clays that cross are the skeet card's, and so are birds; clays and game that go away are the trap card's. Every
// card climbs from a stage of rank 1 to harder ones of higher ranks, and every shotgun may be taken to every
// shotgun stage.
TEST_F(ShippedTables, EverySportCardClimbsFromRankOne) {
  const auto weapons = WeaponInfoTable::AcquireDat();
  const auto stages = StageInfoTable::Acquire();
  const auto items = ItemInfoTable::Acquire();
  const std::map<int, int> kCards = {
      {10201, kCategorySkeet}, {10202, kCategorySkeet}, {10300, kCategorySkeet},
      {10200, kCategoryTrap},  {10301, kCategoryTrap},
  };
  for (const auto& [guid, card] : kCards)
    EXPECT_EQ(std::ranges::find(stages->Records(), guid, &StageInfo::guid)->eventCategory, card) << guid;

  for (const int card : {kCategoryArchery, kCategoryRifle, kCategorySkeet, kCategoryTrap}) {
    std::vector<const ItemInfo*> climb;
    for (const StageInfo& stage : stages->Records()) {
      if (stage.eventCategory != card) continue;
      // Equality, not a shared bit: a card's stage admits the weapons of that card and no other
      // category.
      EXPECT_EQ(stage.weaponCategory, card) << stage.guid;
      EXPECT_TRUE(stage.gold > stage.silver && stage.silver > stage.bronze && stage.bronze > 0) << stage.guid;
      climb.push_back(items->FindById(stage.guid));
    }
    // Stages of one rank keep their table order, so the prices below must not fall within a rank
    // either.
    std::ranges::stable_sort(climb, {}, &ItemInfo::silverRank);
    // Front and back are read next, and a single stage could not have both rank 1 and a higher
    // one.
    ASSERT_GE(climb.size(), 2u) << card;
    EXPECT_EQ(climb.front()->silverRank, 1) << card;
    EXPECT_GT(climb.back()->silverRank, 1) << card;
    for (size_t next = 1; next < climb.size(); ++next) {
      EXPECT_GE(climb[next]->silverPrice, climb[next - 1]->silverPrice) << climb[next]->id;
      EXPECT_GE(climb[next]->goldPrice, climb[next - 1]->goldPrice) << climb[next]->id;
    }
  }
  for (const WeaponInfo& weapon : weapons->Records()) {
    if (items->FindById(weapon.guid)->type != kItemShotgun) continue;
    for (const int card : {kCategorySkeet, kCategoryTrap}) EXPECT_TRUE(weapon.useCategory & card) << weapon.guid;
  }
}

TEST_F(ShippedTables, TheSmallerOnesLoad) {
  const auto animals = AnimalInfoTable::Acquire();
  // The AID constants index the rows, so the count must match before they are used.
  ASSERT_EQ(animals->Count(), AID_MAX);
  EXPECT_EQ(animals->GetAt(AID_ELK_M)->femaleType, AID_ELK_F);
  EXPECT_EQ(ExperienceInfoTable::Acquire()->RankOf(kDisciplineRifle, 0), 1);
  EXPECT_EQ(ExperienceInfoTable::Acquire()->RankOf(kDisciplineRifle, 60000), 10);
  EXPECT_EQ(AchievementInfoTable::Acquire()->GetAt(1)->levels[0], -1);

  const auto scoring = ScoringInfoTable::Acquire();
  EXPECT_EQ(ScoringInfoTable::Acquire("ScoringASA.ini"), scoring);
  EXPECT_EQ(scoring->ScoreOf(160), 8);
  EXPECT_EQ(scoring->ScoreOf(0), 0);
}

}  // namespace
