#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/convert.h"

struct IniForm;
template <class Record>
struct ColumnForm;
template <class T>
class PropertyList;

struct TableReleaser {
  void operator()(auto* table) const { table->Release(); }
};

// One user's share of a table. It is never null when it comes from Acquire; reset it or destroy it to let go.
template <class Table>
using TableRef = std::unique_ptr<Table, TableReleaser>;

// A table of design data. Each kind is loaded from the data folder by its first user, whose file name decides, and is
// shared until the last one lets go. An INI file that cannot be used gives an unshared table of one default record; a
// missing column file gives an empty table. A file that is missing or damaged is logged, and its table says why.
// Main thread only.
template <class Table, class Record>
class DataTable {
 public:
  int Count() const { return count; }
  std::span<const Record> Records() const { return std::span(records).first(count); }
  // Null outside the records in use.
  const Record* GetAt(int index) const { return IsIndexOf(index, Records()) ? &records[index] : nullptr; }
  // Empty when the file was whole; else its name and what is wrong with it, as the log has it.
  const std::string& Problem() const { return problem; }

 protected:
  // These three are in table_loading.h.
  static TableRef<Table> AcquireSections(std::string_view file, const IniForm& form,
                                         void (*readMore)(Table&) = nullptr);
  static TableRef<Table> AcquireColumns(std::string_view file, int capacity, const ColumnForm<Record>& form);
  static void ReloadSections(std::string_view file, const IniForm& form);

  std::vector<Record> records;  // those in use, then the free ones
  std::string problem;

 private:
  friend TableReleaser;

  static TableRef<Table> Share(Table* table) {
    ++table->users;
    return TableRef<Table>(table);
  }

  void Release() {
    if (--users > 0) return;
    if (this == shared) shared = nullptr;
    delete static_cast<Table*>(this);
  }

  void ReadSections(const IniForm& form, int sectionCount);

  static inline Table* shared = nullptr;

  int count = 0;
  int users = 0;
};
