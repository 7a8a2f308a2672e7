#include "launcher/update/updater.h"

#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "launcher/common/text.h"
#include "launcher/update/checksum.h"
#include "tests/launcher/release_site.h"

namespace launcher {
namespace {

using namespace std::chrono_literals;
using server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// A player who agrees a given number of times.
struct Player : UpdateListener {
  void SetState(UpdaterState newState) override { state = newState; }
  bool PollCancel() override { return cancels(); }
  bool AskOkCancel(const std::string& question) override {
    questions.push_back(question);
    return agreements-- > 0;
  }
  void ShowMessage(const std::string& text, const std::string& caption) override { questions.push_back(text); }
  std::optional<Path> ChooseFolder(const std::string& title) override { return chosenFolder; }
  void OpenDocument(const Path& file) override { opened = file; }
  void Print(const std::string& text) override { printed += text; }

  UpdaterState state = LST_IDLE;
  int agreements = 0;
  std::function<bool()> cancels = [] { return false; };
  std::optional<Path> chosenFolder;
  std::vector<std::string> questions;
  Path opened;
  std::string printed;
};

// A server on a loopback port that answers every request with the same bytes, a piece at a time, and then the same
// bytes again for as long as `endless` says.
class DrippingServer {
 public:
  DrippingServer(std::string reply, size_t piece, std::chrono::milliseconds pause, bool endless)
      : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::thread([=, this] {
      pollfd watched{.fd = listener, .events = POLLIN};
      while (!stopping) {
        if (poll(&watched, 1, 20) <= 0) continue;
        const int peer = accept(listener, nullptr, nullptr);
        for (size_t at = 0; !stopping && (endless || at < reply.size());
             at = (at + piece) % (endless ? reply.size() : SIZE_MAX)) {
          if (send(peer, reply.data() + at, std::min(piece, reply.size() - at), MSG_NOSIGNAL) < 0) break;
          std::this_thread::sleep_for(pause);
        }
        close(peer);
      }
    });
  }
  ~DrippingServer() {
    stopping = true;
    thread.join();
    close(listener);
  }

  std::string Host() const { return Printed("127.0.0.1:%d", port); }

 private:
  int listener;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

class Updating : public ReleaseSite {
 protected:
  UpdaterState Run(const char* launchText = "launch.qyb 1", bool mini = false) {
    UpdaterRun(launchText, mini, player.Path(), settings, user);
    return user.state;
  }

  // A manifest as a server without signatures has it.
  void ServeUnsigned(const std::string& manifest) {
    settings.PublicKey.clear();
    WriteWholeFile(Served("manifest.txt"), manifest);
  }

  // Serves an archive of these members, and gives the manifest line by which it holds "listed".
  std::string ServeArchive(const std::string& path, const Files& members, const std::string& link = "") {
    fs::create_directories(Served(path).parent_path());
    const fs::path file = Served(path + ".zip");
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, contents] : members) {
      const auto index =
          zip_file_add(zip, name.c_str(), zip_source_buffer(zip, contents.data(), contents.size(), 0), 0);
      if (name == link) zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
    }
    zip_close(zip);
    return Printed("'%s' %u 1 0 %u %lu ''\n", path.c_str(), *WordSum(config.Write("sum", "listed")), *WordSum(file),
                   fs::file_size(file));
  }

  // A pass that must bring the player the release; the requests that it made.
  std::vector<std::string> RequestsOfAPassToTheRelease() {
    const size_t asked = server.Requests().size();
    EXPECT_EQ(Run(), LST_CURRENT);
    ExpectPlayerHasTheRelease();
    const std::vector<std::string> requests = server.Requests();
    EXPECT_GT(requests.size(), asked);
    return {requests.begin() + std::min(asked, requests.size()), requests.end()};
  }

  Player user;
};

