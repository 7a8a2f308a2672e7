/*
 * Plays sessions of the launcher's page against a test server, without a window. A test puts a
 * release on the server, launches the page on a PaperApplication and presses buttons through the
 * dispatcher that the page gave to its view. Progress reaches the page as OnUpdate runs, so the
 * helpers turn it until the recorded elements or the server's requests show the awaited state.
 * Settings and the player's folder outlast a Launch, the application's records do not, so one test
 * can act out several starts by the same player.
 */
#include "launcher/page/web_ui.h"

#include <sys/stat.h>

#include <thread>

#include "launcher/common/text.h"
#include "tests/launcher/release_site.h"

namespace launcher {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An application without a window. Its page remembers the last statement about each element.
class PaperApplication : public Application {
 public:
  void Run(Listener&) override {}
  void Quit() override { quit = true; }
  std::unique_ptr<View> CreateView(int, int) override { return std::make_unique<Page>(*this); }
  std::string Start(const Path& program, const std::vector<std::string>& arguments) override {
    if (!startFails.empty()) return startFails;
    // Only the first argument is kept, so expecting "QybLauncher2.exe UPDATEDSELF NEEDFULLUPDATE"
    // also proves that both words travel as one argument.
    started.push_back(program.filename().string() + (arguments.empty() ? "" : " " + arguments[0]));
    return {};
  }
  void Open(const std::string& address) override { started.push_back(address); }
  bool ShowMessage(const std::string& text, const std::string&, Buttons) override {
    messages.push_back(text);
    return false;
  }
  std::optional<Path> ChooseFolder(const std::string&) override { return {}; }

  const MethodDispatcher* dispatcher = nullptr;
  std::map<std::string, std::string> elements;
  std::vector<std::string> started;
  std::vector<std::string> messages;
  std::string startFails;  // why every program fails to start, when it is not empty
  int pagesLoaded = 1;
  bool quit = false;

 private:
  struct Page : View {
    explicit Page(PaperApplication& owner) : owner(owner) {}
    void SetMethodHandler(const MethodDispatcher& methods) override { owner.dispatcher = &methods; }
    void LoadUrl(const std::string&, const std::string&, std::span<const char* const>) override {}
    int PagesLoaded() const override { return owner.pagesLoaded; }
    void ExecuteJavascript(const std::string& statement) override {
      // The element's id stands between the first two quotes, and end + 3 skips the closing quote,
      // the bracket and the dot: a statement that ends in ('BtnPlay').style.display='' is kept as
      // style.display='' under BtnPlay.
      const size_t start = statement.find('\'') + 1, end = statement.find('\'', start);
      owner.elements[statement.substr(start, end - start)] = statement.substr(end + 3);
    }
    void Minimize() override {}
    PaperApplication& owner;
  };
};

class LauncherThreads : public ReleaseSite {
 protected:
  ~LauncherThreads() override { Leave(); }

  // Acts as a fresh start of the launcher. The old page must go first, because its view writes to
  // the application whose records are replaced here; the settings and the player's files stay as
  // they are.
  void Launch(const char* commandLine = "") {
    Leave();
    application = {};
    page.emplace(application, settings, player.Path(), commandLine);
    page->OnLoaded();
  }
  void Leave() {
    if (page) page->OnShutdown();
    page.reset();
  }
  void Press(const char* method) { application.dispatcher->OnMethodCall({"App", method}); }
  // Takes at least one turn before it asks, so that the page can act on a Press before the old
  // elements are judged. Nothing limits the wait, so done must be a state that is sure to come.
  void TurnUntil(const std::function<bool()>& done) {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      page->OnUpdate();
    } while (!done());
  }
  // The status text once the pass has ended.
  std::string Settle() {
    // A pass that hands over to a new launcher ends in quit, so the Play button alone is not
    // enough to wait for.
    TurnUntil([&] { return application.quit || application.elements["BtnPlay"] == "style.display=''"; });
    return application.elements["TxtStatus"];
  }
  // Call it before the Launch or Press that leads to the request: AwaitStall counts only requests
  // made after this point.
  void StallAt(const std::string& name) {
    server.SetFault(name, server::Fault::kStall);
    requestsBefore = server.Requests().size();
  }
  void AwaitStall(const std::string& name) {
    // A stalled request stays the last one, so its name at the end of the list means that the pass
    // is held there. Comparing the sizes first also keeps back() off an empty list.
    TurnUntil([&] { return server.Requests().size() > requestsBefore && server.Requests().back().ends_with(name); });
  }

  PaperApplication application;
  std::optional<WEBUISAMPLE> page;
  size_t requestsBefore = 0;
};

