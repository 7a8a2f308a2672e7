#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

using Path = std::filesystem::path;

// The numbers that the launcher's messages show. Other errors keep the system's own number, offset by 1000.
enum FileError : int {
  kNoFileError = 0,
  kFileNotFound = 2,
  kFolderNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kFileInUse = 32,
  kDiskFull = 112,  // or the user's quota
  kFileExists = 183,
};

// Hands over a regular file in blocks of 32 KiB, until `take` answers false. False unless it was read to its end.
bool ReadBlocks(const Path& file, const std::function<bool(std::string_view)>& take);
std::optional<std::string> ReadFile(const Path& file, size_t maxSize = SIZE_MAX);
// None unless it is a regular file.
std::optional<uint64_t> FileSize(const Path& file);
bool IsFolder(const Path& folder);
std::optional<uint64_t> FreeSpace(const Path& folder);

void DeleteFileForced(const Path& file);
// Puts a file in another's place in one step. A program ("*.exe") becomes executable, as HTTP carries no modes.
FileError ReplaceFile(const Path& from, const Path& to);
// The same with a copy of the file.
FileError ReplaceByCopy(const Path& from, const Path& to);

// A file open for writing. It never follows a link.
class OutputFile {
 public:
  enum Mode { kEmptied, kAppended };

  OutputFile(const Path& file, Mode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False once opening or any write has failed.
  bool Ok() const { return ok; }
  // Why it is no longer Ok.
  FileError Error() const { return error; }
  bool Write(std::string_view bytes);

 private:
  int descriptor = -1;
  bool ok = false;
  FileError error = kNoFileError;
};

}  // namespace launcher
