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
  // Beside the system's, for a path that holds neither a file nor a folder. Negative, like none of the others.
  kNamedPipe = -1,
  kSocket = -2,
  kDevice = -3,
  kNotAFile = -4,  // of a kind that has no name of its own
};

// Whether the error is one of those four.
constexpr bool HoldsNoFile(FileError error) { return error >= kNotAFile && error <= kNamedPipe; }
// What stands at the path when it is neither a file nor a folder (kNamedPipe and the like); kNoFileError otherwise,
// also where nothing stands.
FileError OddFileAt(const Path& file);
// The words for an error: "Is a named pipe, not a file" and the like, or the system's.
std::string FileErrorText(FileError error);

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
// The same with a copy of the file, made at CopyPlace(to). A pipe, socket or device that stands there is left, and its
// kind is the error (kNamedPipe and the like).
FileError ReplaceByCopy(const Path& from, const Path& to);
Path CopyPlace(const Path& to);

// A file open for writing. It never follows a link, and never opens a pipe, socket or device: opening a pipe waits for
// a reader, and opening a device may act on it.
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