TEST_F(Updating, InstallsChangesAndDeletesUntilTheFoldersAreEqual) {
  Publish({{"Kvt1.exe", "game 1"}, {"Data/Deep/a b.dds", Noise(70000, 1)}, {"Data/empty", ""}, {"Data/old", "old!"}});
  EXPECT_EQ(Run(), LST_CURRENT);
  ExpectPlayerHasTheRelease();
  EXPECT_EQ(access((player / "Kvt1.exe").c_str(), X_OK), 0);
  EXPECT_EQ(Run("launch.qyb 1", true), LST_CURRENT);

  fs::remove(master / "Data/old");
  Publish({{"Kvt1.exe", "GAME 2"}, {"changes.txt", "news"}});
  const std::string oldMarker = player.Read("kvversion.txt");
  EXPECT_EQ(Run("launch.qyb 1", true), LST_FULLUPDATE);
  EXPECT_EQ(player.Read("Kvt1.exe"), "game 1");
  EXPECT_EQ(player.Read("kvversion.txt"), oldMarker) << "a launcher that died now would forget the update";
  EXPECT_EQ(Run("launch.qyb 1", true), LST_FULLUPDATE);
  server.SetFault("a b.dds.zip", Fault::kMissing);  // unchanged, so not asked for
  user.agreements = 1;
  EXPECT_EQ(Run(), LST_CURRENT);
  ExpectPlayerHasTheRelease();
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("read the new changes.txt")));
  EXPECT_EQ(user.opened, player / "changes.txt");
}

TEST_F(Updating, ResumesByRangeAfterACancelAndAfterACut) {
  Publish({{"big", Noise(400000, 1)}});
  user.cancels = [&] { return FileSize(player / "big.zipdl") > 0u; };
  EXPECT_EQ(Run(), LST_STOPPED);
  const uint64_t partial = *FileSize(player / "big.zipdl");
  EXPECT_FALSE(fs::exists(player / "LastUpdate.dat")) << "an unfinished update is announced as done";

  user = {};
  server.SetFault("big.zip", Fault::kCut, 1);
  EXPECT_EQ(Run(), LST_CURRENT);
  ExpectPlayerHasTheRelease();
  EXPECT_EQ(player.Read("LastUpdate.dat"), ReadWholeFile(Served("LastUpdate.dat")));
  for (uint64_t offset : {partial, fs::file_size(Served("big.zip")) / 2})
    EXPECT_THAT(server.Requests(), Contains(Printed("/PC/My-Game/big.zip bytes=%lu-", offset)));
}

TEST_F(Updating, NoFaultOfTheServerEndsUpToDateOrHarmsAFile) {
  Publish({{"file", Noise(5000, 1)}});
  ASSERT_EQ(Run(), LST_CURRENT);
  Publish({{"file", Noise(5000, 2)}});
  settings.silenceBeforeQuestion = 300ms;
  for (const char* name : {"manifest.txt", "manifest.txt.sig", "file.zip"}) {
    for (Fault fault : {Fault::kRefuse, Fault::kMissing, Fault::kStall, Fault::kRubbish, Fault::kCut}) {
      server.SetFault(name, fault);
      EXPECT_EQ(Run(), LST_STOPPED) << name << int(fault);
      EXPECT_TRUE(player.Read("file") == Noise(5000, 1)) << name << int(fault);
      server.ClearFaults();
    }
  }
  server.SetFault("LastUpdate.dat", Fault::kCut, 1);
  EXPECT_EQ(Run(), LST_STOPPED);
  settings.silenceBeforeQuestion = 10s;
  user.agreements = 1;
  server.SetFault("file.zip", Fault::kRubbish, 1);
  EXPECT_EQ(Run(), LST_CURRENT);
  ExpectPlayerHasTheRelease();

  settings.DefaultFileServerHost = "127.0.0.1:1";
  EXPECT_EQ(Run(), LST_STOPPED);
}

