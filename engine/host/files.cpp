#include "engine/host/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>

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

// Drafts are named after the process that writes them: ".saving-<process id>-<count>".
constexpr std::string_view kDraftPrefix = ".saving-";

// A new file in the folder of the one that it is to become. Its own name is removed again whatever happens.
class DraftFile {
 public:
  DraftFile(const fs::path& target, mode_t mode) : file(Create(target.parent_path(), mode)) {
    if (file.number < 0) error = errno;
  }
  ~DraftFile() {
    if (file.number >= 0) unlink(path.c_str());
  }

  // Only bytes that have reached the disk may take the old file's place.
  bool Fill(std::span<const uint8_t> bytes) {
    if (file.number < 0) return false;
    // A write that takes no byte sets no error number: the disk is full.
    errno = ENOSPC;
    if (TransferAll(write, file.number, bytes) && fdatasync(file.number) == 0) return true;
    error = errno;
    return false;
  }
  const char* Path() const { return path.c_str(); }
  // Why the draft could not be made or filled.
  int Error() const { return error; }

 private:
  int Create(const fs::path& folder, mode_t mode) {
    static std::atomic<unsigned> drafts = 0;
    for (;;) {
      path = folder / Format("%s%d-%u", kDraftPrefix.data(), getpid(), drafts++);
      const int number = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (number >= 0 || errno != EEXIST) return number;
    }
  }

  fs::path path;
  Descriptor file;
  int error = 0;
};

bool Fail(int* error, int number) {
  if (error) *error = number;
  return false;
}

// The process that a draft's name gives, or 0 for a name that is no draft's.
pid_t DraftOwner(std::string_view name) {
  if (!name.starts_with(kDraftPrefix)) return 0;
  name.remove_prefix(kDraftPrefix.size());
  pid_t pid = 0;
  unsigned count = 0;
  const auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (pidError != std::errc() || pid <= 0 || afterPid == name.data() + name.size() || *afterPid != '-') return 0;
  const auto [end, countError] = std::from_chars(afterPid + 1, name.data() + name.size(), count);
  return countError == std::errc() && end == name.data() + name.size() ? pid : 0;
}

// The file name of the program that the process runs; empty when it cannot be told.
std::string ProgramNameOf(const std::string& process) {
  std::error_code error;
  std::string program = fs::read_symlink("/proc/" + process + "/exe", error).filename();
  // A program that was rebuilt while it runs.
  constexpr std::string_view kReplaced = " (deleted)";
  if (program.ends_with(kReplaced)) program.resize(program.size() - kReplaced.size());
  return program;
}

