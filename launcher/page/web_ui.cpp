/*
 * Connects the launcher's window with the background update thread. On a turn, OnUpdate locks the
 * shared state, starts a pass or a new launcher if the state calls for one, then copies the state
 * and lets Show send what changed to the page as script. In the other direction, the page's
 * buttons arrive as App methods, which take the same lock to start or cancel a pass or call the
 * application directly. OnLoaded has to come first, since it creates the view that OnUpdate draws
 * on.
 */
#include "launcher/page/web_ui.h"

#include <array>
#include <utility>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/host/installation.h"

namespace launcher {
namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr double kProgressBarWidth = 577;

// The elements that the launcher keeps current. A page without them offers no way to play.
constexpr std::array<const char*, 6> kPageElements = {"ImgProgress", "BtnCancel", "BtnPlay",
                                                      "BtnUpdate",   "TxtStatus", "TxtUpdate"};

// The window has no frame, so without the server's page it would have no way to play or to leave.
constexpr const char* kOfflinePage = R"(<!doctype html><title>Fernhollow Launcher</title>
<body style="margin:190px 110px;background:#16241c;color:#f1ead6;font:17px sans-serif">
<h1>Fernhollow</h1><p>The update server's page cannot be shown.<p id=TxtStatus></p>
<div id=ImgProgress style="height:8px;width:0;background:#e8b54a"></div><p id=TxtUpdate></p>
<button id=BtnPlay onclick=App.Play()>Play</button> <button id=BtnUpdate onclick=App.Update()>Update</button>
<button id=BtnCancel onclick=App.Cancel()>Cancel</button> <button onclick=App.Exit()>Exit</button>)";

// The flags may stand anywhere in the first 256 characters. "UPDATEDSELF NEEDFULLUPDATE", which
// HandOverToNewLauncher can pass, sets both and so turns the quick check off.
LauncherState InitialState(const Path& folder, std::string_view commandLine) {
  commandLine = commandLine.substr(0, 256);
  LauncherState state{.folder = folder};
  state.updatedSelf = commandLine.find("UPDATEDSELF") != commandLine.npos;
  state.needFullUpdate = commandLine.find("NEEDFULLUPDATE") != commandLine.npos;
  state.quickMode = !state.updatedSelf && !state.needFullUpdate;
  return state;
}

// Without the marker, the next quick check asks for the full update again.
void RememberOwedUpdate(const LauncherState& state) {
  if (state.UpdateOwed()) DeleteFileForced(Installation(state.folder) / kVersionMarker);
}

const char* IdleText(const LauncherState& state) {
  if (state.state == LST_CURRENT)
    return state.quickCheckStarted ? "All Game Files Up-to-Date - Press PLAY or UPDATE for optional updates"
                                   : "All Files Up-to-Date - Press PLAY";
  if (state.UpdateOwed()) return "FULL UPDATE REQUIRED - PRESS UPDATE!";
  return state.state == LST_STOPPED ? "UPDATE CANCELLED" : "PRESS PLAY OR UPDATE";
}

// Must be called while no pass is running, since it overwrites the bar and both texts. It also
// folds the last result into the flags that later steps read: LST_FULLUPDATE ends quick mode and
// sets needFullUpdate.
void SetIdleTexts(LauncherState& state) {
  if (state.state == LST_FULLUPDATE) {
    state.quickMode = false;
    state.needFullUpdate = true;
  }
  // A quick check that finds the files current does not settle an owed full update; a pass of the
  // other kind does.
  if (state.state == LST_CURRENT && !state.quickCheckStarted) state.needFullUpdate = false;
  state.percent = state.state == LST_CURRENT ? 100 : 0;
  // A pass that failed by itself says why; one that the player cancelled needs no reason.
  const bool failed = state.state == LST_STOPPED && !state.cancelHeard && !state.problem.empty();
  state.progressText = failed ? state.problem : " ";
  state.statusText = IdleText(state);
}

std::vector<std::string> PageStatements(const LauncherState& state) {
  const auto display = [](const char* button, bool shown) {
    return Printed("document.getElementById('%s').style.display='%s'", button, shown ? "" : "none");
  };
  // Show compares by position, so the number and order of these statements must stay the same from
  // call to call. At 50 percent the bar is 50 * 577 * 0.01 = 288.5, cut to 288 pixels.
  return {
      Printed("document.getElementById('ImgProgress').style.width = '%dpx'",
              static_cast<int>(state.percent * kProgressBarWidth * 0.01)),
      display("BtnCancel", state.running),
      display("BtnPlay", !state.running),
      display("BtnUpdate", !state.running),
      Printed("document.getElementById('TxtStatus').innerHTML = '%s'", EscapeForPage(state.statusText).c_str()),
      Printed("document.getElementById('TxtUpdate').innerHTML = '%s'", EscapeForPage(state.progressText).c_str()),
  };
}

}  // namespace

// A character reference is harmless to both the script and the markup.
std::string EscapeForPage(std::string_view text) {
  std::string escaped;
  // Unsigned, because the bytes of a multi-byte UTF-8 character would be negative as signed chars
  // and be escaped one by one like control characters.
  for (unsigned char c : AsUtf8(text)) {
    if (c < ' ' || std::string_view("&<>\"'\\").find(c) != std::string_view::npos)
      escaped += Printed("&#%d;", c);
    else
      escaped += c;
  }
  return escaped;
}

WEBUISAMPLE::WEBUISAMPLE(Application& application, const Settings& settings, const Path& folder,
                         std::string_view commandLine)
    : application(application), settings(settings), updater(application, settings, InitialState(folder, commandLine)) {}

