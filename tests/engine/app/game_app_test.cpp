/*
 * Tests the frame that GAMEAPP puts around a game: start, step, loss of focus or device, and end.
 * TracingApp writes the name of each traced hook into a string, so a test posts host events, takes
 * a step and compares the string, which checks the calls and their order at once. The AppFrame
 * fixture sends the documents and program folders to a temporary one, where Debug.txt can be read
 * back. The last test draws real pixels through ShapesApp instead.
 */
#include "engine/app/game_app.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/host/debugger.h"
#include "engine/host/events.h"
#include "engine/host/message_box.h"
#include "engine/host/pads.h"
#include "engine/host/paths.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/log.h"
#include "tests/engine/app/shapes_app.h"
#include "tests/render_support/color_matchers.h"
#include "tests/support/folders.h"

namespace {

using testing::ElementsAre;
using Type = host::Event::Type;

// Notes what the frame asks of it.
class TracingApp : public GAMEAPP {
 public:
  // Tests about a missing window or device clear this again.
  TracingApp() { nullDevice = true; }

  int PreInit() override {
    trace += "PreInit ";
    return preInitResult;
  }
  void PostShow() override { trace += "PostShow "; }
  void Init() override { trace += "Init "; }
  void Shutdown() override { trace += "Shutdown "; }
  void Render() override { trace += "Render "; }
  void DeviceLost() override { trace += "Lost "; }
  void DeviceReset() override { trace += "Reset "; }
  void AppActivate() override { trace += "On "; }
  void AppDeactivate() override { trace += "Off "; }
  // Empties the input queue, so that the list holds what this one update received. The quit flag
  // is set with |=, which keeps a request that is already there.
  void Update() override {
    trace += "Update ";
    input.clear();
    while (const auto event = SlInputGetEvent()) input.push_back(*event);
    quitRequested |= quitInUpdate;
  }

  // What one step does after these events.
  std::string After(std::initializer_list<host::Event> events) {
    // Cleared first, so that the result covers this step and not the start before it. The events
    // are posted together and meet the same step.
    trace.clear();
    for (const host::Event& event : events) host::PostEvent(event);
    Step();
    return trace;
  }

  int preInitResult = 0;
  bool quitInUpdate = false;
  std::string trace;
  std::vector<SLINPUTEVENT> input;
};

class AppFrame : public testing::Test {
 protected:
  AppFrame() {
    host::RunUnattended();
    host::RedirectDocumentsFolder(folder.Path().string());
    host::RedirectProgramFolder(folder.Path().string());
  }

  // Ends an app that a test left running, also after a failed ASSERT. This comes before the
  // folders are restored, because End still writes to the log of a debug run.
  ~AppFrame() override {
    if (app.window) app.End();
    host::RedirectDocumentsFolder("");
    host::RedirectProgramFolder("");
  }

