/*
 * Runs the whole program inside the test's process, on a private copy of the installation, with a
 * clock and input that the test controls. The constructor redirects the host's folders, writes the
 * files and settings, and only then starts the game; the destructor undoes this in reverse. Input
 * methods merely post events or change pad state, and Step advances the clock and lets the game
 * take them up. The waiting and tapping methods are all built on Step, so they stop having an
 * effect once the game has quit.
 */
#include "tests/harness/harness.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/host/events.h"
#include "engine/host/paths.h"
#include "engine/host/random_seed.h"
#include "engine/host/text.h"
#include "engine/platform/input/key_names.h"
#include "engine/platform/log.h"
#include "engine/platform/text/config.h"
#include "game/program.h"
#include "tests/script_support/lua_values.h"

namespace fs = std::filesystem;

namespace {

using EventType = host::Event::Type;

constexpr int kWheelNotch = 120;

// Hard links where that is possible. The program replaces a file by renaming, so it never writes through one.
void Mirror(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path copy = to / entry.path().filename();
    if (entry.is_directory()) {
      Mirror(entry.path(), copy);
      continue;
    }
    // The error code keeps a failed link from throwing, for instance when the folders are on
    // different volumes. The file is then copied, except for an .exe, which is left out.
    std::error_code noLink;
    fs::create_hard_link(entry.path(), copy, noLink);
    if (noLink && copy.extension() != ".exe") fs::copy_file(entry.path(), copy);
  }
}

// By whole words, because names such as "MenuNetworkError" are in the log too.
bool IsWarning(std::string_view line) {
  // The added blanks let a word match at either end of the line: "Error: x" becomes " error  x "
  // and matches " error ", while "MenuNetworkError" does not. Parentheses are kept, since "(warn)"
  // is sought with them.
  std::string words = " " + LowerCase(line) + " ";
  std::ranges::replace_if(
      words, [](char c) { return c == '*' || c == ':' || c == '.' || c == '!' || c == ','; }, ' ');
  for (const char* sign : {" warning ", "(warn)", " could not ", " not found ", " error ", " failed "})
    if (words.find(sign) != std::string::npos) return true;
  return false;
}

}  // namespace

Harness::Harness(HarnessOptions given) : options(std::move(given)) {
  host::RunUnattended();
  // With false, a driver already set in the environment wins over the silent one.
  setenv("ALSOFT_DRIVERS", "null", false);
  host::SetRandomSeed(options.seed);
  host::ResetEvents();
  PrepareFolders();

  GameParts parts = ProgramParts();
  parts.runDisplayDialog = nullptr;
  parts.startOpensAScreen = options.menus;
  // This comes after the harness's own changes, so a test can override them too.
  if (options.changeParts) options.changeParts(parts);
  game = std::make_unique<GAME>(std::move(parts));
  game->nullDevice = !options.draw;
  running = game->Start() == 0;
  if (!running) {
    // A constructor that throws gets no destructor call, so the host's redirections must be undone
    // here.
    RestoreHost();
    throw std::runtime_error("The program did not start.\n" + Log());
  }
  SlLogSetOutput(SLLOG_TODEBUGGER);
}

Harness::~Harness() {
  game->End();
  // The game is destroyed by hand because members otherwise outlive this body, and it would then
  // go down with the folders no longer redirected.
  game.reset();
  RestoreHost();
}

void Harness::PrepareFolders() {
  // This must come first, because UserFolder is built from it.
  if (options.documents.empty()) options.documents = folder / "documents";
  fs::create_directories(UserFolder());
  Mirror(options.installation, ProgramFolder());
  host::RedirectProgramFolder(ProgramFolder().string());
  host::RedirectDocumentsFolder(options.documents.string());

  // An empty script keeps the first menu from opening. It is written before the test's files, so a
  // test may still supply its own.
  if (!options.menus) WriteFile("Menu/FirstMenu.lua", "");
  for (const auto& [name, contents] : options.files) WriteFile(name, contents);
  WriteSettings();
}

void Harness::WriteSettings() const {
  std::map<std::string, std::string> settings = options.settings;
  // insert leaves existing keys alone, so a test's own "winWidth" wins over options.width.
  settings.insert({{"debug", "TRUE"},
                   {"noResize", "TRUE"},
                   {"winWidth", std::to_string(options.width)},
                   {"winHeight", std::to_string(options.height)}});
  SlConfigSetFile((UserFolder() / "Config.ini").string());
  SLCONFIGBATCH batch;
  for (const auto& [key, value] : settings) SlConfigSetString("Vornic Config", key, value);
  const int result = batch.Commit();
  // The file is cleared before the result is judged, so a failure does not leave the configuration
  // pointing at it.
  SlConfigClearFile();
  if (result != 0) throw std::runtime_error("Config.ini cannot be written.");
}

void Harness::WriteFile(std::string_view name, std::string_view contents) const {
  const fs::path file = host::ResolvePath((DataFolder() / name).string());
  // The file may be a hard link to the installed one. Removing it first breaks the link, so the
  // write cannot alter the installation; a file that is not there is no error.
  fs::remove(file);
  WriteWholeFile(file, contents);
}

