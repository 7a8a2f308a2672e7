#include "engine/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include "engine/host/paths.h"
#include "engine/host/text.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The umask narrows these.
constexpr mode_t kSharedFileMode = 0666;
constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kFolderMode = 0777;

// Sizes are ints all over the engine.
constexpr off_t kLargestFile = 0x7fffffff;

std::optional<struct stat> StatusOf(const std::string& realPath) {
  struct stat status {};
  if (stat(realPath.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// Calls read or write until all bytes are through.
template <class Byte>
bool TransferAll(auto transfer, int descriptor, std::span<Byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = transfer(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(count));
  }
  return true;
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int number;
};

// A new file in the folder of the one that it is to become. Its own name is removed again whatever happens.
class DraftFile {
 public:
  DraftFile(const fs::path& target, mode_t mode) : file(Create(target.parent_path(), mode)) {}
  ~DraftFile() {
    if (file.number >= 0) unlink(path.c_str());
  }

  // Only bytes that have reached the disk may take the old file's place.
  bool Fill(std::span<const uint8_t> bytes) const {
    return file.number >= 0 && TransferAll(write, file.number, bytes) && fdatasync(file.number) == 0;
  }
  const char* Path() const { return path.c_str(); }

 private:
  int Create(const fs::path& folder, mode_t mode) {
    static std::atomic<unsigned> drafts = 0;
    for (;;) {
      path = folder / Format(".saving-%d-%u", getpid(), drafts++);
      const int number = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (number >= 0 || errno != EEXIST) return number;
    }
  }

  fs::path path;
  Descriptor file;
};

}  // namespace

bool FileExists(std::string_view path) { return FileSize(path).has_value(); }

bool FolderExists(std::string_view path) {
  const auto status = StatusOf(ResolvePath(path));
  return status && S_ISDIR(status->st_mode);
}

std::optional<uint64_t> FileSize(std::string_view path) {
  const auto status = StatusOf(ResolvePath(path));
  if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
  return status->st_size;
}

std::optional<std::vector<uint8_t>> ReadFile(std::string_view path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const Descriptor file(open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (file.number < 0 || fstat(file.number, &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile) return std::nullopt;

  std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
  if (!TransferAll(read, file.number, std::span(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(std::string_view path, std::span<const uint8_t> bytes) {
  std::string target = ResolvePath(path);
  const auto old = StatusOf(target);
  if (old) {
    if (!S_ISREG(old->st_mode) || access(target.c_str(), W_OK) != 0) return false;
    // What a link points to is replaced, not the link.
    std::error_code error;
    target = fs::canonical(target, error);
  }
  if (target.empty()) return false;

  const DraftFile draft(target, kSharedFileMode);
  if (old) chmod(draft.Path(), old->st_mode & ACCESSPERMS);
  return draft.Fill(bytes) && rename(draft.Path(), target.c_str()) == 0;
}

bool WriteTextFile(std::string_view path, std::string_view text) {
  return WriteFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool CreatePrivateFile(std::string_view path, std::span<const uint8_t> bytes) {
  const std::string target = ResolvePath(path);
  if (target.empty()) return false;
  const DraftFile draft(target, kPrivateFileMode);
  return draft.Fill(bytes) && link(draft.Path(), target.c_str()) == 0;
}

bool RemoveFile(std::string_view path) { return unlink(ResolvePath(path).c_str()) == 0; }

bool MakeFolder(std::string_view path) { return mkdir(ResolvePath(path).c_str(), kFolderMode) == 0; }

bool MakeFolders(std::string_view path) {
  std::error_code error;
  fs::create_directories(ResolvePath(path), error);
  return FolderExists(path);
}

std::vector<FolderEntry> ListFolder(std::string_view path) {
  std::vector<FolderEntry> entries;
  std::error_code error, brokenLink;
  for (fs::directory_iterator entry(ResolvePath(path), error), end; !error && entry != end; entry.increment(error))
    entries.push_back({entry->path().filename(), entry->is_directory(brokenLink)});
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return std::pair(LowerCase(a.name), a.name) < std::pair(LowerCase(b.name), b.name);
  });
  return entries;
}

}  // namespace host