TEST_F(Updating, AReplyThatNeverEndsIsGivenUpOn) {
  Publish({{"file", "contents"}});
  ASSERT_EQ(Run(), LST_CURRENT);
  const Files before = FilesOf(player);
  settings.silenceBeforeQuestion = 300ms;
  const struct {
    const char* what;
    std::string reply;
    size_t piece;
    bool endless;
  } replies[] = {
      {"a header that drips", "HTTP/1.1 200 OK\r\nX-Padding: " + std::string(100, 'x'), 1, true},
      {"a header without end", "HTTP/1.1 200 OK\r\nX-Padding: " + std::string(1000, 'x') + "\r\n", 1000, true},
      {"a body without a length", "HTTP/1.1 200 OK\r\n\r\n" + std::string(1000, 'x'), 1000, true},
      {"a body longer than any file", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", 1000, false},
      {"a body cut short", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + std::string(100, 'x'), 100, false},
  };
  for (const auto& [what, reply, piece, endless] : replies) {
    const DrippingServer hostile(reply, piece, 20ms, endless);
    settings.DefaultFileServerHost = hostile.Host();
    user = {};
    EXPECT_EQ(Run(), LST_STOPPED) << what;
    EXPECT_EQ(FilesOf(player), before) << what;
  }
}

TEST_F(Updating, InstallsNothingThatThePublisherDidNotSign) {
  player.Write("precious", "mine");
  Publish({{"file", "good"}});
  const Files before = FilesOf(player);
  const std::string marker = ReadWholeFile(Served("kvversion.txt"));
  const std::string reordered = marker.substr(4) + marker.substr(0, 4);  // the same word sum
  const std::string manifest = ReadWholeFile(Served("manifest.txt"));
  const std::string signature = ReadWholeFile(Served("manifest.txt.sig"));
  const Files forgeries[] = {
      {{"manifest.txt", manifest + "'precious' 0 0 0 0 0 '' 9\n"}, {"LastUpdate.dat", "forged"}},
      {{"manifest.txt", ReadWholeFile(Served("manifest_mini.txt"))},
       {"manifest.txt.sig", ReadWholeFile(Served("manifest_mini.txt.sig"))}},
      {{"manifest.txt", manifest},
       {"manifest.txt.sig", signature},
       {"kvversion.txt", reordered},
       {"file.zip", Noise(100000, 1)}},
  };
  for (const Files& forgery : forgeries) {
    for (const auto& [name, contents] : forgery) WriteWholeFile(Served(name), contents);
    EXPECT_EQ(Run(), LST_STOPPED);
    EXPECT_EQ(FilesOf(player), before);
    EXPECT_FALSE(fs::exists(player / "LastUpdate.dat"));
  }
}

TEST_F(Updating, TouchesNothingOutsideTheInstallation) {
  const TempFolder outside;
  outside.Write("victim", "safe");
  fs::create_symlink(outside.Path(), player / "link");
  const std::string up = "../" + outside.Path().filename().string() + "/victim";
  const Files before = FilesOf(player);
  for (const std::string& manifest :
       {"'" + up + "' 0 0 0 0 0 '' 9\n", "'" + (outside / "victim").string() + "' 0 0 0 0 0 '' 9\n",
        std::string("'link\\victim' 0 0 0 0 0 '' 9\n"), ServeArchive("one", {{"one", "listed"}, {up, "owned"}}),
        ServeArchive("two", {{"two", "listed"}, {"link/victim", "owned"}}),
        ServeArchive("three", {{"three", "listed"}, {"way", outside.Path()}}, "way"),
        ServeArchive("four", {{"four", "not what is listed"}, {"launch.qyb", "spoilt"}})}) {
    ServeUnsigned(manifest);
    EXPECT_EQ(Run(), LST_STOPPED) << manifest;
    EXPECT_EQ(FilesOf(outside), (Files{{"victim", "safe"}})) << manifest;
    EXPECT_EQ(FilesOf(player), before) << manifest;
  }
}

TEST_F(Updating, FollowsTheFlagsOfAServerWithoutSignatures) {
  for (const char* name : {"Data/kept", "Data/stale", "Data/gone"}) player.Write(name, "mine");
  player.Write("Data/pack.zipdl", std::string(1000, 'x'));  // longer than the archive
  for (const char* name : {"data/stale", "data/added"}) WriteWholeFile(Served(name), "\1\1\1\1");
  WriteWholeFile(Served("empty"), "");
  ServeUnsigned(
      "'Data\\kept' 16843009 1 0 0 4 '' 1\n'data\\stale' 16843009 1 0 0 4 ''\n'data\\added' 16843009 1 0 0 4 '' 2\n"
      "'Extras\\skipped' 1 1 0 0 4 '' 2\n'optional' 1 0 40 0 4 ''\n'DATA\\GONE' 0 0 0 0 0 '' 9\n'empty' 0 1 0 0 0 "
      "''\n" +
      ServeArchive("Data/pack", {{"pack", "listed"}, {"More/too", "too"}}));
  EXPECT_EQ(Run(), LST_CURRENT);
  Files files = FilesOf(player);
  for (const char* name : {"launch.qyb", "QybLauncher.exe"}) files.erase(name);
  EXPECT_EQ(files, (Files{{"Data/kept", "mine"},
                          {"Data/stale", "\1\1\1\1"},
                          {"Data/added", "\1\1\1\1"},
                          {"Data/pack", "listed"},
                          {"Data/More/too", "too"},
                          {"empty", ""}}));
}

TEST_F(Updating, AFileThatCannotBePutInPlaceStopsThePass) {
  Publish({{"file", "contents"}});
  player.Write("file/in the way", "");
  EXPECT_EQ(Run(), LST_STOPPED);
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Install failed due to unknown error")));
  EXPECT_FALSE(fs::exists(player / "kvversion.txt")) << "the next quick check would find nothing owed";
  EXPECT_EQ(Run("launch.qyb 1", true), LST_FULLUPDATE);
}

// Opening a pipe waits for its other end, for ever: one in the place of a download or of an unpacked file is named and
// left alone, and the pass stops.
TEST_F(Updating, APipeWhereAFileGoesIsNamedAndStopsThePass) {
  Publish({{"file", "contents"}});
  for (const char* name : {"file.zipdl", "file.unzipped"}) {
    const Path pipe = player / name;
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << name;
    // On a thread of its own, which an updater that waits for ever cannot keep the test from leaving.
    auto ran = std::make_shared<std::promise<UpdaterState>>();
    auto listener = std::make_shared<Player>();
    std::thread([=, folder = player.Path(), settings = settings] {
      UpdaterRun("launch.qyb 1", false, folder, settings, *listener);
      ran->set_value(listener->state);
    }).detach();
    std::future<UpdaterState> running = ran->get_future();
    ASSERT_EQ(running.wait_for(20s), std::future_status::ready) << "the updater waits at " << name;
    EXPECT_EQ(running.get(), LST_STOPPED) << name;
    EXPECT_THAT(listener->printed, HasSubstr("Cannot write " + pipe.string() + ": Is a named pipe, not a file."))
        << name;
    EXPECT_TRUE(fs::is_fifo(pipe)) << name;
    EXPECT_FALSE(fs::exists(player / "file")) << name;
    fs::remove(pipe);
  }
  EXPECT_EQ(Run(), LST_CURRENT);
  ExpectPlayerHasTheRelease();
}

// A disk of 1 MiB mounted over a folder, in a mount namespace of this thread's own, until it goes.
class SmallDisk {
 public:
  static std::optional<SmallDisk> Over(const Path& folder) {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return std::nullopt;
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return std::nullopt;
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) return std::nullopt;
    return SmallDisk(folder);
  }
  SmallDisk(SmallDisk&& other) noexcept : folder(std::exchange(other.folder, {})) {}
  SmallDisk& operator=(SmallDisk&&) = delete;
  ~SmallDisk() {
    if (!folder.empty()) umount2(folder.c_str(), MNT_DETACH);
  }

  // To 16 MiB, room enough for the retry.
  bool Grow() const { return mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, "size=16m") == 0; }

 private:
  explicit SmallDisk(Path folder) : folder(std::move(folder)) {}
  Path folder;
};

