#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/game.h"
#include "engine/entity/ent_tree.h"
#include "engine/host/clock.h"
#include "engine/host/debugger.h"
#include "engine/host/message_box.h"
#include "engine/host/pads.h"
#include "tests/render_support/render_fixture.h"
#include "tests/support/folders.h"

struct HarnessOptions {
  // Files of the test's own, by their path below Data; they replace installed ones. "../x" lies beside the program.
  std::map<std::string, std::string> files;
  bool draw = false;   // the real device, for pixels and screenshots; otherwise the null device, which is much faster
  bool menus = false;  // open the first menu, as the real program does; otherwise the screen is left to the test
  int width = 1280;    // at least 640 x 480
  int height = 720;
  uint32_t stepMs = 20;
  uint32_t seed = 1;
  // Keys of Config.ini's "Vornic Config".
  std::map<std::string, std::string> settings;
  // Changes the program before it starts: adds classes of the test's own, or stands in for the editor.
  std::function<void(GameParts&)> changeParts;
  std::filesystem::path installation = InstallFolder();
  // The user's documents, where a second run should find what the first saved. Otherwise they are new and empty.
  std::filesystem::path documents;
};

// The whole program, running in this process while the object lives; one at a time. Time passes only in Step, input
// comes only from here, the display dialog is skipped, and all that the program writes stays in a temporary folder.
//
//   Harness game({.files = {{"Pond.ini", "[Entities]\nBuoy0 Buoy\n"}}, .draw = true});
//   game.Lua("Game.LoadEntitiesIni('Pond.ini')");
//   game.Tap("R");
//   game.StepSeconds(2);
//   EXPECT_TRUE(game.Find<ENTBUOY>("Buoy0").IsRinging());
//   EXPECT_THAT(game.Pixel(640, 360), IsRgb(0xFF0000));
//   EXPECT_THAT(game.Problems(), IsEmpty());
//
// Misuse, a program that does not start, and a name that is not found all throw.
class Harness {
 public:
  // Returns when "Startup.lua" has run to its first wait, before the first frame.
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  GAME& Game() const { return *game; }
  // False once the program has quit; steps then do nothing.
  bool IsRunning() const { return running; }

  // Frames

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until the condition holds; false when it has not within that much game time.
  bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 10);
  // The same for what other threads bring about: the limit is in real time, and each frame takes a little of it.
  bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 20);

  // Draws none of the frames that `steps` takes. A drawn frame of a whole world costs as much as a thousand others.
  void Unseen(const std::function<void()>& steps);

  // Scripts and entities

  // Runs the text as a new script, up to its first wait. An error shows its box.
  void Lua(std::string_view text);
  // The values of a Lua expression as texts, with ", " between them.
  std::string Eval(std::string_view expression);

  template <class T = ENTBASE>
  T& Find(std::string_view name) const {
    return *static_cast<T*>(Required(EntFind<T>(gEngine.root, name), name));
  }
  // A new entity in the world, or under the given parent; not started.
  template <class T>
  T& Create(std::string_view name = "?", ENTBASE* parent = gEngine.world) const {
    return *static_cast<T*>(Required(EntCreate<T>(parent, name), EntClassDescOf<T>().name));
  }

  // Input. Keys and mouse buttons have the names that scripts bind: "Esc", "R", "ExUp", "MouseLeft".

  // These take effect in the next frame.
  void Press(std::string_view key);
  void Release(std::string_view key);
  void MoveMouseTo(int x, int y);
  void MoveMouseBy(int dx, int dy);
  void TurnWheel(int notches);
  // A pad is plugged in from its first use on: game.Pad().buttons = host::GamePadState::kA.
  host::GamePadState& Pad(int index = 0);

  // These step as many frames as they need.
  void Tap(std::string_view key);
  void Click(int x, int y, std::string_view button = "MouseLeft");
  void Type(std::string_view text);  // as characters, without key presses
  void TapPad(uint16_t buttons, int index = 0);

  // What the program showed and said

  std::vector<host::Message>& Messages() { return messageBoxes.messages; }
  // The log and the debugger output.
  std::string Log() const { return debugger.Text(); }
  void ClearLog() { debugger.Clear(); }
  // Every message box, and every line of the log that warns of something, such as a missing file.
  std::vector<std::string> Problems() const;

  // The last frame; these need `draw`.
  uint32_t Pixel(int x, int y) const;
  Picture Frame() const;
  // Saves it as <name>.png in the folder that $FERNHOLLOW_SHOTS names; does nothing when that is not set.
  void Screenshot(std::string_view name) const;

  // Files

  std::filesystem::path ProgramFolder() const { return folder / "program"; }
  std::filesystem::path DataFolder() const { return ProgramFolder() / "Data"; }
  std::filesystem::path UserFolder() const { return options.documents / "Fernhollow"; }
  // Adds or replaces a file, like those of the options.
  void WriteFile(std::string_view name, std::string_view contents) const;

  host::ManualClock clock;
  host::ScriptedPads pads;

 private:
  static ENTBASE* Required(ENTBASE* entity, std::string_view name);
  void PrepareFolders();
  void WriteSettings() const;
  void PostButton(std::string_view key, bool down);
  void RequireDrawing() const;
  void RestoreHost();

  HarnessOptions options;
  TempFolder folder;
  host::MessageRecorder messageBoxes;
  host::DebuggerRecorder debugger;
  std::unique_ptr<GAME> game;
  bool running = false;
  host::Point mouse;
};
