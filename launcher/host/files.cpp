#include "launcher/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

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

// Whoever may read the file may run it.
bool MakeExecutable(const Path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 && chmod(file.c_str(), status.st_mode | (status.st_mode & 0444) >> 2) == 0;
}

}  // namespace

bool ReadBlocks(const Path& file, const std::function<bool(std::string_view)>& take) {
  if (!FileSize(file)) return false;
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
  if (!stream) return false;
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

// A file's own mode does not guard it here, so a read-only file goes like any other.
void DeleteFileForced(const Path& file) { unlink(file.c_str()); }

FileError ReplaceFile(const Path& from, const Path& to) {
  if (Lowered(to.extension().string()) == ".exe" && !MakeExecutable(from)) return ToFileError(errno);
  return std::rename(from.c_str(), to.c_str()) == 0 ? kNoFileError : ToFileError(errno);
}

FileError ReplaceByCopy(const Path& from, const Path& to) {
  const Path copy = to.string() + ".copy";
  DeleteFileForced(copy);
  std::error_code error;
  fs::copy_file(from, copy, error);
  const FileError result = error ? ToFileError(error.value()) : ReplaceFile(copy, to);
  DeleteFileForced(copy);
  return result;
}

OutputFile::OutputFile(const Path& file, Mode mode)
    : descriptor(open(file.c_str(),
                      O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (mode == kAppended ? O_APPEND : O_TRUNC), 0666)),
      ok(descriptor >= 0),
      error(ok ? kNoFileError : ToFileError(errno)) {}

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
