/*
 * Describes a stage's fields to the property system and loads the stage records from scrambled INI
 * sections into one shared table. Acquire hands out the table that is already loaded, whatever
 * file is asked for; Reload reads the sections again into the same records, so pointers to them
 * stay good.
 */
#include "game/session/tables/stage_table.h"

#include "engine/host/text.h"
#include "game/session/tables/table_loading.h"

namespace {

constexpr IniForm kForm{"Stage", "numStages", kTableKey};

}  // namespace

void StageInfo::RegisterProperties(PropertyList<StageInfo>& props) {
  props.WideString("description", &StageInfo::description, 1024).Localized();
  props.Int("id", &StageInfo::id);
  props.Int("guid", &StageInfo::guid);
  props.WideString("name", &StageInfo::name, 64).Localized();
  props.WideString("style", &StageInfo::style, 64).Localized();
  props.String("previewFile", &StageInfo::previewFile, kPathField);
  props.String("scriptFile", &StageInfo::scriptFile, kPathField);
  props.Bool("complete", &StageInfo::complete);
  props.Bool("debug", &StageInfo::debug);
  props.Int("gold", &StageInfo::gold);
  props.Int("silver", &StageInfo::silver);
  props.Int("bronze", &StageInfo::bronze);
  props.String("hintTexFile", &StageInfo::hintTexFile, kPathField);
  props.Int("mapIconX", &StageInfo::mapIconX);
  props.Int("mapIconY", &StageInfo::mapIconY);
  // The keys are next.0 to next.3, each with a default of -1.
  for (int i = 0; i < 4; ++i) props.Int(Format("next.%i", i), PROP_FIELD(next[i]), -1);
  props.Int("numOreDeposits", &StageInfo::numOreDeposits);
  props.Int("continent", &StageInfo::continent);
  props.Float("globePitch", &StageInfo::globePitch);
  props.Float("globeYaw", &StageInfo::globeYaw);
  props.Int("objective1Id", &StageInfo::objective1Id);
  props.Int("objective2Id", &StageInfo::objective2Id);
  props.Int("objective3Id", &StageInfo::objective3Id);
  props.Int("objective4Id", &StageInfo::objective4Id);
  props.Int("objective5Id", &StageInfo::objective5Id);
  props.Int("numPaths", &StageInfo::numPaths);
  props.Int("weaponCategory", &StageInfo::weaponCategory, -1);
  props.Int("eventCategory", &StageInfo::eventCategory, -1);
  props.Int("minAmmo", &StageInfo::minAmmo, 50);
}

TableRef<StageInfoTable> StageInfoTable::Acquire(std::string_view file) { return AcquireSections(file, kForm); }

// Does nothing when no table is loaded. The number of records stays as it was: further sections
// are not read, and a shorter file leaves the later records alone.
void StageInfoTable::Reload(std::string_view file) { ReloadSections(file, kForm); }

// Compares addresses, so a copy of a record is not found.
int StageInfoTable::IndexOf(const StageInfo* stage) const {
  for (int i = 0; i < Count(); ++i)
    if (GetAt(i) == stage) return i;
  return -1;
}