// When the process started, in seconds since the epoch; 0 when it cannot be told.
time_t StartTimeOf(const std::string& process) {
  std::ifstream stat("/proc/" + process + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name, in parentheses, may itself hold spaces and parentheses. The start time is the 22nd field.
  const size_t afterName = line.rfind(')');
  if (afterName == std::string::npos) return 0;
  std::istringstream fields(line.substr(afterName + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticksAfterBoot = 0;
  if (!(fields >> ticksAfterBoot)) return 0;

  std::ifstream system("/proc/stat");
  for (std::string key; system >> key;) {
    if (key == "btime") {
      time_t boot = 0;
      system >> boot;
      return boot + static_cast<time_t>(ticksAfterBoot / sysconf(_SC_CLK_TCK));
    }
    system.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

// A process number is soon given to another process: the owner must still run this program, and must have started
// before the draft was last written.
bool MayStillWrite(pid_t pid, time_t draftWritten) {
  if (kill(pid, 0) != 0 && errno == ESRCH) return false;
  const std::string process = std::to_string(pid);
  static const std::string ownProgram = ProgramNameOf("self");
  if (ownProgram.empty() || ProgramNameOf(process) != ownProgram) return false;
  // Seconds: the boot time is given in whole ones, and a file's time may be rounded.
  constexpr time_t kSlack = 2;
  const time_t started = StartTimeOf(process);
  return started == 0 || started <= draftWritten + kSlack;
}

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

std::optional<std::vector<uint8_t>> ReadFile(std::string_view path, int* error) {
  const std::string real = ResolvePath(path);
  if (real.empty()) return Fail(error, ENAMETOOLONG), std::nullopt;
  if (const int fault = FileFault::ErrorFor(FileFault::kRead, real); fault != 0)
    return Fail(error, fault), std::nullopt;
  // Opening a pipe waits for a writer, or takes what a writer meant for another reader; opening a device may act on it.
  if (const auto before = StatusOf(real); before && !S_ISREG(before->st_mode))
    return Fail(error, NotAFileError(before->st_mode)), std::nullopt;
  // O_NONBLOCK for what may have taken the file's place since.
  const Descriptor file(open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (file.number < 0 || fstat(file.number, &status) != 0) return Fail(error, errno), std::nullopt;
  if (!S_ISREG(status.st_mode)) return Fail(error, NotAFileError(status.st_mode)), std::nullopt;
  if (status.st_size > kLargestFile) return Fail(error, EFBIG), std::nullopt;

  std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
  // A file that ends early has changed under the reader.
  errno = EIO;
  if (!TransferAll(read, file.number, std::span(bytes))) return Fail(error, errno), std::nullopt;
  return bytes;
}

int NotAFileError(mode_t mode) {
  if (S_ISDIR(mode)) return EISDIR;
  if (S_ISFIFO(mode)) return kErrorNamedPipe;
  if (S_ISSOCK(mode)) return kErrorSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return kErrorDevice;
  return kErrorNotAFile;
}

Descriptor::~Descriptor() {
  if (number >= 0) close(number);
}

std::string FileErrorText(int error) {
  switch (error) {
    case kErrorNamedPipe:
      return "Is a named pipe, not a file";
    case kErrorSocket:
      return "Is a socket, not a file";
    case kErrorDevice:
      return "Is a device, not a file";
    case kErrorNotAFile:
      return "Is not a file";
    case 0:
      return "unknown error";
    default:
      return std::generic_category().message(error);
  }
}

std::string ReadProblem(std::string_view path) {
  int error = 0;
  if (ReadFile(path, &error)) return {};
  return FileErrorText(error);
}

std::string NamedReadProblem(std::string_view path) {
  const std::string problem = ReadProblem(path);
  return problem.empty() ? problem : ResolvePath(path) + ": " + problem;
}

namespace {

// WriteFile, which notes its failures.
bool Replace(std::string_view path, std::span<const uint8_t> bytes, int* error) {
  std::string target = ResolvePath(path);
  const auto old = StatusOf(target);
  if (old) {
    if (!S_ISREG(old->st_mode)) return Fail(error, NotAFileError(old->st_mode));
    if (access(target.c_str(), W_OK) != 0) return Fail(error, errno);
    // What a link points to is replaced, not the link.
    std::error_code canonical;
    target = fs::canonical(target, canonical);
  }
  if (target.empty()) return Fail(error, ENAMETOOLONG);
  if (const int fault = FileFault::ErrorFor(FileFault::kWrite, target); fault != 0) return Fail(error, fault);

  DraftFile draft(target, kSharedFileMode);
  if (old) chmod(draft.Path(), old->st_mode & ACCESSPERMS);
  if (!draft.Fill(bytes)) return Fail(error, draft.Error());
  return rename(draft.Path(), target.c_str()) == 0 || Fail(error, errno);
}

}  // namespace

bool WriteFile(std::string_view path, std::span<const uint8_t> bytes, int* error) {
  int failure = 0;
  if (Replace(path, bytes, &failure)) return true;
  FileProblems::Note(path, FileErrorText(failure));
  return Fail(error, failure);
}

bool WriteTextFile(std::string_view path, std::string_view text, int* error) {
  return WriteFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

bool CreatePrivateFile(std::string_view path, std::span<const uint8_t> bytes) {
  const std::string target = ResolvePath(path);
  if (target.empty()) return false;
  DraftFile draft(target, kPrivateFileMode);
  return draft.Fill(bytes) && link(draft.Path(), target.c_str()) == 0;
}

int OpenFileToWrite(std::string_view path, int flags, int* error) {
  const std::string real = ResolvePath(path);
  if (real.empty()) return Fail(error, ENAMETOOLONG), -1;
  if (const int fault = FileFault::ErrorFor(FileFault::kWrite, real); fault != 0) return Fail(error, fault), -1;
  if (const auto before = StatusOf(real); before && !S_ISREG(before->st_mode))
    return Fail(error, NotAFileError(before->st_mode)), -1;
  // O_NONBLOCK for what may have taken the file's place since: a pipe then fails at once (ENXIO without a reader) or
  // opens without waiting. A file is emptied only once it is known to be one.
  const int number = open(real.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, kSharedFileMode);
  if (number < 0) {
    const int openError = errno;
    const auto now = StatusOf(real);
    return Fail(error, now && !S_ISREG(now->st_mode) ? NotAFileError(now->st_mode) : openError), -1;
  }
  struct stat status {};
  int problem = fstat(number, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : NotAFileError(status.st_mode);
  if (problem == 0 && (flags & O_TRUNC) && ftruncate(number, 0) != 0) problem = errno;
  if (problem == 0 && fcntl(number, F_SETFL, fcntl(number, F_GETFL) & ~O_NONBLOCK) != 0) problem = errno;
  if (problem == 0) return number;
  close(number);
  return Fail(error, problem), -1;
}

std::FILE* OpenFileToAppend(std::string_view path, int* error) {
  const int number = OpenFileToWrite(path, O_WRONLY | O_CREAT | O_APPEND, error);
  if (number < 0) return nullptr;
  std::FILE* const file = fdopen(number, "a");
  if (!file) {
    Fail(error, errno);
    close(number);
  }
  return file;
}

bool RemoveFile(std::string_view path) {
  const std::string real = ResolvePath(path);
  struct stat status {};
  if (lstat(real.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))) return false;
  return unlink(real.c_str()) == 0;
}

bool RenameFileNoReplace(std::string_view path, std::string_view newName, int* error) {
  const fs::path from = ResolvePath(path);
  if (from.empty() || newName.empty() || std::ranges::any_of(newName, IsSeparator)) return Fail(error, EINVAL);
  const fs::path to = from.parent_path() / newName;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Some file systems cannot refuse to replace; a second link can.
  if (errno != EINVAL && errno != ENOSYS) return Fail(error, errno);
  if (link(from.c_str(), to.c_str()) != 0) return Fail(error, errno);
  unlink(from.c_str());
  return true;
}

void RemoveAbandonedDrafts(std::string_view folder) {
  const fs::path real = ResolvePath(folder);
  std::error_code error;
  for (fs::directory_iterator entry(real, error), end; !error && entry != end; entry.increment(error)) {
    const pid_t owner = DraftOwner(entry->path().filename().string());
    struct stat status {};
    if (owner == 0 || lstat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (!MayStillWrite(owner, status.st_mtime)) unlink(entry->path().c_str());
  }
}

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

namespace {

thread_local FileProblems* newestProblems = nullptr;

}  // namespace

FileProblems::FileProblems() : outer(std::exchange(newestProblems, this)) {}

FileProblems::~FileProblems() { newestProblems = outer; }

void FileProblems::Note(std::string_view path, std::string_view reason) {
  if (newestProblems) newestProblems->problems.push_back({ResolvePath(path), std::string(reason)});
}

std::string KeptReason(int readError) { return KeptReason("it could not be read (" + FileErrorText(readError) + ")"); }

std::string KeptReason(std::string_view whatIsWrong) {
  return std::string(whatIsWrong) + "; it is kept until it is moved away";
}

namespace {

std::mutex faultsLock;
FileFault* newestFault = nullptr;

}  // namespace

FileFault::FileFault(Operation operation, std::string_view nameEnd, int error)
    : operation(operation), nameEnd(nameEnd), error(error) {
  const std::scoped_lock lock(faultsLock);
  outer = std::exchange(newestFault, this);
}

FileFault::~FileFault() {
  const std::scoped_lock lock(faultsLock);
  newestFault = outer;
}

int FileFault::ErrorFor(Operation operation, std::string_view path) {
  const std::scoped_lock lock(faultsLock);
  const FileFault* const fault = newestFault;
  return fault && fault->operation == operation && path.ends_with(fault->nameEnd) ? fault->error : 0;
}

}  // namespace host
