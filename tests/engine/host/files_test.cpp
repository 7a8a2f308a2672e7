/*
 * Checks path lookup, reading, saving, listing and the clearing of leftover drafts against real
 * files in a temporary folder. Names are mostly given with backslashes and in another letter case,
 * so nearly every call also goes through path resolution. Tests that change the environment, the
 * file size limit or other processes confine that to a child process or a scope, or undo it before
 * checking results.
 */
#include "engine/host/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "engine/host/clock.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "tests/support/folders.h"

namespace {

namespace fs = std::filesystem;

std::string In(const TempFolder& folder, std::string_view name) {
  return folder.Path().string() + "\\" + std::string(name);
}

// Makes the folder look long unchanged, so that a lookup has reason to trust what it remembers
// about it.
void Age(const fs::path& folder) {
  fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// While it lives no file can grow beyond a few bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered; the hard one stays, so that the destructor may raise the
    // soft one again.
    const rlimit tiny{8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before{};
  // A write past the limit raises SIGXFSZ, which would end the process; ignored, it makes the
  // write fail instead. As a member initializer this runs before the constructor lowers the limit,
  // and the destructor lifts the limit before putting the handler back.
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Paths, AcceptAnySeparatorAndLetterCase) {
  const TempFolder folder;
  const std::string real = folder.Write("Data/Fonts/Arial.abc", "x");
  for (auto name :
       {"Data\\Fonts\\Arial.abc", "data/FONTS/arial.ABC", "/Data\\\\fonts//Arial.abc", "Data\\FONTS\\Arial.abc"})
    EXPECT_EQ(host::ResolvePath(In(folder, name)), real) << name;
  // Nothing of this exists beyond Data, so that part takes its real spelling and the rest stays as
  // given.
  EXPECT_EQ(host::ResolvePath(In(folder, "DATA\\New\\File.txt")), folder / "Data/New/File.txt");
}

TEST(Paths, PreferTheExactSpelling) {
  const TempFolder folder;
  folder.Write("Dir/name", "lower");
  folder.Write("Dir/NAME", "upper");
  // Both files fit when case is ignored, so the exact one must win even though the folder's own
  // name differs in case.
  EXPECT_EQ(host::ResolvePath(In(folder, "dir\\name")), folder / "Dir/name");
  EXPECT_EQ(host::ResolvePath(In(folder, "dir\\NAME")), folder / "Dir/NAME");
}

TEST(Paths, FollowAFolderThatChanges) {
  const TempFolder folder;
  Age(folder.Path());
  // This miss may be remembered, and the new file must still be found afterwards.
  EXPECT_FALSE(host::FileExists(In(folder, "first")));
  folder.Write("FIRST", "");
  EXPECT_TRUE(host::FileExists(In(folder, "first")));
  fs::rename(folder / "FIRST", folder / "First");
  EXPECT_TRUE(host::FileExists(In(folder, "first")));
}

TEST(Paths, AreNeverCutIntoAnotherPath) {
  const TempFolder folder;
  const std::string real = folder.Write("a", "old");
  // Extra leading slashes bring the path to exactly the limit. One more letter passes it, and
  // cutting that off would reach the real file; so would stopping at the null character in the
  // second case.
  const std::string longest = std::string(host::kMaxPathLength - real.size(), '/') + real;
  EXPECT_TRUE(host::FileExists(longest));
  for (const std::string& path : {longest + "b", real + '\0' + "b", std::string()}) {
    EXPECT_FALSE(host::ReadFile(path));
    EXPECT_FALSE(host::WriteTextFile(path, "new"));
  }
  EXPECT_EQ(folder.Read("a"), "old");
}

TEST(Paths, ResolveOnSeveralThreadsAtOnce) {
  const TempFolder folder;
  const auto work = [&](char letter) {
    for (int i = 0; i < 20; ++i) {
      const std::string number = std::to_string(i);
      // Written with a capital X and looked up with a small one, so each lookup must search the
      // folder while the other thread is adding to it.
      EXPECT_TRUE(host::WriteTextFile(In(folder, letter + number + "X"), number));
      EXPECT_EQ(host::FileSize(In(folder, letter + number + "x")), number.size());
    }
  };
  // Both threads are joined at the end of the scope, before the folder and the lambda they use go
  // away.
  const std::jthread first(work, 'a'), second(work, 'b');
}

TEST(Folders, ComeFromTheEnvironmentUnlessRedirected) {
  // Each step overrides the one before: the home folder, then the documents variable, then the
  // redirection. Slashes at the end are dropped.
  const auto check = [] {
    setenv("HOME", "/home/ann/", 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    bool right =
        host::DocumentsFolder() == "/home/ann/Documents" && host::PrivateFolder() == "/home/ann/.config/fernhollow";
    setenv("XDG_DOCUMENTS_DIR", "/papers", 1);
    right = right && host::DocumentsFolder() == "/papers";
    host::RedirectDocumentsFolder("/elsewhere/");
    return right && host::DocumentsFolder() == "/elsewhere" && host::PrivateFolder().starts_with("/elsewhere/");
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The check runs in a child process, so its environment and redirection do not reach other
  // tests.
  EXPECT_EXIT(std::_Exit(check() ? 0 : 1), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::equivalent(host::ProgramFolder(), BuildFolder() / "bin"));
}

TEST(Files, OnlyRegularFilesCount) {
  const TempFolder folder;
  folder.Write("Sub/empty", "");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (auto name : {"Sub", "Sub\\", "pipe"}) {
    EXPECT_FALSE(host::FileExists(In(folder, name))) << name;
    EXPECT_FALSE(host::ReadFile(In(folder, name))) << name;
    EXPECT_FALSE(host::WriteTextFile(In(folder, name), "x")) << name;
    EXPECT_FALSE(host::OpenFileToAppend(In(folder, name))) << name;
  }
  // Opening them for writing would wait for a reader, or act on the device.
  for (const auto& [path, said] : {std::pair(In(folder, "pipe"), "Is a named pipe, not a file"),
                                   std::pair(std::string("/dev/null"), "Is a device, not a file")}) {
    int error = 0;
    EXPECT_EQ(host::OpenFileToWrite(path, O_RDWR | O_CREAT | O_TRUNC, &error), -1) << path;
    EXPECT_EQ(host::FileErrorText(error), said) << path;
  }
  // An empty file gives an empty result, which is not the same as the failure above.
  EXPECT_EQ(host::ReadFile(In(folder, "sub\\empty")), std::vector<uint8_t>());
  EXPECT_EQ(host::ReadProblem(In(folder, "Sub")), "Is a directory");
  EXPECT_EQ(host::ReadProblem(In(folder, "pipe")), "Is a named pipe, not a file");
  EXPECT_EQ(host::ReadProblem("/dev/null"), "Is a device, not a file");
}

TEST(Files, AFailedSaveKeepsTheOldFileAndLeavesNothingBehind) {
  const TempFolder folder;
  const std::string path = folder.Write("save", "the old contents");
  bool saved = true;
  {
    const FullDisk full;
    // 26 bytes against a limit of 8. The result is checked after the scope, since the limit holds
    // for every file this process writes.
    saved = host::WriteTextFile(path, "more than fits on the disk");
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(folder.Read("save"), "the old contents");
  // Only the old file is listed, so no half-written draft was left.
  EXPECT_EQ(host::ListFolder(folder.Path().string()).size(), 1u);
  EXPECT_FALSE(host::WriteTextFile(In(folder, "no folder\\save"), "x"));
}

TEST(Files, ReplacingKeepsSpellingPermissionsAndLinks) {
  const TempFolder folder;
  const std::string real = folder.Write("Config.ini", "old");
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink(real, folder / "link");
  ASSERT_TRUE(host::WriteTextFile(In(folder, "CONFIG.INI"), "new"));
  EXPECT_EQ(folder.Read("Config.ini"), "new");
  // The write goes through the link to its target instead of putting a new file in the link's
  // place.
  ASSERT_TRUE(host::WriteTextFile(In(folder, "link"), "newer"));
  EXPECT_EQ(folder.Read("Config.ini"), "newer");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
}

TEST(Files, FoldersAreMadeAndListedInOrder) {
  const TempFolder folder;
  folder.Write("Top/C", "");
  folder.Write("Top/a", "");
  EXPECT_TRUE(host::MakeFolders(In(folder, "top\\B\\deep\\")));
  // It exists already as B, and making a single folder reports that as failure.
  EXPECT_FALSE(host::MakeFolder(In(folder, "top\\b")));
  EXPECT_FALSE(host::MakeFolders(In(folder, "top\\a")));
  using testing::FieldsAre;
  // Sorted without regard to case; by character codes, B and C would come before a.
  EXPECT_THAT(host::ListFolder(In(folder, "TOP")),
              testing::ElementsAre(FieldsAre("a", false), FieldsAre("B", true), FieldsAre("C", false)));
}

}  // namespace

namespace {

// A process number that nothing holds any more.
pid_t DeadProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still holds its number.
  waitpid(child, nullptr, 0);
  return child;
}

TEST(Files, OnlyDraftsThatNoRunningCopyCanOwnAreRemoved) {
  const TempFolder folder;
  const pid_t self = getpid();
  const pid_t dead = DeadProcess();
  // Alive, but another program: the number of a killed copy has been given to it.
  const pid_t other = fork();
  if (other == 0) {
    // Until this call succeeds the child is still a copy of this program, so the loop below waits
    // for its executable to change.
    execl("/bin/sleep", "sleep", "60", nullptr);
    _exit(1);
  }
  while (fs::read_symlink("/proc/" + std::to_string(other) + "/exe").filename() != "sleep") host::Sleep(1);

  const auto draft = [&](pid_t pid, int count) { return Format(".saving-%d-%d", pid, count); };
  for (const std::string& name : {draft(self, 7), draft(self, 8), draft(dead, 0), draft(other, 0),
                                  std::string("save01.sav"), std::string(".saving-x"), draft(self, 1) + "x"})
    folder.Write(name, "draft");
  // It has the name of an abandoned draft but is a folder, so it must stay.
  fs::create_directory(folder / draft(dead, 1));
  // This program's number, but the draft is older than this run: an earlier run with the same number wrote it.
  fs::last_write_time(folder / draft(self, 8), fs::file_time_type::clock::now() - std::chrono::days(1));

  host::RemoveAbandonedDrafts(folder.Path().string());
  // Done before any check, so that the sleeping process does not outlast the test.
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  std::vector<std::string> left;
  for (const host::FolderEntry& entry : host::ListFolder(folder.Path().string())) left.push_back(entry.name);
  std::ranges::sort(left);
  // Gone are the old draft under this number, the dead process's file and the other program's. The
  // rest is either a fresh draft of this run, not quite a draft's name, or the folder.
  std::vector<std::string> expected = {draft(self, 7), "save01.sav", ".saving-x", draft(self, 1) + "x", draft(dead, 1)};
  std::ranges::sort(expected);
  EXPECT_EQ(left, expected);
}

}  // namespace
