/*
 * Checks what loading and saving a player's profile do when the save file is damaged, unreadable,
 * missing, or replaced by something that is not a file. The fixture writes one good save and keeps
 * its bytes; a test then spoils the file or the read, loads slot 0 again, and compares the player
 * in memory, the folder and the messages. Two outcomes must stay apart: a damaged file is moved
 * aside and saving goes on, while a file that cannot be read stays where it is and SaveProfile
 * returns -1 until a load succeeds.
 */
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <random>

#include "engine/host/files.h"
#include "tests/game/session/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

constexpr size_t kProfileSize = 23812;
// The checksum takes four bytes from here and is computed over the file with those four bytes as
// zero.
constexpr size_t kCrcOffset = 8;

// A player with something to lose, signed in to slot 0 of "hunter" and saved there.
class Profiles : public GameObjectTest {
 protected:
  // The values differ from a new player's zeros, so HasTheSavedPlayer and HasANewPlayer can never
  // both hold. Messages are cleared last, so that the tests count only their own.
  Profiles() {
    game.settings.loginName = "hunter";
    game.settings.curProfileSlot = 0;
    game.LoadProfileSlot("hunter", 0);
    game.profile.shotsFired = 1234;
    game.profile.SetBestScore(2, 99);
    EXPECT_EQ(game.SaveProfile(), 0);
    saved = Slot();
    harness.Messages().clear();
  }

  fs::path Folder() const { return harness.UserFolder() / "hunter"; }
  // File numbers are one above slot numbers: slot 0 is save01.sav.
  std::string Slot() const { return ReadWholeFile(Folder() / "save01.sav"); }
  bool HasTheSavedPlayer() const { return game.profile.shotsFired == 1234 && game.profile.GetBestScore(2) == 99; }
  bool HasANewPlayer() const { return game.profile.shotsFired == 0 && game.profile.GetBestScore(2) == 0; }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const host::Message& message : harness.Messages()) texts.push_back(message.text);
    return texts;
  }

  std::string saved;
};

// Works on a copy, so the saved bytes stay good for the next case. A name that matches no branch,
// such as "random", falls through to random bytes of the full length.
std::string Damaged(std::string file, std::string_view how) {
  if (how == "truncated") return file.substr(0, kProfileSize - 1);
  if (how == "one byte long") return file.substr(0, 1);
  if (how == "empty") return "";
  if (how == "zeroed") return std::string(kProfileSize, '\0');
  if (how == "one byte too long") return file + 'x';
  if (how == "crc off by one") {
    ++file[kCrcOffset];
    return file;
  }
  if (how == "one changed shot") {
    // The size and the stored checksum stay as they were, so only recomputing the checksum can
    // reveal this change.
    ++file[2980];
    return file;
  }
  // The fixed seed yields the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (char& c : file) c = static_cast<char>(random());
  return file;
}

TEST_F(Profiles, ADamagedFileIsKeptAsideAndThePlayerToldOnce) {
  for (const char* how : {"truncated", "one byte long", "empty", "zeroed", "one byte too long", "random",
                          "crc off by one", "one changed shot"}) {
    // With the folder gone, each case starts its numbering at damaged-1 again. The save that
    // follows must recreate the folder; from the second case on it writes the new player of the
    // case before, which is why the damaged bytes are made from the fixture's copy.
    fs::remove_all(Folder());
    ASSERT_EQ(game.SaveProfile(), 0);
    const std::string damaged = Damaged(saved, how);
    WriteWholeFile(Folder() / "save01.sav", damaged);
    harness.Messages().clear();

    game.LoadProfileSlot("hunter", 0);
    EXPECT_TRUE(HasANewPlayer()) << how;
    EXPECT_FALSE(fs::exists(Folder() / "save01.sav")) << how;
    // Compared inside EXPECT_TRUE, so that a failure does not print thousands of binary bytes.
    EXPECT_TRUE(ReadWholeFile(Folder() / "save01.sav.damaged-1") == damaged) << how;
    const std::vector<std::string> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 1u) << how;
    EXPECT_THAT(texts[0], HasSubstr((Folder() / "save01.sav").string())) << how;
    EXPECT_THAT(texts[0], HasSubstr((Folder() / "save01.sav.damaged-1").string())) << how;
    EXPECT_THAT(harness.Log(), HasSubstr("damaged")) << how;

    // The new player's saves go where the old file was, and tell nothing more.
    EXPECT_EQ(game.SaveProfile(), 0) << how;
    EXPECT_EQ(harness.Messages().size(), 1u) << how;
    EXPECT_TRUE(ReadWholeFile(Folder() / "save01.sav.damaged-1") == damaged) << how;
  }
}