  TempFolder folder;
  host::DebuggerRecorder debugger;
  host::ScriptedPads pads;
  TracingApp app;
};

TEST_F(AppFrame, AQuitRequestEndsAfterItsFrameAndTheSessionIsLogged) {
  // The whole file must match the pattern below, which begins with the new session, so this old
  // text has to be gone.
  folder.Write("Debug.txt", "an earlier session");
  app.debugLog = app.quitInUpdate = true;
  EXPECT_EQ(app.Main(), 0);
  EXPECT_EQ(app.trace, "PreInit PostShow Init Update Render Off Shutdown ");
  const std::string time = "[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\n";
  EXPECT_THAT(folder.Read("Debug.txt"),
              testing::MatchesRegex("Debug Session started " + time + ".*Debug Session stopped " + time));
}

TEST_F(AppFrame, ASecondInstanceDoesNothingAndTheFirstGoesOnUntilClosed) {
  ASSERT_EQ(app.Start(), 0);
  TracingApp second;
  EXPECT_EQ(second.Main(), 0);
  EXPECT_EQ(second.trace, "");

  EXPECT_EQ(app.After({}), "Update Render ");
  // Closing wins over the activation posted with it: the app is switched off, and the step neither
  // updates nor renders.
  EXPECT_EQ(app.After({{Type::kClose}, {Type::kActivated}}), "Off ");
  EXPECT_FALSE(app.Step());
  EXPECT_FALSE(exists(folder / "Debug.txt"));
}

// A negative PreInit result is no error, so Main gives 0. The second start succeeds only if the
// declined one gave up its claim to be the single instance.
TEST_F(AppFrame, ADeclinedStartShutsNothingDownAndLeavesTheWayFree) {
  app.preInitResult = -1;
  EXPECT_EQ(app.Main(), 0);
  EXPECT_EQ(app.trace, "PreInit ");
  app.preInitResult = 0;
  EXPECT_EQ(app.Start(), 0);
}

TEST_F(AppFrame, WithoutAWindowOrADeviceOneMessageEndsTheStart) {
  host::MessageRecorder boxes;
  app.nullDevice = false;
  setenv("SDL_VIDEODRIVER", "no such driver", 1);
  EXPECT_EQ(app.Start(), -1);
  EXPECT_EQ(boxes.messages.size(), 1u);

  // Makes the display usable again after the broken driver name, so that this start gets as far as
  // the device, which cannot give so wide a back buffer.
  host::RunUnattended();
  app.windowed = false;
  app.backBufferWidth = 1'000'000;
  EXPECT_EQ(app.Start(), -1);
  EXPECT_EQ(boxes.messages.size(), 2u);
  // Two starts leave one PreInit: without a display the start fails before that hook, without a
  // device after it.
  EXPECT_EQ(app.trace, "PreInit ");
}

TEST_F(AppFrame, AStartThatFailsEndsTheProgramWithAnError) {
  host::MessageRecorder boxes;
  app.nullDevice = false;
  setenv("SDL_VIDEODRIVER", "no such driver", 1);  // as good as no display
  EXPECT_EQ(app.Main(), 1);

  host::RunUnattended();
  TracingApp tall;
  tall.nullDevice = tall.windowed = false;
  tall.backBufferHeight = 99'999'999;
  EXPECT_EQ(tall.Main(), 1);
  ASSERT_EQ(boxes.messages.size(), 2u);
  EXPECT_EQ(boxes.messages[1].caption, "D3D8 Error") << boxes.messages[1].text;
  EXPECT_EQ(tall.trace, "PreInit ");
}

// The same app runs twice, first without and then with debugLog, and the recorder is cleared in
// between. The silent run must leave the debugger's text empty.
TEST_F(AppFrame, TheDebuggerHearsOnlyADebugRun) {
  for (const bool debug : {false, true}) {
    debugger.Clear();
    app.debugLog = debug;
    ASSERT_EQ(app.Start(), 0);
    app.After({{Type::kDeactivated}});
    SlDebugPrintf("printed %i\n", 1);
    SlLog(SLLOG_LOAD, "logged\n");
    app.End();
    EXPECT_THAT(debugger.Text(),
                testing::MatchesRegex(debug ? "Debug Session started .*\nDeActivating Game Win.\nprinted "
                                              "1\nlogged\nDebug Session stopped .*\n"
                                            : ""))
        << debug;
  }
  // The file keeps what the log gave it in a debug run.
  EXPECT_THAT(folder.Read("Debug.txt"), testing::HasSubstr("logged\n"));
}

TEST_F(AppFrame, WhileInactiveItOnlyRepaints) {
  ASSERT_EQ(app.Start(), 0);
  EXPECT_EQ(app.After({{Type::kDeactivated}}), "Off ");
  // An exposure and a resize in one step lead to a single repaint and no update.
  EXPECT_EQ(app.After({{Type::kExposed}, {.type = Type::kResized, .size = {640, 500}}}), "Render ");
  EXPECT_EQ(gD3d.renderHeight, 500);
  EXPECT_EQ(app.After({{Type::kActivated}}), "On Update Render ");
}

TEST_F(AppFrame, MinimisingStopsEvenABackgroundRunnerUntilItIsRestored) {
  app.runWhileInactive = true;
  ASSERT_EQ(app.Start(), 0);
  EXPECT_EQ(app.After({{Type::kDeactivated}}), "Update Render ");
  EXPECT_EQ(app.After({{Type::kMinimized}, {.type = Type::kResized, .size = {0, 0}}}), "Off ");
  // The size of 0 x 0 that comes with minimising must not replace the window's width.
  EXPECT_EQ(app.windowWidth, 648);
  EXPECT_EQ(app.After({{Type::kRestored}}), "On Update Render ");
}

TEST_F(AppFrame, ALostDeviceIsUpdatedButNotDrawnUntilItCanBeReset) {
  ASSERT_EQ(app.Start(), 0);
  // With kLost the device cannot be reset yet, so updates go on without drawing. The plain
  // ForceLoss below allows the reset, which then falls between Update and Render.
  D3dDevice().ForceLoss(gpu::Device::Status::kLost);
  EXPECT_EQ(app.After({}), "Update ");
  D3dDevice().ForceLoss();
  EXPECT_EQ(app.After({}), "Update Lost Reset Render ");
  EXPECT_EQ(D3dGetDynamicVB()->Capacity(), 4000);
}

TEST_F(AppFrame, SigUsr1LosesTheDeviceOnceAndTheSameFrameResetsIt) {
  ASSERT_EQ(app.Start(), 0);
  ASSERT_EQ(std::raise(SIGUSR1), 0);
  EXPECT_EQ(app.After({}), "Update Lost Reset Render ");
  EXPECT_EQ(app.After({}), "Update Render ");
}

// Two motions in one step arrive as one: 1 + 3 = 4 across and 2 - 4 = -2 down. The position is the
// last one, 13 and 16, passed as the bits of a float, 0x41500000 and 0x41800000. With the cursor
// shown a requested lock does not hold the position back; once it is hidden, SLEV_MOUSEPOS is
// missing.
TEST_F(AppFrame, TheMouseReportsItsPositionUnlessItIsLocked) {
  const auto move = [&] {
    app.After({{.type = Type::kMouseMotion, .position = {10, 20}, .motion = {1, 2}},
               {.type = Type::kMouseMotion, .position = {13, 16}, .motion = {3, -4}}});
  };
  const auto is = [](int type, int x, int y) { return testing::FieldsAre(type, x, y, testing::_); };
  ASSERT_EQ(app.Start(), 0);
  app.ShowCursor();
  app.RequestMouseLock(true);
  move();
  EXPECT_THAT(app.input, ElementsAre(is(SLEV_MOUSEDELTA, 4, -2), is(SLEV_MOUSEPOS, 0x41500000, 0x41800000),
                                     is(SLEV_MOUSEMOVE, 4, -2)));
  app.HideCursor();
  app.RequestMouseLock(true);
  move();
  EXPECT_THAT(app.input, ElementsAre(is(SLEV_MOUSEDELTA, 4, -2), is(SLEV_MOUSEMOVE, 4, -2)));
}

TEST_F(AppFrame, DrawsLitFoggedShapesThroughAResizeAndADeviceReset) {
  ShapesApp shapes;
  shapes.backBufferIsWindowSize = false;
  ASSERT_EQ(shapes.Start(), 0);
  // The sphere's near point gets 0.8 of the light and lies 5 away, a quarter into the fog: red 0.6, blue 0.25.
  const auto expectPicture = [&](int width, int height) {
    shapes.Step();
    EXPECT_THAT(PixelRgb(width / 2, height / 2), IsRgbWithin(0x990040, 4));
    EXPECT_THAT(PixelRgb(width - 1, 0), IsRgb(0x0000FF));
  };
  expectPicture(648, 514);
  shapes.window->SetClientSize({900, 700});
  expectPicture(900, 700);
  D3dDevice().ForceLoss();
  expectPicture(900, 700);
  SaveScreenshot("app-shapes");
  // The fixture ends its own app and knows nothing of this one.
  shapes.End();
}

}  // namespace