TEST_F(LauncherThreads, QuickCheckThenUpdateThenPlay) {
  Publish({{"Kvt1.exe", "game"}});
  Launch();
  EXPECT_EQ(Settle(), "innerHTML = 'FULL UPDATE REQUIRED - PRESS UPDATE!'");
  Press("Update");
  EXPECT_EQ(Settle(), "innerHTML = 'All Files Up-to-Date - Press PLAY'");
  EXPECT_EQ(application.elements["ImgProgress"], "style.width = '577px'");
  EXPECT_THAT(player.Read("dlfiles.log"), HasSubstr("\nKvt1.exe.zip\n"));

  // No lookup with [] may stand between this and the counts below, since it would add an empty
  // entry.
  application.elements.clear();
  page->OnUpdate();
  EXPECT_TRUE(application.elements.empty()) << "an idle launcher runs no script";
  ++application.pagesLoaded;
  page->OnUpdate();
  EXPECT_EQ(application.elements.size(), 6u);

  settings.AccountPageUrl = "http://accounts";
  for (const char* method : {"Register", "Unbound", "Play"}) Press(method);
  EXPECT_THAT(application.started, ElementsAre("http://accounts", "Kvt1.exe"));
  EXPECT_TRUE(application.quit);
  // The quick check's good news speaks of "All Game Files" and the full update's of "All Files",
  // so these texts also tell which pass ran.
  Launch();
  EXPECT_THAT(Settle(), HasSubstr("All Game Files Up-to-Date"));
}

// Three starts share one player's folder. The update is still owed after leaving through Play,
// after a cancelled download and after the start that follows, because it was not completed in
// between.
TEST_F(LauncherThreads, AnOwedUpdateIsAskedForAgainHoweverThePlayerLeaves) {
  Publish({{"Kvt1.exe", "game"}});
  Launch();
  EXPECT_THAT(Settle(), HasSubstr("FULL UPDATE"));
  Press("Play");

  Launch();
  EXPECT_THAT(Settle(), HasSubstr("FULL UPDATE"));
  StallAt("Kvt1.exe.zip");
  Press("Update");
  AwaitStall("Kvt1.exe.zip");
  EXPECT_EQ(application.elements["BtnCancel"], "style.display=''");
  EXPECT_FALSE(FileSize(player / "kvversion.txt")) << "a crash now would forget the update";
  Press("Cancel");
  EXPECT_THAT(Settle(), HasSubstr("FULL UPDATE"));
  EXPECT_EQ(application.elements["TxtUpdate"], "innerHTML = ' '") << "the player knows why it stopped";

  Launch();
  EXPECT_THAT(Settle(), HasSubstr("FULL UPDATE"));
}

TEST_F(LauncherThreads, OnlyLeavingStopsTheQuickCheck) {
  Publish({});
  StallAt("manifest_mini.txt");
  Launch();
  AwaitStall("manifest_mini.txt");
  Press("Cancel");
  // That nothing happens cannot be awaited, so a pass that did hear Cancel gets 250 ms to end and
  // show the Play button again.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  page->OnUpdate();
  EXPECT_EQ(application.elements["BtnPlay"], "style.display='none'");
  Leave();
}

TEST_F(LauncherThreads, HandsOverToANewLauncherWithTheOwedUpdate) {
  Publish({});
  Launch();
  Settle();
  Publish({{"QybLauncher.exe", "LAUNCHER 2"}, {"Kvt1.exe", "game"}});
  Press("Update");
  Settle();
  EXPECT_THAT(application.started, ElementsAre("QybLauncher2.exe UPDATEDSELF NEEDFULLUPDATE"));

  // Plays the part of the program just started, with the argument it was given: the full update
  // then runs without a Press. The plain start after it finds nothing left to do.
  Launch("UPDATEDSELF NEEDFULLUPDATE");
  EXPECT_THAT(Settle(), HasSubstr("All Files Up-to-Date"));
  Launch();
  EXPECT_THAT(Settle(), HasSubstr("All Game Files Up-to-Date"));
  ExpectPlayerHasTheRelease();
}

// The status of a stopped pass is the same however it stopped; the line below the bar tells a failure's reason.
TEST_F(LauncherThreads, APassThatFailsByItselfSaysWhyBelowItsBar) {
  Publish({});
  StallAt("manifest_mini.txt");
  Launch();
  AwaitStall("manifest_mini.txt");
  Press("Cancel");       // which the quick check does not hear
  server.ClearFaults();  // the stalled request is then answered 404
  EXPECT_THAT(Settle(), HasSubstr("UPDATE CANCELLED"));
  EXPECT_EQ(application.elements["TxtUpdate"], "innerHTML = 'File Not Found On Server: manifest_mini.txt'");

  // A pipe under a name that the pass needs makes it fail on the player's side. Opening a pipe for
  // writing can block until there is a reader, so its kind has to be noticed beforehand.
  ASSERT_EQ(mkfifo((player / "LastUpdate.datdl").c_str(), 0644), 0);
  Press("Update");
  EXPECT_THAT(Settle(), HasSubstr("UPDATE CANCELLED"));
  EXPECT_THAT(application.elements["TxtUpdate"], HasSubstr("LastUpdate.datdl: Is a named pipe, not a file."));

  // The next pass begins without the last one's reason.
  std::filesystem::remove(player / "LastUpdate.datdl");
  StallAt("manifest.txt");
  Press("Update");
  AwaitStall("manifest.txt");
  // AwaitStall can see the request before a turn has shown the state that goes with it, so one
  // more turn follows.
  page->OnUpdate();
  EXPECT_EQ(application.elements["TxtUpdate"], "innerHTML = ' '");
  server.ClearFaults();
  EXPECT_THAT(Settle(), HasSubstr("UPDATE CANCELLED"));
  EXPECT_EQ(application.elements["TxtUpdate"], "innerHTML = 'File Not Found On Server: manifest.txt'");
}

