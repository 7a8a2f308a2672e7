#include "game/session/tables/table_cells.h"
#include "generated/table_keys.h"
#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/source_checks.h"
#include "tools/bake/kit/tables.h"

using namespace bake;

namespace {

constexpr uint8_t kPlain = 0;

// As the game's tables read them.
constexpr TableForm kStages{.prefix = "Stage", .countKey = "numStages"};
constexpr TableForm kExperience{.prefix = "XP", .countKey = "numXp"};
constexpr TableForm kWeapons{.cells = kWeaponCells};
constexpr TableForm kItems{.cells = kItemCells};
constexpr TableForm kEquipment{.cells = kEquipmentCells};
constexpr TableForm kAnimals{.prefix = "Animal", .countKey = "numAnimals"};
constexpr TableForm kAchievements{.prefix = "Achievement", .countKey = "numAchs"};
constexpr TableForm kScoring{.prefix = "Scoring", .countKey = "numScoring"};

constexpr struct {
  const char* source;
  const char* installed;
  uint8_t key;
  TableForm form;
} kTables[] = {
    {"tables/StageData.ini", "StageData.dat", kTableKey, kStages},
    {"tables/ExperienceData.ini", "ExperienceData.dat", kTableKey, kExperience},
    {"tables/WeaponData.csv", "WeaponData.dat", kTableKey, kWeapons},
    {"tables/ItemsData.csv", "ItemsData.dat", kTableKey, kItems},
    {"tables/EquipmentData.csv", "EquipmentData.dat", kTableKey, kEquipment},
    {"tables/AnimalData.ini", "AnimalData.ini", kPlain, kAnimals},
    {"tables/AchievementData.ini", "AchievementData.ini", kPlain, kAchievements},
    {"tables/ScoringIBO.ini", "ScoringIBO.ini", kPlain, kScoring},
    {"tables/ScoringASA.ini", "ScoringASA.ini", kPlain, kScoring},
};

}  // namespace

// A table that the game would refuse at its start fails here, with its line.
BAKE_RECIPE(DesignTables) {
  for (const auto& table : kTables) {
    const std::string source = out.Read(table.source);
    // The installed table always ends its last line, so only its source tells a file cut short in the middle of a row,
    // whose cells may still read as numbers.
    CheckWholeText(table.source, source);
    CheckTable(table.source, CommentsBlanked(source), table.form);
    out.Write(table.installed, Scrambled(WithoutComments(source), table.key));
  }
}