// The player's folder is a disk of 1 MiB in a mount namespace of this thread's own. The archive of 4 MiB of zeros fits
// on it, what it holds does not.
// The last manifest tells which files a release drops. One that cannot be read is not taken for a first release.
TEST_F(Updating, APublisherWhoCannotReadTheLastManifestPublishesNothing) {
  Publish({{"old", "dropped next"}});
  fs::remove(master / "old");
  const Path manifest = Served("manifest.txt");
  fs::remove(manifest);
  ASSERT_EQ(mkfifo(manifest.c_str(), 0600), 0);
  try {
    Publish({});
    ADD_FAILURE() << "published without the last manifest";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr(manifest.string() + ": Is a named pipe, not a file"));
  }
  EXPECT_TRUE(fs::is_fifo(manifest));
}

TEST_F(Updating, ADiskThatFillsWhileUnpackingIsReportedAsFull) {
  const std::optional<SmallDisk> disk = SmallDisk::Over(player.Path());
  if (!disk) GTEST_SKIP() << "a small disk needs root and a mount namespace of this thread's own";
  player.Write("launch.qyb", "GUID=My Game\r\nKEEP=1\r\n");
  player.Write("QybLauncher.exe", "launcher 1");
  Publish({{"Data/big", std::string(4 << 20, '\0')}});

  EXPECT_EQ(Run(), LST_STOPPED);
  EXPECT_THAT(user.questions,
              ElementsAre("\n\nThe disk is full: the downloaded file (Data\\big.zip) could not be unpacked. Free some "
                          "space and try again?"));
  EXPECT_FALSE(fs::exists(player / "Data/big"));
  EXPECT_FALSE(fs::exists(player / "Data/big.unzipped"));
  EXPECT_TRUE(fs::exists(player / "Data/big.zipdl")) << "it is whole, and need not be fetched again";

  ASSERT_TRUE(disk->Grow()) << std::strerror(errno);
  EXPECT_THAT(RequestsOfAPassToTheRelease(), Not(Contains(HasSubstr("big.zip"))));
}

