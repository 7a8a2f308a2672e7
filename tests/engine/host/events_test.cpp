/*
 * Pushes made-up SDL events at a window and checks where they come out. Turn drains what NextEvent
 * gives the game, while key events wait in a queue of their own and mouse buttons are read as a
 * state. Tool windows take their own input during their frames, and their drawing must leave the
 * game's graphics context current. The event state is shared by the process, so it is reset after
 * each test.
 */
#include "engine/host/events.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/host/graphics_card.h"
#include "engine/host/keyboard_mouse.h"
#include "engine/host/tool_window.h"

namespace {

using Type = host::Event::Type;

// Sends events as the window system would.
class SystemEvents : public testing::Test {
 protected:
  static void SetUpTestSuite() { host::RunUnattended(); }

  void SetUp() override {
    ASSERT_TRUE(game.CreateGlContext()) << game.Error();
    // Takes away the events that making the window caused, so that tests count only their own.
    Turn();
  }

  void TearDown() override { host::ResetEvents(); }

  static void Push(host::Window& to, SDL_Event event) {
    // SDL's window, key, button and motion events keep the window number in the same place, so one
    // assignment serves them all and replaces the 0 that Move leaves there.
    event.window.windowID = SDL_GetWindowID(to.Handle());
    SDL_PushEvent(&event);
  }

  static void Key(host::Window& to, SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event event = {.type = down ? SDL_KEYDOWN : SDL_KEYUP};
    event.key.state = down;
    event.key.repeat = repeat;
    event.key.keysym.scancode = key;
    Push(to, event);
  }

  static void Button(host::Window& to, Uint8 button, bool down) {
    SDL_Event event = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
    event.button.button = button;
    event.button.state = down;
    Push(to, event);
  }

  static void Move(host::Window& to, host::Point position, host::Point motion) {
    Push(to, {.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, position.x, position.y, motion.x, motion.y}});
  }

  // Runs until nothing is left for the game. Key events are not in the result; they are looked up
  // with PeekKeyboardEvent.
  std::vector<host::Event> Turn() {
    std::vector<host::Event> events;
    while (const auto event = host::NextEvent(game)) events.push_back(*event);
    return events;
  }

  host::Window game{"Game"};
};

TEST_F(SystemEvents, KeysAndButtonsGetTheEnginesNumbersAndDoNotRepeat) {
  // Keys that share a name with one on the number pad differ by 0x80: the pad's 8 is 0x48 and the
  // up arrow 0xC8.
  const std::pair<SDL_Scancode, int> keys[] = {{SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_W, 0x11},
                                               {SDL_SCANCODE_COMMA, 0x33},  {SDL_SCANCODE_KP_8, 0x48},
                                               {SDL_SCANCODE_UP, 0xC8},     {SDL_SCANCODE_RCTRL, 0x9D}};
  for (const auto& [key, code] : keys) {
    Key(game, key, true);
    Key(game, key, true, /*repeat=*/true);
    // This key has no engine number, so it must leave nothing in the queue.
    Key(game, SDL_SCANCODE_MUTE, true);
  }
  Button(game, SDL_BUTTON_RIGHT, true);
  Button(game, SDL_BUTTON_X1, true);
  Turn();
  for (const auto& [key, code] : keys) {
    // Peeking leaves the event at the front; without the drop, the next round would see it again.
    EXPECT_EQ(host::PeekKeyboardEvent().value().code, code);
    host::DropKeyboardEvent();
  }
  EXPECT_FALSE(host::PeekKeyboardEvent());
  EXPECT_EQ(host::ReadMouse().buttons, (std::array{false, true, false, true}));
}

TEST_F(SystemEvents, TwoHundredMovesAreOneEventAndLoseNoKeyRelease) {
  for (int i = 1; i <= 200; ++i) {
    Move(game, {2 * i, 300 - i}, {2, -1});
    // A release in the middle must neither split the merged move nor vanish in it. The motions add
    // up, 200 * 2 and 200 * -1, while the position is the last one.
    if (i == 150) Key(game, SDL_SCANCODE_W, false);
  }
  const auto events = Turn();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].motion, (host::Point{400, -200}));
  EXPECT_EQ(events[0].position, (host::Point{400, 100}));
  EXPECT_EQ(host::PeekKeyboardEvent().value().type, Type::kKeyUp);
}

TEST_F(SystemEvents, AToolWindowGetsItsOwnShortClickAndTheGameNone) {
  host::ToolWindow tool("Tool", {200, 100});
  int clicks = 0;
  const auto build = [&] {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("all", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    clicks += ImGui::Button("Play", {100, 50});
    ImGui::End();
    // A frame inside a frame must not call its builder.
    tool.Frame([] { FAIL() << "nested"; });
  };
  // Lets the window take its size from the button before the click is aimed at it.
  for (int i = 0; i < 2; ++i) tool.Frame(build);

  Move(tool.Native(), {50, 30}, {5, 5});
  Button(tool.Native(), SDL_BUTTON_LEFT, true);
  // Press and release both arrive between two frames; a tool that looked only at the button's
  // state at each frame would miss the click.
  Button(tool.Native(), SDL_BUTTON_LEFT, false);
  Push(tool.Native(), {.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_CLOSE, 0, 0, 0, 0, 0}});
  EXPECT_TRUE(Turn().empty());
  EXPECT_FALSE(host::ReadMouse().buttons[0]);

  for (int i = 0; i < 4; ++i) tool.Frame(build);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(tool.TakeCloseRequest());
}

TEST_F(SystemEvents, ToolWindowsAndTheCardQueryLeaveTheGamesContextCurrent) {
  void* const context = SDL_GL_GetCurrentContext();
  EXPECT_GE(host::QueryGraphicsCard().value().maxTextureSize, 1024);
  {
    host::ToolWindow first("First", {64, 64});
    host::ToolWindow second("Second", {64, 64});
    // One texel wide and two high: red above blue, so the first and last captured pixels tell both
    // the order of rows and that of the colour bytes.
    void* image = second.AddImage(std::array{0xFFFF0000u, 0xFF0000FFu}, {1, 2});
    first.Frame([] {});
    const auto pixels = second.Capture([&] {
      // The builder runs with the game's context current, not the tool window's.
      EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
      ImGui::GetForegroundDrawList()->AddImage(image, {0, 0}, {64, 64});
    });
    ASSERT_EQ(pixels.size(), 64u * 64);
    EXPECT_EQ(pixels.front() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixels.back() & 0xFFFFFF, 0x0000FFu);
  }
  EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

}  // namespace
