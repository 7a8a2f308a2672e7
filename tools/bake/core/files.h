#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// None when it is not there or cannot be read; throws, naming it, for anything that is not a file.
std::optional<std::string> ReadFile(const Path& file);
// For a file that must be there: throws, naming it and the reason, when it cannot be read.
std::string ReadRequiredFile(const Path& file);
// Why there is no file to read there ("Is a named pipe, not a file", "Is a link to a file that is not there", ...);
// empty for a file or a link to one.
std::string NotAFileReason(const Path& file);

// Writes a file and the folders that lead to it. Readers see the old contents or the new, never a part.
void ReplaceFile(const Path& file, std::string_view contents);

// New contents for a set of files, each written whole under a name of its own beside the file that it replaces. None
// takes its file's place until PutInPlace, so a failure while they are written leaves every file as it was: unless
// PutInPlace has finished, the drafts that have not taken their place, and the folders made for them, go with the
// object.
class Drafts {
 public:
  Drafts() = default;
  ~Drafts();
  Drafts(const Drafts&) = delete;
  Drafts& operator=(const Drafts&) = delete;

  void Write(const Path& file, std::string_view contents);
  // Renames each draft to its file, in the order they were written. Only a rename that fails, which needs no room on
  // the disk, stops it part-way.
  void PutInPlace();

 private:
  std::vector<std::pair<Path, Path>> written;  // draft, file
  size_t placed = 0;
  std::vector<Path> madeFolders;  // in the order they were made
  bool done = false;
};

// A file name that no other thread or process is using.
std::string UniqueName();

// 32 hexadecimal digits that stand for the contents.
std::string Digest(std::string_view contents);
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace bake
