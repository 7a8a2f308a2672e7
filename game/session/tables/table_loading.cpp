#include "game/session/tables/table_loading.h"

#include "engine/entity/engine_state.h"
#include "engine/host/text.h"
#include "engine/platform/text/ini.h"

namespace {

// A damaged count must not exhaust the memory.
constexpr int kMaxSections = 4096;

std::string TablePath(std::string_view file) { return gEngine.dataPath + std::string(file); }

}  // namespace

std::string IniForm::Section(int index) const { return Format("%s%03i", prefix, index); }

OpenIniTable::OpenIniTable(std::string_view file, const IniForm& form) {
  const int opened = SlIniOpenXor(TablePath(file), form.scrambleKey);
  openedHere = opened == 0;
  if (opened >= 0 && SlIniSection(form.prefix) == 0) count = std::clamp(SlIniGetInt(form.countKey, 0), 0, kMaxSections);
}

OpenIniTable::~OpenIniTable() {
  if (openedHere) SlIniClose();
}

SLCSVFILE OpenColumnTable(std::string_view file) {
  SLCSVFILE lines;
  lines.Open(TablePath(file), kTableKey);
  return lines;
}

int ReadLineId(SLCSVFILE& line) {
  const std::string cell = line.ReadString().value_or("");
  return Trim(cell).empty() ? -1 : ParseInt(cell);
}

void ReadCell(SLCSVFILE& line, int& value) { line.ReadInt(value); }
void ReadCell(SLCSVFILE& line, float& value) { line.ReadFloat(value); }
void ReadCell(SLCSVFILE& line, bool& value) { line.ReadBool(value); }
void ReadCell(SLCSVFILE& line, VECTOR3& value) { line.ReadVector3(value); }
void ReadCell(SLCSVFILE& line, std::string& path) { ReadCell(line, TextCell{path, kPathField - 1}); }
void ReadCell(SLCSVFILE& line, TextCell cell) { cell.text = line.ReadCell(cell.maxLength).value_or(""); }
