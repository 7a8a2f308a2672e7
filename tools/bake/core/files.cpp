#include "tools/bake/core/files.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "engine/host/files.h"
#include "engine/host/text.h"
#include "engine/platform/byte_stream.h"

namespace bake {

namespace {

using host::Descriptor;

// What stands there instead of a file, in the words of the system's messages.
std::string KindOf(mode_t mode) { return host::FileErrorText(host::NotAFileError(mode)); }

// Opening a pipe waits for its other end, and opening a device may act on it: neither is ever opened.
void RequireFile(const Path& file, mode_t mode, const char* use) {
  if (!S_ISREG(mode)) throw std::runtime_error(Format("cannot %s %s: %s", use, file.c_str(), KindOf(mode).c_str()));
}

// Calls read or write until all bytes are through; false when one fails or takes nothing.
template <class Byte>
bool TransferAll(auto transfer, int descriptor, Byte* bytes, size_t size) {
  while (size > 0) {
    const ssize_t count = transfer(descriptor, bytes, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<size_t>(count);
  }
  return true;
}

// The contents, or none with the reason in `reason`.
std::optional<std::string> ReadFileOrSay(const Path& file, std::string& reason) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  RequireFile(file, status.st_mode, "read");
  // O_NONBLOCK for what may have taken the file's place since.
  const Descriptor stream(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (stream.number < 0 || fstat(stream.number, &status) != 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  RequireFile(file, status.st_mode, "read");
  std::string contents(static_cast<size_t>(status.st_size), '\0');
  // A read that takes no byte sets no error number: the file has become shorter under the reader.
  errno = 0;
  if (!TransferAll(read, stream.number, contents.data(), contents.size())) {
    reason = errno != 0 ? std::strerror(errno) : "it changed while it was read";
    return std::nullopt;
  }
  return contents;
}

Path WriteDraft(const Path& file, std::string_view contents) {
  const Path folder = std::filesystem::absolute(file).parent_path();
  std::filesystem::create_directories(folder);
  // A folder cannot be replaced by a file: found now, before anything has taken its place.
  std::error_code missing;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(file, missing)))
    throw std::runtime_error(Format("cannot write %s: Is a directory", file.c_str()));
  // A new name of its own, so that nothing else stands there: a draft of a killed run may have taken one.
  Path draft;
  int number = -1;
  do {
    draft = folder / UniqueName();
    number = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  } while (number < 0 && errno == EEXIST);
  if (number < 0) throw std::runtime_error(Format("cannot write %s: %s", file.c_str(), std::strerror(errno)));
  const Descriptor stream(number);
  // A write that takes no byte sets no error number: the disk is full.
  errno = ENOSPC;
  if (!TransferAll(write, stream.number, contents.data(), contents.size())) {
    const int error = errno;
    std::error_code gone;
    std::filesystem::remove(draft, gone);
    throw std::runtime_error(Format("cannot write %s: %s", file.c_str(), std::strerror(error)));
  }
  return draft;
}

void TakePlace(const Path& draft, const Path& file) {
  std::error_code error;
  std::filesystem::rename(draft, file, error);
  if (!error) return;
  std::error_code gone;
  std::filesystem::remove(draft, gone);
  throw std::runtime_error(Format("cannot write %s: %s", file.c_str(), error.message().c_str()));
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
  std::string reason;
  return ReadFileOrSay(file, reason);
}

std::string ReadRequiredFile(const Path& file) {
  std::string reason;
  std::optional<std::string> contents = ReadFileOrSay(file, reason);
  if (!contents) throw std::runtime_error(Format("cannot read %s: %s", file.c_str(), reason.c_str()));
  return std::move(*contents);
}

std::string NotAFileReason(const Path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? "" : KindOf(status.st_mode);
  const int error = errno;
  if (error == ENOENT && lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
    return "Is a link to a file that is not there";
  return std::strerror(error);
}

void ReplaceFile(const Path& file, std::string_view contents) { TakePlace(WriteDraft(file, contents), file); }

Drafts::~Drafts() {
  if (done) return;
  std::error_code gone;
  for (size_t i = placed; i < written.size(); ++i) std::filesystem::remove(written[i].first, gone);
  // Children before their parents; one that is not empty stays.
  for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder)
    std::filesystem::remove(*folder, gone);
}

void Drafts::Write(const Path& file, std::string_view contents) {
  const size_t known = madeFolders.size();
  std::error_code unknown;
  for (Path folder = std::filesystem::absolute(file).parent_path();
       folder.has_relative_path() && !std::filesystem::exists(folder, unknown); folder = folder.parent_path())
    madeFolders.push_back(folder);
  std::reverse(madeFolders.begin() + static_cast<ptrdiff_t>(known), madeFolders.end());
  written.emplace_back(WriteDraft(file, contents), file);
}

void Drafts::PutInPlace() {
  for (; placed < written.size(); ++placed) TakePlace(written[placed].first, written[placed].second);
  done = true;
}

std::string UniqueName() {
  static std::atomic<int> count = 0;
  return Format(".bake-%d-%d", getpid(), count++);
}

std::string Digest(std::string_view contents) {
  std::array<uint8_t, 16> hash{};
  crypto_generichash(hash.data(), hash.size(), AsBytes(contents).data(), contents.size(), nullptr, 0);
  std::array<char, hash.size() * 2 + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace bake