// The same small disk, and a download that does not fit on it: noise does not shrink in an archive.
TEST_F(Updating, ADiskThatFillsWhileDownloadingIsReportedAsFull) {
  const std::optional<SmallDisk> disk = SmallDisk::Over(player.Path());
  if (!disk) GTEST_SKIP() << "a small disk needs root and a mount namespace of this thread's own";
  player.Write("launch.qyb", "GUID=My Game\r\nKEEP=1\r\n");
  player.Write("QybLauncher.exe", "launcher 1");
  Publish({{"Data/big", Noise(2 << 20, 3)}});
  user.agreements = 1;  // to go on, though the room that the update needs is not there

  EXPECT_EQ(Run(), LST_STOPPED);
  ASSERT_EQ(user.questions.size(), 2u);
  EXPECT_EQ(user.questions[1],
            "\n\nThe disk is full: the file Data\\big.zip could not be downloaded. Free some space and try again?");
  EXPECT_FALSE(fs::exists(player / "Data/big"));
  const uint64_t arrived = fs::file_size(player / "Data/big.zipdl");
  EXPECT_GT(arrived, 0u) << "what arrived is kept";

  ASSERT_TRUE(disk->Grow()) << std::strerror(errno);
  EXPECT_THAT(RequestsOfAPassToTheRelease(), Contains(HasSubstr(Printed("big.zip bytes=%lu-", arrived))))
      << "a download that was cut short by the disk is resumed";
}

TEST_F(Updating, ANewLauncherHidesTheRestAndReachesEveryInstallation) {
  const TempFolder other;
  other.Write("QybLauncher.exe", "launcher 1");
  config.Write("halvorn/registry.ini", "[software\\Halvorn\\halvnet\\Other]\npath=" + other.Path().string() +
                                           "\n[software\\Halvorn\\halvnet\\Gone]\npath=/no/such/folder\n");
  Publish({{"QybLauncher.exe", "LAUNCHER 2"}, {"Data/a", "aaaa"}});
  server.SetFault("QybLauncher.exe.zip", Fault::kRubbish, 1);
  EXPECT_EQ(Run(), LST_STOPPED);

  // The second time, the download is complete before the run starts.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(Run(), LST_SELFUPDATE);
    EXPECT_EQ(player.Read("QybLauncher2.exe"), "LAUNCHER 2");
    EXPECT_FALSE(fs::exists(player / "Data"));
    if (time == 0) fs::copy(Served("QybLauncher.exe.zip"), player / "QybLauncher.exe.zipdl");
  }
  EXPECT_EQ(Run("launch.qyb 1 0 1"), LST_CURRENT);
  EXPECT_EQ(other.Read("QybLauncher.exe"), "LAUNCHER 2");
  EXPECT_EQ(Run(), LST_CURRENT);
  ExpectPlayerHasTheRelease();
}

