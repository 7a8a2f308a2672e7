#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/host/files.h"
#include "game/session/kvt1_game.h"
#include "tests/harness/harness.h"
#include "tests/support/folders.h"

namespace {

namespace fs = std::filesystem;

constexpr char kTmpfsSize[] = "size=256k";

// A disk or a folder that refuses the next save, and what the player is to be told of it.
struct Breakage {
  const char* name;
  std::function<void(const fs::path& userFolder)> apply;
  const char* reason;
  bool oldFileStays = true;  // false where the save's folder itself is gone
};

void FillTheDisk(const fs::path& userFolder) {
  std::ofstream filler(userFolder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
}

// The player's folder only: the program keeps its lock file open for writing in the folder above.
void MountReadOnly(const fs::path& userFolder) {
  const fs::path folder = userFolder / "hunter";
  if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    throw std::runtime_error(std::string("read-only mount: ") + std::strerror(errno));
}

// Whether a child process may have a mount namespace and a small disk of its own: root may, in most containers too.
bool CanMountADiskOfItsOwn() {
  const TempFolder point;
  const pid_t child = fork();
  if (child == 0) {
    const bool mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount("tmpfs", point.Path().c_str(), "tmpfs", 0, kTmpfsSize) == 0;
    _exit(mounted ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Signs "hunter" in to slot 0, saves 1234 shots, breaks the disk and saves again twice. The problems found, or empty.
std::string SaveOnABrokenDisk(Harness& harness, const Breakage& breakage) {
  std::string problems;
  const auto expect = [&](bool holds, std::string_view what) {
    if (!holds) problems += std::string(what) + "\n";
  };
  ENTKVT1GAME& game = *ENTKVT1GAME::Instance();
  game.settings.loginName = "hunter";
  game.settings.curProfileSlot = 0;
  game.LoadProfileSlot("hunter", 0);
  game.profile.shotsFired = 1234;
  expect(game.SaveProfile() == 0, "the first save succeeds");
  const fs::path file = harness.UserFolder() / "hunter" / "save01.sav";
  const std::string saved = ReadWholeFile(file);
  harness.Messages().clear();
  harness.ClearLog();

  breakage.apply(harness.UserFolder());
  game.profile.shotsFired = 5000;
  expect(game.SaveProfile() == -1, "the save reports its failure");
  expect(game.SaveProfile() == -1, "so does the next");
  expect(harness.Messages().size() == 1, "the player is told once");
  if (!harness.Messages().empty()) {
    const std::string& text = harness.Messages()[0].text;
    expect(text.find(file.string()) != std::string::npos, "the message names the file: " + text);
    expect(text.find(breakage.reason) != std::string::npos, "the message gives the reason: " + text);
  }
  expect(harness.Log().find("could not be saved to " + file.string()) != std::string::npos,
         "the log names the file: " + harness.Log());
  if (breakage.oldFileStays) expect(ReadWholeFile(file) == saved, "the old file is whole");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(harness.UserFolder()))
    expect(!entry.path().filename().string().starts_with(".saving-"), "no draft is left: " + entry.path().string());
  return problems;
}

TEST(Saves, AFailedSaveIsLoggedAndToldWithTheOldFileWhole) {
  std::optional<host::FileFault> failingDisk;
  const Breakage breakages[] = {
      {"the profile folder is a file",
       [](const fs::path& user) {
         fs::remove_all(user / "hunter");
         WriteWholeFile(user / "hunter", "");
       },
       "Not a directory", false},
      {"the save is a folder",
       [](const fs::path& user) {
         fs::remove(user / "hunter" / "save01.sav");
         fs::create_directory(user / "hunter" / "save01.sav");
       },
       "Is a directory", false},
      {"the save is a named pipe",
       [](const fs::path& user) {
         fs::remove(user / "hunter" / "save01.sav");
         mkfifo((user / "hunter" / "save01.sav").c_str(), 0600);
       },
       "Is a named pipe, not a file", false},
      {"the disk fails", [&](const fs::path&) { failingDisk.emplace(host::FileFault::kWrite, "save01.sav", EIO); },
       "Input/output error"},
  };
  for (const Breakage& breakage : breakages) {
    Harness harness;
    EXPECT_EQ(SaveOnABrokenDisk(harness, breakage), "") << breakage.name;
    failingDisk.reset();
  }
}

TEST(Saves, AFailedSettingsSaveIsLoggedWithTheOldFileWhole) {
  Harness harness;
  ENTKVT1GAME& game = *ENTKVT1GAME::Instance();
  game.SaveConfig();
  for (const char* name : {"Config.ini", "Config.dat"}) {
    const fs::path file = harness.UserFolder() / name;
    const std::string saved = ReadWholeFile(file);
    harness.ClearLog();
    {
      const host::FileFault failing(host::FileFault::kWrite, name, EIO);
      game.settings.volMusic = 0.25f;
      game.SaveConfig();
    }
    EXPECT_THAT(harness.Log(), testing::HasSubstr("The settings could not be written to " + file.string())) << name;
    EXPECT_EQ(ReadWholeFile(file), saved) << name;
  }
}

// The settings' text holds every option that the player chooses: its failure is told, once for a run of failures, and
// only a file that is there is said to be kept. The image holds nothing that the player chose.
TEST(Saves, AFailedSettingsSaveIsToldOnceForARunOfFailures) {
  struct Case {
    const char* name;
    const char* failing;  // the file that the disk fails
    bool savedBefore;
    const char* told;  // empty for no box
  };
  const Case cases[] = {
      {"the text, saved before", "Config.ini", true,
       "Your settings could not be saved to {ini}: Input/output error.\nThe settings saved before are kept."},
      {"the text, never saved", "Config.ini", false, "Your settings could not be saved to {ini}: Input/output error."},
      {"the image", "Config.dat", true, ""},
  };
  for (const Case& c : cases) {
    Harness harness;
    ENTKVT1GAME& game = *ENTKVT1GAME::Instance();
    const fs::path ini = harness.UserFolder() / "Config.ini";
    if (c.savedBefore) game.SaveConfig();
    if (!c.savedBefore) fs::remove(ini);
    harness.Messages().clear();
    std::string told = c.told;
    if (const size_t at = told.find("{ini}"); at != told.npos) told.replace(at, 5, ini.string());
    {
      const host::FileFault failing(host::FileFault::kWrite, c.failing, EIO);
      game.SaveConfig();
      game.SaveConfig();
    }
    EXPECT_EQ(harness.Messages().size(), told.empty() ? 0u : 1u) << c.name;
    if (!told.empty() && !harness.Messages().empty()) {
      EXPECT_EQ(harness.Messages()[0].text, told) << c.name;
    }

    // A save that succeeds ends the run: the next failure is told again.
    game.SaveConfig();
    {
      const host::FileFault failing(host::FileFault::kWrite, c.failing, EIO);
      game.SaveConfig();
    }
    EXPECT_EQ(harness.Messages().size(), told.empty() ? 0u : 2u) << c.name;
  }
}

// A profile that was never saved is not said to be kept.
TEST(Saves, AFailedFirstSaveClaimsNoProfileSavedBefore) {
  Harness harness;
  ENTKVT1GAME& game = *ENTKVT1GAME::Instance();
  game.settings.loginName = "hunter";
  game.settings.curProfileSlot = 0;
  game.LoadProfileSlot("hunter", 0);
  const fs::path file = harness.UserFolder() / "hunter" / "save01.sav";
  {
    const host::FileFault failing(host::FileFault::kWrite, "save01.sav", EIO);
    EXPECT_EQ(game.SaveProfile(), -1);
  }
  ASSERT_EQ(harness.Messages().size(), 1u);
  EXPECT_EQ(harness.Messages()[0].text,
            "Your progress could not be saved to " + file.string() + ": Input/output error.");
  EXPECT_FALSE(fs::exists(file));
}

TEST(Saves, AReadOnlyFolderIsLoggedAndToldWithTheOldFileWhole) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the mounted cases below cover it";
  Harness harness;
  const Breakage readOnly{"a read-only folder",
                          [](const fs::path& user) { fs::permissions(user / "hunter", fs::perms(0555)); },
                          "Permission denied"};
  EXPECT_EQ(SaveOnABrokenDisk(harness, readOnly), "");
  fs::permissions(harness.UserFolder() / "hunter", fs::perms(0755));
}

// A small disk of its own for the documents, in a mount namespace of a child process's own.
TEST(Saves, AFullOrReadOnlyDiskIsLoggedAndToldWithTheOldFileWhole) {
  if (!CanMountADiskOfItsOwn()) GTEST_SKIP() << "mounting a disk of the test's own needs root, and a namespace";
  const Breakage breakages[] = {
      {"a full disk", FillTheDisk, "No space left on device"},
      {"a folder mounted read-only", MountReadOnly, "Read-only file system"},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Breakage& breakage : breakages) {
    const auto run = [&] {
      const TempFolder documents;
      if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tmpfs", documents.Path().c_str(), "tmpfs", 0, kTmpfsSize) != 0) {
        std::fprintf(stderr, "no disk of its own: %s\n", std::strerror(errno));
        return 2;
      }
      std::string problems;
      {
        Harness harness({.documents = documents.Path()});
        problems = SaveOnABrokenDisk(harness, breakage);
      }
      umount2(documents.Path().c_str(), MNT_DETACH);
      std::fprintf(stderr, "%s", problems.c_str());
      return problems.empty() ? 0 : 1;
    };
    EXPECT_EXIT(std::_Exit(run()), testing::ExitedWithCode(0), "") << breakage.name;
  }
}

}  // namespace
