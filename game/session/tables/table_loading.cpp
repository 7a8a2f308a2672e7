/*
 * Opens and checks the two forms of table file, scrambled INI sections and scrambled
 * comma-separated lines, for the table templates in the header. Each check gives its reason as
 * text, empty when all is well; Report logs it and the table keeps it. A problem need not stop the
 * load: a column table is still read after a bad row, and an INI table whenever a count above 0
 * was found.
 */
#include "game/session/tables/table_loading.h"

#include "engine/entity/engine_state.h"
#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/value_text.h"

namespace {

// A damaged count must not exhaust the memory.
constexpr int kMaxSections = 4096;
// Report compares its reason with this text to tell an absent file from a damaged one.
constexpr const char* kMissing = "it is missing";

std::string TablePath(std::string_view file) { return gEngine.dataPath + std::string(file); }

// Logs it, and gives the table's own account of it.
std::string Report(std::string_view file, const std::string& reason) {
  const std::string path = TablePath(file);
  if (reason == kMissing)
    SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", path.c_str());
  else
    SlLog(SLLOG_LOAD, "** WARNING ** damaged table file %s: %s\n", path.c_str(), reason.c_str());
  return std::string(file) + ": " + reason;
}

// The file as the table reads it, or why it cannot be read.
std::string ReadProblem(std::string_view file, int key, std::optional<std::string>& contents) {
  const std::string path = TablePath(file);
  contents = SlLoadTextFile(path, key);
  if (!contents) return SlFileExists(path) ? "it cannot be read" : kMissing;
  const std::string notText = SlNotTextReason(*contents);
  return notText.empty() ? std::string() : notText + " (damaged, or not scrambled as the game expects)";
}

// The first bad row, or a file of none.
std::string RowsProblem(std::string_view file, std::string_view cells) {
  SLCSVFILE lines;
  lines.Open(TablePath(file), kTableKey);
  int rows = 0;
  // RowProblem has three outcomes: no value for a line that does not count as a row, an empty text
  // for a good row, and a reason for a bad one, which ends the check.
  for (int row = 1;; ++row) {
    const std::optional<std::string> reason = lines.RowProblem(cells);
    if (reason && !reason->empty()) return Format("bad row %i: %s", row, reason->c_str());
    rows += reason ? 1 : 0;
    if (!lines.NextLine()) break;
  }
  return rows == 0 ? "it has no rows" : "";
}

}  // namespace

// Pads to three digits: with the prefix Stage, 7 gives Stage007 and 1000 gives Stage1000.
std::string IniForm::Section(int index) const { return Format("%s%03i", prefix, index); }

OpenIniTable::OpenIniTable(std::string_view file, const IniForm& form) {
  std::optional<std::string> contents;
  const std::string reason = ReadProblem(file, form.scrambleKey, contents);
  // Only a result of 0 makes the destructor close the file; a positive one counts as open too, but
  // is left open.
  const int opened = contents ? SlIniOpenXor(TablePath(file), form.scrambleKey) : -1;
  openedHere = opened == 0;
  const std::string sectionsReason = opened >= 0 ? CheckSections(form) : std::string();
  if (!reason.empty() || !sectionsReason.empty()) problem = Report(file, reason.empty() ? sectionsReason : reason);
}

// Also finds the count.
std::string OpenIniTable::CheckSections(const IniForm& form) {
  if (SlIniSection(form.prefix) != 0) return Format("it has no section [%s]", form.prefix);
  const int given = SlIniGetInt(form.countKey, 0);
  // The clamped count is kept even when a check below fails: 5000 loads 4096 records and reports a
  // problem, while -3 gives 0, for which AcquireSections returns one default record and does not
  // share the table.
  count = std::clamp(given, 0, kMaxSections);
  if (given <= 0) return Format("[%s] gives no %s above 0", form.prefix, form.countKey);
  if (given > kMaxSections) return Format("%s=%i is more than %i", form.countKey, given, kMaxSections);
  for (int i = 0; i < count; ++i)
    if (SlIniSection(form.Section(i)) != 0) return Format("it has no section [%s]", form.Section(i).c_str());
  return {};
}

OpenIniTable::~OpenIniTable() {
  if (openedHere) SlIniClose();
}

std::string CheckColumnTable(std::string_view file, std::string_view cells) {
  std::optional<std::string> contents;
  std::string reason = ReadProblem(file, kTableKey, contents);
  if (reason.empty()) reason = RowsProblem(file, cells);
  return reason.empty() ? std::string() : Report(file, reason);
}

SLCSVFILE OpenColumnTable(std::string_view file) {
  SLCSVFILE lines;
  lines.Open(TablePath(file), kTableKey);
  return lines;
}

int ReadLineId(SLCSVFILE& line) {
  const std::string cell = line.ReadString().value_or("");
  // AcquireColumns skips negative ids, so a row whose own id is negative is passed over like a
  // blank one.
  return Trim(cell).empty() ? -1 : ParseInt(cell);
}

void ReadCell(SLCSVFILE& line, int& value) { line.ReadInt(value); }
void ReadCell(SLCSVFILE& line, float& value) { line.ReadFloat(value); }
void ReadCell(SLCSVFILE& line, bool& value) { line.ReadBool(value); }
void ReadCell(SLCSVFILE& line, VECTOR3& value) { line.ReadVector3(value); }
void ReadCell(SLCSVFILE& line, std::string& path) { ReadCell(line, TextCell{path, kPathField - 1}); }
// TextCell holds a reference, so this copy of it still writes to the record's string. A missing
// cell empties that string.
void ReadCell(SLCSVFILE& line, TextCell cell) { cell.text = line.ReadCell(cell.maxLength).value_or(""); }