// The new launcher goes to each installation by way of a copy beside its launcher. A pipe in the copy's place, in any
// of them, is named with its whole path and left, and that installation keeps its launcher; the others get the new one.
TEST_F(Updating, APipeWhereTheNewLauncherIsCopiedIsNamedAndLeft) {
  TempFolder other, third;
  for (const TempFolder* folder : {&other, &third}) folder->Write("QybLauncher.exe", "launcher 1");
  config.Write("halvorn/registry.ini", "[software\\Halvorn\\halvnet\\Other]\npath=" + other.Path().string() +
                                           "\n[software\\Halvorn\\halvnet\\Third]\npath=" + third.Path().string() +
                                           "\n");
  Publish({{"QybLauncher.exe", "LAUNCHER 2"}});
  player.Write("QybLauncher2.exe", "LAUNCHER 2");
  for (TempFolder* folder : {&player, &other}) ASSERT_EQ(mkfifo((*folder / "QybLauncher.exe.copy").c_str(), 0600), 0);

  // Without the new launcher in place, the pass would fetch it and hand over to it again.
  EXPECT_EQ(Run("launch.qyb 1 0 1"), LST_STOPPED) << "the player's launcher is still the old one";
  for (TempFolder* folder : {&player, &other}) {
    const Path pipe = *folder / "QybLauncher.exe.copy";
    EXPECT_THAT(user.printed, HasSubstr("Cannot write " + pipe.string() + ": Is a named pipe, not a file."));
    EXPECT_TRUE(fs::is_fifo(pipe)) << pipe;
    EXPECT_EQ(folder->Read("QybLauncher.exe"), "launcher 1") << folder->Path();
  }
  EXPECT_THAT(user.printed, Not(HasSubstr("Unknown Error")));
  EXPECT_EQ(third.Read("QybLauncher.exe"), "LAUNCHER 2");
}

// However the short manifest orders them, a launcher that could not be fetched ends the pass as stopped, not as owing
// the full update that the new launcher would have run.
TEST_F(Updating, ANewLauncherThatFailsStopsThePassWhereverTheMarkerStands) {
  Publish({{"file", "contents"}});
  settings.PublicKey.clear();
  WriteWholeFile(Served("QybLauncher.exe"), "LAUNCHER 2");
  const std::string marker = Printed("'kvversion.txt' %u 1 0 0 %lu ''\n", *WordSum(Served("kvversion.txt")),
                                     fs::file_size(Served("kvversion.txt")));
  const std::string launcher = "'QybLauncher.exe' 1 1 0 0 10 ''\n";  // its sum is not that of the served file
  for (const std::string& manifest : {marker + launcher, launcher + marker}) {
    WriteWholeFile(Served("manifest_mini.txt"), manifest);
    user = {};
    EXPECT_EQ(Run("launch.qyb 1", true), LST_STOPPED) << manifest;
    EXPECT_THAT(user.questions, ElementsAre(HasSubstr("is corrupted"))) << manifest;
    EXPECT_FALSE(fs::exists(player / "QybLauncher2.exe"));
  }
}

TEST_F(Updating, TheLaunchFileAndTheRegistryDecideTheFolder) {
  Publish({{"file", "contents"}});
  const TempFolder elsewhere;
  config.Write("halvorn/registry.ini", "[software\\Halvorn\\halvnet\\My Game]\npath=" + elsewhere.Path().string());
  EXPECT_EQ(Run(), LST_STOPPED);  // the chooser was cancelled
  user.chosenFolder = player.Path();
  EXPECT_EQ(Run(), LST_CURRENT);
  EXPECT_EQ(player.Read("file"), "contents");

  player.Write("launch.qyb", "GUID=My Game");
  elsewhere.Write("QybLauncher.exe", "launcher 1");
  EXPECT_EQ(Run(), LST_CURRENT);
  EXPECT_EQ(elsewhere.Read("file"), "contents");
  EXPECT_FALSE(fs::exists(elsewhere / "launch.qyb")) << "kept without KEEP=1";

  player.Write("launch.qyb", "KEEP=1");
  EXPECT_EQ(Run(), LST_IDLE);
  EXPECT_EQ(Run("other.qyb 1"), LST_IDLE);
  EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Invalid GUID"), HasSubstr("File Not Found:\n\nother.qyb")));
}

