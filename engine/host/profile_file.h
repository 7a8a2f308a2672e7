#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// An INI file of settings, edited in memory and written in one step. Section and key names match whatever their letter
// case and the blanks around them, the first of two alike counts, and lines that are not set stay as they were.
class ProfileFile {
 public:
  // A missing file is an empty one.
  explicit ProfileFile(std::string_view path);

  // Without the blanks around it. Valid until the next Set.
  std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;
  // Writes exactly "key=value": in place, or else at the end of the section, or of the file. Line ends within any of
  // the three become blanks.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // Fails for an empty path, and for a file that exists but could not be read, which stays as it is (FileProblems
  // hears of it). A failure leaves an error number of WriteFile's kind in `error` when one is given: for the file that
  // could not be read, why it could not.
  [[nodiscard]] bool Save(int* error = nullptr) const;

 private:
  struct Section {
    std::vector<std::string> lines;                  // from the header on, without their ends
    std::unordered_map<std::string, size_t> lineOf;  // by lower-case key
  };

  void AddLine(std::string_view line);
  Section& FindOrAddSection(std::string_view name);

  std::string path;
  int readError = 0;  // of a file that exists but could not be read
  std::string_view lineEnd = "\n";
  std::vector<Section> sections{1};                   // the first holds what precedes any header
  std::unordered_map<std::string, size_t> sectionOf;  // by lower-case name
};

}  // namespace host