void Harness::RestoreHost() {
  host::ResetEvents();
  host::SetRandomSeed({});
  host::RedirectProgramFolder({});
  host::RedirectDocumentsFolder({});
}

void Harness::Step(int frames) {
  for (int frame = 0; frame < frames && running; ++frame) {
    // Time moves before the frame, so each frame sees stepMs pass, the first one included.
    clock.Advance(options.stepMs);
    running = game->Step();
  }
}

// The application draws nothing while it takes its device for lost.
void Harness::Unseen(const std::function<void()>& steps) {
  // The earlier value is put back rather than false, so calls can be nested.
  const bool before = std::exchange(game->deviceLost, true);
  steps();
  game->deviceLost = before;
}

// Rounds to whole frames: at 20 ms, 2 seconds are 100 frames and 0.005 seconds are none.
void Harness::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 1000 / options.stepMs))); }

bool Harness::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the limit, so one that already holds costs no frame, and the
  // last frame still counts: 10 seconds at 20 ms allow 500 steps and 501 tests.
  for (uint32_t elapsedMs = 0; !condition(); elapsedMs += options.stepMs) {
    if (!running || elapsedMs >= limitSeconds * 1000) return false;
    Step();
  }
  return true;
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!condition()) {
    if (!running || std::chrono::steady_clock::now() >= deadline) return false;
    // The pause gives other threads time to work. Game time still advances by stepMs a turn, so it
    // can run well ahead of the real time that the limit measures.
    host::Sleep(2);
    Step();
  }
  return true;
}

void Harness::Lua(std::string_view text) { RunLua(text); }
std::string Harness::Eval(std::string_view expression) { return EvalLua(expression); }

ENTBASE* Harness::Required(ENTBASE* entity, std::string_view name) {
  if (!entity) throw std::runtime_error("No such entity or class: " + std::string(name));
  return entity;
}

void Harness::PostButton(std::string_view key, bool down) {
  const auto found = SlFindKeyName(key);
  // Pad buttons are refused here, since they are set through Pad instead.
  if (!found || found->device == SLDEV_PAD) throw std::runtime_error("No such key: " + std::string(key));
  const EventType keyType = down ? EventType::kKeyDown : EventType::kKeyUp;
  const EventType buttonType = down ? EventType::kButtonDown : EventType::kButtonUp;
  host::PostEvent({.type = found->device == SLDEV_KEY ? keyType : buttonType, .code = found->code, .position = mouse});
}

void Harness::Press(std::string_view key) { PostButton(key, true); }
void Harness::Release(std::string_view key) { PostButton(key, false); }
void Harness::MoveMouseTo(int x, int y) { MoveMouseBy(x - mouse.x, y - mouse.y); }

void Harness::MoveMouseBy(int dx, int dy) {
  // While the game holds the pointer, its position stays put and only the motion is reported,
  // which is what mouse look needs.
  if (!game->PointerHeld()) mouse = {mouse.x + dx, mouse.y + dy};
  host::PostEvent({.type = EventType::kMouseMotion, .position = mouse, .motion = {dx, dy}});
}

void Harness::TurnWheel(int notches) { host::PostEvent({.type = EventType::kWheel, .code = notches * kWheelNotch}); }

host::GamePadState& Harness::Pad(int index) {
  // An index out of range throws; a pad not used before is plugged in with nothing pressed.
  auto& pad = pads.gamePads.at(index);
  return pad ? *pad : pad.emplace();
}

void Harness::Tap(std::string_view key) {
  Press(key);
  // Press and release need a frame each, so that the game sees the key down in between.
  Step();
  Release(key);
  Step();
}

void Harness::Click(int x, int y, std::string_view button) {
  MoveMouseTo(x, y);
  // The pointer arrives a frame before the button goes down.
  Step();
  Tap(button);
}

void Harness::Type(std::string_view text) {
  for (char16_t character : FromUtf8(text)) {
    host::PostEvent({.type = EventType::kCharacter, .code = character});
    Step();
  }
}

void Harness::TapPad(uint16_t buttons, int index) {
  Pad(index).buttons |= buttons;
  Step();
  // Only the given buttons are cleared, so others held by the test stay down.
  Pad(index).buttons &= ~buttons;
  Step();
}

std::vector<std::string> Harness::Problems() const {
  std::vector<std::string> problems;
  for (const auto& [caption, text] : messageBoxes.messages) problems.push_back(caption + ": " + text);
  std::istringstream log(Log());
  for (std::string line; std::getline(log, line);)
    if (IsWarning(line)) problems.push_back(line);
  return problems;
}

void Harness::RequireDrawing() const {
  if (!options.draw) throw std::logic_error("The null device has no picture: set `draw`.");
}

uint32_t Harness::Pixel(int x, int y) const {
  RequireDrawing();
  return PixelRgb(x, y);
}

Picture Harness::Frame() const {
  RequireDrawing();
  return ReadPicture();
}

void Harness::Screenshot(std::string_view name) const {
  // This throws without `draw` even when no folder for pictures is set.
  RequireDrawing();
  SaveScreenshot(name);
}
