/*
 * Binds the fields of an achievement to the keys of its INI file and leaves loading and sharing to
 * DataTable.
 */
#include "game/session/tables/achievement_table.h"

#include "game/session/tables/table_loading.h"

namespace {

constexpr IniForm kForm{"Achievement", "numAchs"};

}  // namespace

void AchievementInfo::RegisterProperties(PropertyList<AchievementInfo>& props) {
  props.Int("id", &AchievementInfo::id);
  // Localized marks the texts that depend on the language, which is why the table can be reloaded.
  props.WideString("name", &AchievementInfo::name, 64).Localized();
  props.WideString("description", &AchievementInfo::description, 128).Localized();
  props.Bool("endOfRound", &AchievementInfo::endOfRound);
  props.Int("type", &AchievementInfo::type);
  props.IntArray("levels", &AchievementInfo::levels, -1);
  props.Int("threshold", &AchievementInfo::threshold);
  props.Int("xboxId", &AchievementInfo::xboxId);
  props.Int("ps3Id", &AchievementInfo::ps3Id);
  props.Int("animialType", &AchievementInfo::animialType);
}

TableRef<AchievementInfoTable> AchievementInfoTable::Acquire(std::string_view file) {
  return AcquireSections(file, kForm);
}

// Uses the same form as Acquire, so both look for the same sections.
void AchievementInfoTable::Reload(std::string_view file) { ReloadSections(file, kForm); }