// The first load moves its file away, so the second one finds damaged-1 taken and has to use the
// next number. Each file brings a message of its own.
TEST_F(Profiles, ALaterDamagedFileDoesNotReplaceAnEarlierOne) {
  WriteWholeFile(Folder() / "save01.sav", "first");
  game.LoadProfileSlot("hunter", 0);
  WriteWholeFile(Folder() / "save01.sav", "second");
  game.LoadProfileSlot("hunter", 0);
  EXPECT_EQ(ReadWholeFile(Folder() / "save01.sav.damaged-1"), "first");
  EXPECT_EQ(ReadWholeFile(Folder() / "save01.sav.damaged-2"), "second");
  EXPECT_EQ(harness.Messages().size(), 2u);
}

TEST_F(Profiles, AFileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
  for (const int error : {EIO, EMFILE, ENFILE, EACCES}) {
    harness.Messages().clear();
    {
      // The fault ends with this block; the checks and the second load below read the real file.
      const host::FileFault failing(host::FileFault::kRead, "save01.sav", error);
      game.LoadProfileSlot("hunter", 0);
    }
    EXPECT_TRUE(Slot() == saved) << error;
    EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr(std::strerror(error)))) << error;
    EXPECT_THAT(harness.Messages()[0].text, HasSubstr((Folder() / "save01.sav").string())) << error;

    // The round that the player goes on to play is not worth the profile.
    game.profile.shotsFired = 3;
    EXPECT_EQ(game.SaveProfile(), -1) << error;
    // Saving the configuration must not write the refused profile by another way.
    game.SaveConfig();
    EXPECT_TRUE(Slot() == saved) << error;
    EXPECT_EQ(harness.Messages().size(), 1u) << error;
    // One entry means that neither a set-aside copy nor a half-written file was left beside the
    // save.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1) << error;

    // Once the disk reads again, so does the profile.
    game.LoadProfileSlot("hunter", 0);
    EXPECT_TRUE(HasTheSavedPlayer()) << error;
    // The next error compares the file with the first save again, so this one must reproduce it
    // byte for byte.
    EXPECT_EQ(game.SaveProfile(), 0) << error;
  }
}

// Leaves a socket file at the path. Names longer than the address holds cannot be bound.
void MakeSocketFile(const fs::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  ASSERT_LT(path.string().size(), sizeof address.sun_path) << path;
  // copy adds no terminator; the zeroed array and the byte held back provide it.
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  // Closing the descriptor leaves the socket's name in the folder, which is what the test needs.
  close(socket);
}

// Whether anything opened the file since the watch began.
class OpenWatch {
 public:
  explicit OpenWatch(const fs::path& path) { inotify_add_watch(watch, path.c_str(), IN_OPEN); }
  ~OpenWatch() { close(watch); }
  // The descriptor does not block: with no event queued, read returns -1 at once and the answer is
  // false. Reading also consumes the events, so a second call would tell only of later openings.
  bool SawAnOpening() const {
    alignas(inotify_event) char events[4096];
    return read(watch, events, sizeof events) > 0;
  }

 private:
  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
};

// A pipe in the file's place is never opened: the game would wait on it for a writer, or take its bytes.
TEST_F(Profiles, WhatStandsInTheFilesPlaceIsNamedNeverOpenedAndKept) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    fs::file_type type;
    const char* reason;
  } cases[] = {
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }, fs::file_type::directory,
       "Is a directory"},
      {"a named pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, fs::file_type::fifo,
       "Is a named pipe, not a file"},
      {"a socket", MakeSocketFile, fs::file_type::socket, "Is a socket, not a file"},
  };
  const fs::path file = Folder() / "save01.sav";
  for (const auto& [what, make, type, reason] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(file);
    make(file);
    harness.Messages().clear();
    harness.ClearLog();
    // Set up once the object exists, since a watch needs something to attach to, and before the
    // load, so that it covers both the load and the save.
    const OpenWatch watch(file);

    game.LoadProfileSlot("hunter", 0);
    EXPECT_TRUE(HasANewPlayer());
    EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr(file.string() + ": " + reason + ".")));
    EXPECT_THAT(harness.Log(), HasSubstr(file.string() + ": " + reason + "."));
    EXPECT_EQ(game.SaveProfile(), -1);
    EXPECT_FALSE(watch.SawAnOpening());
    // Looks at the type without opening the object, so a pipe cannot hold up the test.
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1) << "nothing was set aside";
  }
}

// Unlike a file that cannot be read, a missing one does not block saving: there is nothing to
// lose.
TEST_F(Profiles, AMissingFileIsANewPlayerWithNoWord) {
  fs::remove(Folder() / "save01.sav");
  game.LoadProfileSlot("hunter", 0);
  EXPECT_TRUE(HasANewPlayer());
  EXPECT_THAT(harness.Problems(), IsEmpty());
  EXPECT_EQ(game.SaveProfile(), 0);
}

}  // namespace
