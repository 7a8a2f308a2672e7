#include "generated/table_keys.h"
#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/tables.h"

using namespace bake;

namespace {

constexpr uint8_t kPlain = 0;

constexpr struct {
  const char* source;
  const char* installed;
  uint8_t key;
} kTables[] = {
    {"tables/StageData.ini", "StageData.dat", kTableKey},
    {"tables/ExperienceData.ini", "ExperienceData.dat", kTableKey},
    {"tables/WeaponData.csv", "WeaponData.dat", kTableKey},
    {"tables/ItemsData.csv", "ItemsData.dat", kTableKey},
    {"tables/EquipmentData.csv", "EquipmentData.dat", kTableKey},
    {"tables/AnimalData.ini", "AnimalData.ini", kPlain},
    {"tables/AchievementData.ini", "AchievementData.ini", kPlain},
    {"tables/ScoringIBO.ini", "ScoringIBO.ini", kPlain},
    {"tables/ScoringASA.ini", "ScoringASA.ini", kPlain},
};

}  // namespace

BAKE_RECIPE(DesignTables) {
  for (const auto& table : kTables)
    out.Write(table.installed, Scrambled(WithoutComments(out.Read(table.source)), table.key));
}