void WEBUISAMPLE::OnLoaded() {
  view = application.CreateView(kWindowWidth, kWindowHeight);
  // Needs the view, and goes before LoadUrl so that the page finds its App methods bound.
  BindAppObject();
  view->LoadUrl(settings.LauncherPageUrl, kOfflinePage, kPageElements);
}

void WEBUISAMPLE::BindAppObject() {
  constexpr std::pair<const char*, void (WEBUISAMPLE::*)()> kMethods[] = {
      {"Update", &WEBUISAMPLE::OnAppUpdate},
      {"Cancel", &WEBUISAMPLE::OnAppCancel},
      {"Play", &WEBUISAMPLE::OnAppPlay},
      {"Exit", &WEBUISAMPLE::OnAppExit},
      {"Minimize", &WEBUISAMPLE::OnAppMinimize},
      {"CreateAccount", &WEBUISAMPLE::OnAppCreateAccount},
      {"Register", &WEBUISAMPLE::OnAppCreateAccount},
      {"BuyGold", &WEBUISAMPLE::OnAppBuyGold},
      {"Website", &WEBUISAMPLE::OnAppWebsite},
      {"Eula", &WEBUISAMPLE::OnAppEula},
      {"Faq", &WEBUISAMPLE::OnAppFaq},
      {"Manual", &WEBUISAMPLE::OnAppManual},
  };
  for (const auto& [name, method] : kMethods) dispatcher.Bind({"App", name}, std::bind(method, this));
  view->SetMethodHandler(dispatcher);
}

void WEBUISAMPLE::OnUpdate() {
  UpdateThread::Locked state = updater.Lock();
  if (!state->running && state->state == LST_SELFUPDATE) return HandOverToNewLauncher(state.state);
  if (!state->running) StepWhileIdle(state);
  // Scripts run on a copy after the unlock, so a slow page does not hold up the pass, whose
  // SetState and SetFolder take the same mutex.
  const LauncherState shown = state.state;
  state.lock.unlock();
  Show(shown);
}

void WEBUISAMPLE::OnShutdown() {
  // Stop waits for the pass, which may need the mutex for SetState or SetFolder, so taking the
  // lock first could wait forever.
  updater.Stop();
  const UpdateThread::Locked state = updater.Lock();
  // The last pass may have ended since the last turn.
  SetIdleTexts(state.state);
  // After a hand-over, the new launcher has already been told of a needed full update on its
  // command line.
  if (!handedOver) RememberOwedUpdate(state.state);
}

void WEBUISAMPLE::OnAppUpdate() {
  const UpdateThread::Locked state = updater.Lock();
  if (state->running) return;
  SetIdleTexts(state.state);
  // Cleared after SetIdleTexts, which still has to know whether the last result came from a quick
  // check. With quickMode off, StepWhileIdle starts no quick check after this pass.
  state->quickMode = state->quickCheckStarted = false;
  updater.Start(state);
}

void WEBUISAMPLE::OnAppCancel() {
  const UpdateThread::Locked state = updater.Lock();
  RememberOwedUpdate(state.state);
  state->cancelRequested = true;
}

// A game that does not start keeps the launcher, which can repair it.
void WEBUISAMPLE::OnAppPlay() {
  // The temporary lock ends with this statement, so it is not held while the game starts or the
  // message box is open.
  const Path game = Installation(updater.Lock()->folder) / kGameProgram;
  if (const std::string why = application.Start(game, {}); !why.empty()) {
    application.ShowMessage(Printed("The game cannot be started: %s: %s.", game.c_str(), why.c_str()),
                            "Fernhollow Launcher", Application::Buttons::kOk);
    return;
  }
  application.Quit();
}

// A new launcher that does not start leaves this one, with the pass stopped and the reason below the bar.
void WEBUISAMPLE::HandOverToNewLauncher(LauncherState& state) {
  // The state stays LST_SELFUPDATE after a hand-over, so OnUpdate can come here again before the
  // application has quit; the flag prevents a second start.
  if (handedOver) return;
  const Path program = Installation(state.folder) / kNewLauncherProgram;
  const std::string why =
      application.Start(program, {state.needFullUpdate ? "UPDATEDSELF NEEDFULLUPDATE" : "UPDATEDSELF"});
  if (!why.empty()) {
    // Leaving LST_SELFUPDATE keeps OnUpdate from trying again on the next turn, and LST_STOPPED is
    // the state in which SetIdleTexts shows the problem.
    state.state = LST_STOPPED;
    state.problem = Printed("The new launcher cannot be started: %s: %s.", program.c_str(), why.c_str());
    return;
  }
  handedOver = true;
  application.Quit();
}

void WEBUISAMPLE::StepWhileIdle(const UpdateThread::Locked& state) {
  if (state->updatedSelf && !std::exchange(state->postSelfUpdateStarted, true)) {
    state->quickMode = false;
    return updater.Start(state);
  }
  SetIdleTexts(state.state);
  // Comes after SetIdleTexts, which may just have switched quickMode off. The exchange is then not
  // reached, and quickCheckStarted keeps its value.
  if (state->quickMode && !std::exchange(state->quickCheckStarted, true)) updater.Start(state);
}

void WEBUISAMPLE::Show(const LauncherState& state) {
  // A newly loaded page has none of the earlier changes. After the clear, the resize fills in
  // empty strings, which differ from every statement, so all are sent again.
  if (std::exchange(pagesLoaded, view->PagesLoaded()) != view->PagesLoaded()) executed.clear();
  const std::vector<std::string> statements = PageStatements(state);
  executed.resize(statements.size());
  for (size_t i = 0; i < statements.size(); ++i)
    if (statements[i] != executed[i]) view->ExecuteJavascript(statements[i]);
  executed = statements;
}

}  // namespace launcher