// These runs are children forked while the local server's threads work. The address sanitiser's allocator, unlike
// the C library's, does not take its locks across a fork: a child forked while a server thread allocates waits for
// that lock for ever (seen). The plain build runs them.
void SkipWhereAForkedChildCanFindTheAllocatorLocked() {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a child forked from threads that allocate can find the address sanitiser's allocator locked";
#endif
}

// The updater dies at its n-th poll; it polls at every step of its work.
TEST_F(Updating, KilledAtAnyStepEveryFileIsWholeAndTheNextRunCompletes) {
  SkipWhereAForkedChildCanFindTheAllocatorLocked();
  const auto version = [](unsigned number) {
    return Files{
        {"Kvt1.exe", Noise(40000, number)}, {"Data/a", Noise(70000, number + 10)}, {"Data/b", Noise(8, number + 20)}};
  };
  const Files old = version(1), fresh = version(2);
  Publish(fresh);
  for (int step = 0;; ++step) {
    for (const auto& [name, contents] : old) player.Write(name, contents);
    const pid_t child = fork();
    if (child == 0) {
      user.cancels = [&] { return step-- == 0 && raise(SIGKILL); };
      _exit(Run());
    }
    int status = 0;
    waitpid(child, &status, 0);
    for (const auto& [name, contents] : old)
      ASSERT_TRUE(player.Read(name) == contents || player.Read(name) == fresh.at(name)) << name << " at " << step;
    ASSERT_EQ(Run(), LST_CURRENT) << step;
    ExpectPlayerHasTheRelease();
    if (WIFEXITED(status)) {
      EXPECT_GT(step, 20);
      break;
    }
  }
}

// The updater dies at a random moment of its run: in a write, between a write and a rename, anywhere.
TEST_F(Updating, KilledAtRandomMomentsEveryFileIsWholeAndTheNextRunCompletes) {
  SkipWhereAForkedChildCanFindTheAllocatorLocked();
  Files old, fresh;
  for (unsigned number = 0; number < 6; ++number) {
    const std::string name = Printed("Data/%u", number);
    old[name] = Noise(300000 + 1000 * number, number);
    fresh[name] = Noise(300000 + 1000 * number, number + 100);
  }
  old["Kvt1.exe"] = Noise(200000, 1);
  fresh["Kvt1.exe"] = Noise(200000, 2);
  Publish(fresh);
  const auto installOld = [&] {
    for (const auto& [name, contents] : old) player.Write(name, contents);
  };

  // Runs the updater in a child, and kills it after a while if asked; whether it was killed. The whole run is timed
  // in a child too, as one starts more slowly than a run here.
  const auto runInChild = [&](std::optional<std::chrono::microseconds> killedAfter) {
    const pid_t child = fork();
    if (child == 0) _exit(Run());
    if (killedAfter) {
      std::this_thread::sleep_for(*killedAfter);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
  };
  // The quickest of a few whole runs, so that on a busy machine most kills still land inside a run.
  auto whole = std::chrono::microseconds::max();
  for (int run = 0; run < 3; ++run) {
    installOld();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_FALSE(runInChild({}));
    whole = std::min(whole,
                     std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    ExpectPlayerHasTheRelease();
  }
  std::minstd_rand random(12);
  int interrupted = 0;
  for (int time = 0; time < 100; ++time) {
    installOld();
    const auto moment = std::chrono::microseconds(random() % whole.count());
    interrupted += runInChild(moment);
    for (const auto& [name, contents] : old)
      ASSERT_TRUE(player.Read(name) == contents || player.Read(name) == fresh.at(name)) << name << " at " << moment;
    ASSERT_EQ(Run(), LST_CURRENT) << moment;
    ExpectPlayerHasTheRelease();
  }
  EXPECT_GT(interrupted, 50);
}

}  // namespace
}  // namespace launcher