// Whatever the server does to a file of a pass, the pass stops and the line below the bar names the file and what
// went wrong. Without a key, a manifest of nonsense does not pass for one that lists nothing.
TEST_F(LauncherThreads, EveryFaultOfTheServerIsToldBelowTheBar) {
  using server::Fault;
  Publish({{"Kvt1.exe", "game"}});
  const std::string key = settings.PublicKey;
  // With fullUpdate false the fault ends the quick check, and the status is UPDATE CANCELLED. With
  // true the quick check gets through, the fault meets the pass that Update starts, and the status
  // returns to FULL UPDATE because the update is still owed. Apostrophes in a reason are written
  // as entities, since the text is set as innerHTML.
  const struct {
    const char* file;
    Fault fault;
    bool signedRelease;
    bool fullUpdate;
    const char* reason;
  } faults[] = {
      {"manifest_mini.txt", Fault::kServerError, true, false,
       "The update server failed to send manifest_mini.txt (status 500)."},
      {"manifest_mini.txt", Fault::kCut, true, false,
       "The connection to the update server broke off during manifest_mini.txt."},
      {"manifest_mini.txt", Fault::kChunkCut, true, false,
       "The update server&#39;s reply for manifest_mini.txt cannot be used."},
      {"manifest_mini.txt.sig", Fault::kServerError, true, false,
       "The update server failed to send manifest_mini.txt.sig (status 500)."},
      {"LastUpdate.dat", Fault::kCut, true, false,
       "The connection to the update server broke off during LastUpdate.dat."},
      {"manifest_mini.txt", Fault::kRubbish, false, false, "The server&#39;s manifest_mini.txt is not a manifest."},
      {"manifest.txt", Fault::kRubbish, false, true, "The server&#39;s manifest.txt is not a manifest."},
      {"Kvt1.exe.zip", Fault::kServerError, true, true, "The update server failed to send Kvt1.exe.zip (status 500)."},
  };
  for (const auto& [file, fault, signedRelease, fullUpdate, reason] : faults) {
    settings.PublicKey = signedRelease ? key : "";
    server.ClearFaults();
    server.SetFault(file, fault);
    Launch();
    if (fullUpdate) {
      EXPECT_THAT(Settle(), HasSubstr("FULL UPDATE")) << file;
      Press("Update");
    }
    EXPECT_THAT(Settle(), HasSubstr(fullUpdate ? "FULL UPDATE" : "UPDATE CANCELLED")) << file;
    EXPECT_EQ(application.elements["TxtUpdate"], Printed("innerHTML = '%s'", reason)) << file;
    EXPECT_FALSE(FileSize(player / "Kvt1.exe")) << file;
  }
}

TEST_F(LauncherThreads, AProgramThatCannotStartKeepsTheLauncherAndSaysWhy) {
  Publish({});
  Launch();
  Settle();
  Press("Update");
  EXPECT_THAT(Settle(), HasSubstr("All Files Up-to-Date"));
  application.startFails = "Permission denied";
  Press("Play");
  EXPECT_FALSE(application.quit);
  EXPECT_THAT(application.messages, ElementsAre(HasSubstr("The game cannot be started: ")));
  EXPECT_THAT(application.messages[0], HasSubstr("Kvt1.exe: Permission denied."));

  Publish({{"QybLauncher.exe", "LAUNCHER 2"}});
  Press("Update");
  EXPECT_THAT(Settle(), HasSubstr("UPDATE CANCELLED"));
  EXPECT_FALSE(application.quit);
  EXPECT_THAT(application.elements["TxtUpdate"], HasSubstr("QybLauncher2.exe: Permission denied."));

  application.startFails.clear();
  Press("Update");
  Settle();
  // There is one entry, because failed starts are not recorded, and no NEEDFULLUPDATE, because the
  // full update was completed above.
  EXPECT_THAT(application.started, ElementsAre("QybLauncher2.exe UPDATEDSELF"));
}

TEST_F(LauncherThreads, TheServersNamesReachThePageAsText) {
  // Holds a tag and also something that already looks like an entity: its ampersand must be
  // escaped too, or the page would show a different name.
  const std::string name = "<img src=x onerror=App.Play()>&amp;";
  settings.PublicKey.clear();
  WriteWholeFile(Served("manifest_mini.txt"), "'" + name + "' 16843009 1 0 0 4 ''\n");
  StallAt(name);
  Launch();
  AwaitStall(name);
  TurnUntil([&] { return application.elements["TxtStatus"].find("img") != std::string::npos; });
  EXPECT_EQ(application.elements["TxtStatus"], "innerHTML = '&#60;img src=x onerror=App.Play()&#62;&#38;amp;'");
  server.ClearFaults();  // the stalled request is then refused
  EXPECT_THAT(Settle(), HasSubstr("UPDATE CANCELLED"));
}

}  // namespace
}  // namespace launcher
