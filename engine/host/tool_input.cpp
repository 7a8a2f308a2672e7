/*
 * Collects one window's SDL events in a queue and plays them into Dear ImGui's input state, frame
 * by frame. Watch is called as SDL adds events, so it takes nothing from whoever reads SDL's own
 * queue. Feed later drains the collected events through Apply, holding some back for the next
 * frame. A request to close skips the queue and waits in a flag. SDL and the GUI both hold this
 * object's address, so the GUI must not use its clipboard after the object is gone.
 */
#include "engine/host/tool_input.h"

#include <SDL.h>
#include <imgui.h>

#include <cfloat>
#include <utility>

#include "engine/host/window.h"

namespace host {
namespace {

constexpr std::pair<ImGuiKey, SDL_Keycode> kKeys[] = {
    {ImGuiKey_Tab, SDLK_TAB},
    {ImGuiKey_LeftArrow, SDLK_LEFT},
    {ImGuiKey_RightArrow, SDLK_RIGHT},
    {ImGuiKey_UpArrow, SDLK_UP},
    {ImGuiKey_DownArrow, SDLK_DOWN},
    {ImGuiKey_PageUp, SDLK_PAGEUP},
    {ImGuiKey_PageDown, SDLK_PAGEDOWN},
    {ImGuiKey_Home, SDLK_HOME},
    {ImGuiKey_End, SDLK_END},
    {ImGuiKey_Insert, SDLK_INSERT},
    {ImGuiKey_Delete, SDLK_DELETE},
    {ImGuiKey_Backspace, SDLK_BACKSPACE},
    {ImGuiKey_Space, SDLK_SPACE},
    {ImGuiKey_Enter, SDLK_RETURN},
    {ImGuiKey_Escape, SDLK_ESCAPE},
    {ImGuiKey_KeyPadEnter, SDLK_KP_ENTER},
    {ImGuiKey_A, SDLK_a},
    {ImGuiKey_C, SDLK_c},
    {ImGuiKey_V, SDLK_v},
    {ImGuiKey_X, SDLK_x},
    {ImGuiKey_Y, SDLK_y},
    {ImGuiKey_Z, SDLK_z},
};

// In the order of the GUI's button numbers.
constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

bool IsKeyOrButton(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONDOWN ||
         event.type == SDL_MOUSEBUTTONUP;
}

bool IsWanted(const SDL_Event& event) {
  // A press and a release are both changes of state, but a repeat is not, and it would use up a
  // frame in Feed.
  if (event.type == SDL_KEYDOWN) return !event.key.repeat;  // the GUI repeats keys by itself
  return IsKeyOrButton(event) || event.type == SDL_WINDOWEVENT || event.type == SDL_TEXTINPUT ||
         event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
}

void ApplyKey(const SDL_KeyboardEvent& key, ImGuiIO& io) {
  // KeysDown is indexed by scancode, matching the KeyMap that the constructor fills. A scancode
  // beyond the array is dropped.
  if (key.keysym.scancode < std::ssize(io.KeysDown)) io.KeysDown[key.keysym.scancode] = key.state == SDL_PRESSED;
  io.KeyShift = key.keysym.mod & KMOD_SHIFT;
  io.KeyCtrl = key.keysym.mod & KMOD_CTRL;
  // The right Alt key is left out; on many layouts it is AltGr, which types characters.
  io.KeyAlt = key.keysym.mod & KMOD_LALT;
}

}  // namespace

ToolInput::ToolInput(const Window& window, ImGuiIO& io) : windowId(SDL_GetWindowID(window.Handle())), io(io) {
  // Key codes depend on the keyboard layout and scancodes on the place of the key, so this maps by
  // the layout in force at construction.
  for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = SDL_GetScancodeFromKey(key);
  io.ClipboardUserData = this;
  io.GetClipboardTextFn = ReadClipboard;
  io.SetClipboardTextFn = [](void*, const char* text) { SDL_SetClipboardText(text); };
  SDL_AddEventWatch(Watch, this);
}

// Without this, SDL would go on calling Watch with a pointer to a dead object.
ToolInput::~ToolInput() { SDL_DelEventWatch(Watch, this); }

void ToolInput::Feed() {
  // A change gets a frame to itself, after the GUI has seen where the mouse is and what was typed before it.
  for (bool first = true; !pending.empty(); first = false) {
    const bool isChange = IsKeyOrButton(pending.front());
    // With a motion, a press and a release pending, three calls are needed: the first applies the
    // motion, the second the press, the third the release. A quick click is thus never lost
    // between two frames.
    if (isChange && !first) return;
    Apply(pending.front());
    pending.pop_front();
    if (isChange) return;
  }
}

bool ToolInput::TakeCloseRequest() { return std::exchange(closeRequested, false); }

int ToolInput::Watch(void* self, SDL_Event* event) {
  auto& input = *static_cast<ToolInput*>(self);
  // IsWanted must come first: the kinds of event it lets through all keep their window's number in
  // the same place, so reading it through `window` works for each of them.
  if (!IsWanted(*event) || event->window.windowID != input.windowId) return 0;
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE) {
    input.closeRequested = true;
  } else {
    input.pending.push_back(*event);
  }
  return 0;
}

const char* ToolInput::ReadClipboard(void* self) {
  // The GUI gets a bare pointer, so the text stays in a member until the next read, and SDL's own
  // copy can be freed here.
  std::string& clipboard = static_cast<ToolInput*>(self)->clipboard;
  char* text = SDL_GetClipboardText();
  clipboard = text ? text : "";
  SDL_free(text);
  return clipboard.c_str();
}

void ToolInput::Apply(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ApplyKey(event.key, io);
      break;
    case SDL_TEXTINPUT:
      io.AddInputCharactersUTF8(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      io.MousePos = ImVec2(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A button that is not in the table, such as a side button, changes nothing.
      for (size_t i = 0; i < std::size(kButtons); ++i)
        if (kButtons[i] == event.button.button) io.MouseDown[i] = event.button.state == SDL_PRESSED;
      break;
    case SDL_MOUSEWHEEL:
      // Added up, since one Feed may apply several wheel events before the GUI reads the sum. The
      // horizontal sign is turned because SDL counts to the right and the GUI to the left.
      io.MouseWheel += event.wheel.preciseY;
      io.MouseWheelH -= event.wheel.preciseX;
      break;
    case SDL_WINDOWEVENT:
      // This position means "no mouse" to the GUI. While the left button is held the last position
      // stays, so that a drag survives leaving the window.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !io.MouseDown[0]) io.MousePos = {-FLT_MAX, -FLT_MAX};
      break;
  }
}

}  // namespace host
