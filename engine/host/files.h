#pragma once

#include <sys/types.h>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files and folders, by the path texts of paths.h. A folder is never taken for a file. Any thread may call these.

namespace host {

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
std::optional<uint64_t> FileSize(std::string_view path);

// Error numbers of these functions, beside the system's, for a path that holds neither a file nor a folder. They are
// negative, so that none is taken for one of the system's.
constexpr int kErrorNamedPipe = -1;
constexpr int kErrorSocket = -2;
constexpr int kErrorDevice = -3;
constexpr int kErrorNotAFile = -4;  // of a kind that has no name of its own
// Whether the error says that something other than a file or a folder stands at the path.
constexpr bool HoldsNoFile(int error) { return error >= kErrorNotAFile && error <= kErrorNamedPipe; }

// The words for an error number of these functions: the system's, or the name of what stands in the file's place. 0,
// where a failure left no number, is an unknown error.
std::string FileErrorText(int error);
// The error number for what stands at a path whose status has this mode, when it is no regular file: EISDIR for a
// folder, else one of the kError numbers above.
int NotAFileError(mode_t mode);

// An open file's descriptor, closed with its owner. A negative number holds nothing.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int number;
};

// All of a file, or none. A failure leaves an error number in `error` when one is given: ENOENT for a missing file,
// EISDIR for a folder, or one of the kError numbers above. A pipe or a device is never opened.
std::optional<std::vector<uint8_t>> ReadFile(std::string_view path, int* error = nullptr);
// Why ReadFile fails on this file, in the words of FileErrorText; empty when it does not.
std::string ReadProblem(std::string_view path);
// The same after the file's real path and a colon, for a message that names the file.
std::string NamedReadProblem(std::string_view path);
// Creates or replaces a file in one step: after a failure, or a crash at any moment, the old file is still whole.
[[nodiscard]] bool WriteFile(std::string_view path, std::span<const uint8_t> bytes, int* error = nullptr);
[[nodiscard]] bool WriteTextFile(std::string_view path, std::string_view text, int* error = nullptr);
// Like WriteFile, for a file that only the user may read. It fails where the file exists.
[[nodiscard]] bool CreatePrivateFile(std::string_view path, std::span<const uint8_t> bytes);
// Opens a file for writing as the system's open does with these flags (O_WRONLY or O_RDWR, with O_CREAT, O_APPEND,
// O_TRUNC or O_EXCL), making it with the umask's modes, and only ever a file: a pipe, socket or device is never opened,
// for opening a pipe waits for a reader and opening a device may act on it. The descriptor, closed on exec, or -1 with
// an error number of ReadFile's kind in `error`.
int OpenFileToWrite(std::string_view path, int flags, int* error = nullptr);
// The same for appending with the C library, made when it is missing; null when it fails.
std::FILE* OpenFileToAppend(std::string_view path, int* error = nullptr);
// Removes a file or a symbolic link. A pipe, socket or device was never made by this program, and stays.
bool RemoveFile(std::string_view path);
// Gives a file another name in the same folder, unless that name is taken.
[[nodiscard]] bool RenameFileNoReplace(std::string_view path, std::string_view newName, int* error = nullptr);

// A save writes a draft beside the file and renames it; a save that was killed leaves its draft. This removes the
// drafts in the folder that no running copy of this program can still be writing.
void RemoveAbandonedDrafts(std::string_view folder);

// Whether this one folder was created.
bool MakeFolder(std::string_view path);
// Creates every folder along the path; whether the last one exists afterwards.
bool MakeFolders(std::string_view path);

struct FolderEntry {
  std::string name;
  bool isFolder = false;
};
// Sorted by name, whatever the letter case. Empty for a missing folder.
std::vector<FolderEntry> ListFolder(std::string_view path);

// A file that some work left undone, and why.
struct FileProblem {
  std::string file;  // as ResolvePath spells it
  std::string reason;
};

// While it lives, the files that this thread's work left undone are listed here with the reason: each that could not
// be written, each that a save kept whole because it could not be read, and each that an import could not take.
// Whoever asked for the work tells the user of them. The newest one of the thread gets them.
class FileProblems {
 public:
  FileProblems();
  ~FileProblems();
  FileProblems(const FileProblems&) = delete;
  FileProblems& operator=(const FileProblems&) = delete;

  // WriteFile does this for every file that it fails to write.
  static void Note(std::string_view path, std::string_view reason);

  std::vector<FileProblem> problems;

 private:
  FileProblems* outer = nullptr;
};

// The reason that a save gives for a file that it keeps whole because it could not read it, after the read's error
// number or the words of what is wrong with the file: "it could not be read (Input/output error); it is kept until it
// is moved away".
std::string KeptReason(int readError);
std::string KeptReason(std::string_view whatIsWrong);

// For tests: while it lives, reads or writes of files whose names end with `nameEnd` fail with the system's error
// number `error`, as on a failing disk or with no file descriptors left. The newest one is in force. Any thread.
class FileFault {
 public:
  enum Operation { kRead, kWrite };

  FileFault(Operation operation, std::string_view nameEnd, int error);
  ~FileFault();
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;

  // The error for an operation on that real path, or 0.
  static int ErrorFor(Operation operation, std::string_view path);

 private:
  Operation operation = kRead;
  std::string nameEnd;
  int error = 0;
  FileFault* outer = nullptr;
};

}  // namespace host
