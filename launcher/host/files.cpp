#include "launcher/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "launcher/common/text.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

FileError ToFileError(int error) {
  switch (error) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kFolderNotFound;
    case EMFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
      return kAccessDenied;
    case EBUSY:
    case ETXTBSY:
      return kFileInUse;
    case EEXIST:
      return kFileExists;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    default:
      return static_cast<FileError>(1000 + error);
  }
}

FileError OddFileError(mode_t mode) {
  if (S_ISREG(mode) || S_ISDIR(mode)) return kNoFileError;
  if (S_ISFIFO(mode)) return kNamedPipe;
  if (S_ISSOCK(mode)) return kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return kDevice;
  return kNotAFile;
}

// The system's number behind a FileError.
int SystemError(FileError error) {
  constexpr std::pair<FileError, int> kNumbers[] = {
      {kFileNotFound, ENOENT}, {kFolderNotFound, ENOTDIR}, {kTooManyOpenFiles, EMFILE}, {kAccessDenied, EACCES},
      {kFileInUse, EBUSY},     {kFileExists, EEXIST},      {kDiskFull, ENOSPC}};
  for (const auto& [fileError, number] : kNumbers)
    if (fileError == error) return number;
  return error - 1000;
}

// Opens a file as the system's open does, but only a regular one. O_NONBLOCK for what may take the file's place after
// the first look: a pipe then fails at once or opens without waiting, and the second look refuses it. A file is emptied
// only once it is known to be one.
int OpenPlainFile(const Path& file, int flags, FileError& error) {
  error = OddFileAt(file);
  if (error != kNoFileError) return -1;
  const int descriptor = open(file.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (descriptor < 0) {
    const int openError = errno;
    error = OddFileAt(file);
    if (error == kNoFileError) error = ToFileError(openError);
    return -1;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0)
    error = ToFileError(errno);
  else if (!S_ISREG(status.st_mode))
    error = S_ISDIR(status.st_mode) ? ToFileError(EISDIR) : OddFileError(status.st_mode);
  else if ((flags & O_TRUNC) && ftruncate(descriptor, 0) != 0)
    error = ToFileError(errno);
  else if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
    error = ToFileError(errno);
  if (error == kNoFileError) return descriptor;
  close(descriptor);
  return -1;
}

// Whoever may read the file may run it.
bool MakeExecutable(const Path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 && chmod(file.c_str(), status.st_mode | (status.st_mode & 0444) >> 2) == 0;
}

}  // namespace

bool ReadBlocks(const Path& file, const std::function<bool(std::string_view)>& take) {
  FileError error = kNoFileError;
  const int descriptor = OpenPlainFile(file, O_RDONLY, error);
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(descriptor < 0 ? nullptr : fdopen(descriptor, "rb"), std::fclose);
  if (!stream) {
    if (descriptor >= 0) close(descriptor);
    return false;
  }
  std::array<char, 32768> block;
  while (const size_t length = std::fread(block.data(), 1, block.size(), stream.get()))
    if (!take({block.data(), length})) return false;
  return !std::ferror(stream.get());
}

std::optional<std::string> ReadFile(const Path& file, size_t maxSize) {
  std::string contents;
  const bool whole = ReadBlocks(file, [&](std::string_view block) {
    contents += block.substr(0, maxSize - contents.size());
    return contents.size() < maxSize;
  });
  if (!whole && contents.size() < maxSize) return {};
  return contents;
}

std::optional<uint64_t> FileSize(const Path& file) {
  std::error_code error;
  const uint64_t size = fs::file_size(file, error);
  if (error) return {};
  return size;
}

bool IsFolder(const Path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

std::optional<uint64_t> FreeSpace(const Path& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  if (error) return {};
  return space.available;
}

// A file's own mode does not guard it here, so a read-only file goes like any other. A pipe, socket or device in a
// file's place was never written by the launcher, and stays.
void DeleteFileForced(const Path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) return;
  unlink(file.c_str());
}

FileError ReplaceFile(const Path& from, const Path& to) {
  if (Lowered(to.extension().string()) == ".exe" && !MakeExecutable(from)) return ToFileError(errno);
  return std::rename(from.c_str(), to.c_str()) == 0 ? kNoFileError : ToFileError(errno);
}

Path CopyPlace(const Path& to) { return to.string() + ".copy"; }

FileError ReplaceByCopy(const Path& from, const Path& to) {
  const Path copy = CopyPlace(to);
  // The copy would fail on it with an error that names no kind.
  if (const FileError odd = OddFileAt(copy)) return odd;
  DeleteFileForced(copy);
  std::error_code error;
  fs::copy_file(from, copy, error);
  const FileError result = error ? ToFileError(error.value()) : ReplaceFile(copy, to);
  DeleteFileForced(copy);
  return result;
}

FileError OddFileAt(const Path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? OddFileError(status.st_mode) : kNoFileError;
}

std::string FileErrorText(FileError error) {
  switch (error) {
    case kNoFileError:
      return "";
    case kNamedPipe:
      return "Is a named pipe, not a file";
    case kSocket:
      return "Is a socket, not a file";
    case kDevice:
      return "Is a device, not a file";
    case kNotAFile:
      return "Is not a file";
    default:
      return std::generic_category().message(SystemError(error));
  }
}

OutputFile::OutputFile(const Path& file, Mode mode) {
  descriptor = OpenPlainFile(file, O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == kAppended ? O_APPEND : O_TRUNC), error);
  ok = descriptor >= 0;
}

OutputFile::~OutputFile() {
  if (descriptor >= 0) close(descriptor);
}

bool OutputFile::Write(std::string_view bytes) {
  while (ok && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    ok = written > 0 || errno == EINTR;
    // A regular file takes nothing only when the disk has no room left.
    if (!ok) error = ToFileError(written == 0 ? ENOSPC : errno);
    if (written > 0) bytes.remove_prefix(written);
  }
  return ok;
}

}  // namespace launcher
