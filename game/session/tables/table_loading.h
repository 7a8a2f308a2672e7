#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/text/csv.h"
#include "engine/property/record_db.h"
#include "game/session/tables/data_table.h"
#include "generated/table_keys.h"

// The two forms of table file. Only the tables' own sources need this.

constexpr size_t kPathField = 260;

// The section [Prefix] holds the count; the records are [Prefix000], [Prefix001] and so on.
struct IniForm {
  const char* prefix = "";
  const char* countKey = "";
  int scrambleKey = 0;

  std::string Section(int index) const;
};

// Holds a table's file open in the text database.
class OpenIniTable {
 public:
  OpenIniTable(std::string_view file, const IniForm& form);
  ~OpenIniTable();
  OpenIniTable(const OpenIniTable&) = delete;
  OpenIniTable& operator=(const OpenIniTable&) = delete;

  // 0 for a file that cannot be used.
  int Count() const { return count; }
  // Empty for a whole file; it has been logged.
  const std::string& Problem() const { return problem; }

 private:
  std::string CheckSections(const IniForm& form);

  bool openedHere = false;
  int count = 0;
  std::string problem;
};

// Scrambled comma-separated text: one record a line, its id first.
template <class Record>
struct ColumnForm {
  int Record::*id = nullptr;
  int freeId = 0;
  void (*readRest)(SLCSVFILE& line, Record& record) = nullptr;
  // What each cell of a line holds, the id first: 'i' an integer, 'f' a number, 't' a text or a flag. A line may have
  // more cells, which are not read.
  const char* cells = "i";
};

SLCSVFILE OpenColumnTable(std::string_view file);
// Empty for a whole file; else what is wrong, which has been logged.
std::string CheckColumnTable(std::string_view file, std::string_view cells);
// Negative for a blank line.
int ReadLineId(SLCSVFILE& line);

struct TextCell {
  std::string& text;
  size_t maxLength = 0;
};

void ReadCell(SLCSVFILE& line, int& value);
void ReadCell(SLCSVFILE& line, float& value);
void ReadCell(SLCSVFILE& line, bool& value);
void ReadCell(SLCSVFILE& line, VECTOR3& value);
void ReadCell(SLCSVFILE& line, std::string& path);
void ReadCell(SLCSVFILE& line, TextCell cell);

template <class... Cells>
void ReadCells(SLCSVFILE& line, Cells&&... cells) {
  (ReadCell(line, cells), ...);
}

// The record of this id, or else the first free one.
template <class Records, class Record>
auto* FindOrFree(Records& records, int id, const ColumnForm<Record>& form) {
  const auto fits = [&](const Record& record) { return record.*form.id == id || record.*form.id == form.freeId; };
  const auto found = std::find_if(records.begin(), records.end(), fits);
  return found == records.end() ? nullptr : &*found;
}

template <class Record>
Record DefaultRecord() {
  Record record;
  RecordDb<Record>("Record").SetDefaults(record);
  return record;
}

template <class Table, class Record>
void DataTable<Table, Record>::ReadSections(const IniForm& form, int sectionCount) {
  const RecordDb<Record> db(form.prefix);
  for (int i = 0; i < std::min(sectionCount, count); ++i) db.Load(records[i], kOpenFile, form.Section(i));
}

template <class Table, class Record>
TableRef<Table> DataTable<Table, Record>::AcquireSections(std::string_view file, const IniForm& form,
                                                          void (*readMore)(Table&)) {
  if (shared) return Share(shared);

  const OpenIniTable ini(file, form);
  TableRef<Table> table = Share(new Table);
  table->problem = ini.Problem();
  table->count = std::max(ini.Count(), 1);
  table->records.assign(table->count, DefaultRecord<Record>());
  if (ini.Count() == 0) return table;

  table->ReadSections(form, ini.Count());
  if (readMore) readMore(*table);
  shared = table.get();
  return table;
}

template <class Table, class Record>
void DataTable<Table, Record>::ReloadSections(std::string_view file, const IniForm& form) {
  if (shared) shared->ReadSections(form, OpenIniTable(file, form).Count());
}

template <class Table, class Record>
TableRef<Table> DataTable<Table, Record>::AcquireColumns(std::string_view file, int capacity,
                                                         const ColumnForm<Record>& form) {
  if (shared) return Share(shared);

  Record freeRecord = DefaultRecord<Record>();
  freeRecord.*form.id = form.freeId;
  TableRef<Table> table = Share(new Table);
  table->records.assign(std::max(capacity, 0), freeRecord);

  table->problem = CheckColumnTable(file, form.cells);
  SLCSVFILE lines = OpenColumnTable(file);
  do {
    const int id = ReadLineId(lines);
    Record* const record = id < 0 ? nullptr : FindOrFree(table->records, id, form);
    if (!record) continue;
    if (record->*form.id == form.freeId) ++table->count;
    record->*form.id = id;
    form.readRest(lines, *record);
  } while (lines.NextLine());
  shared = table.get();
  return table;
}
