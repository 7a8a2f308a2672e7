/*
 * Reads controllers and joysticks through SDL and turns them into GamePadState and JoystickState.
 * Pads() hands out the one SystemPads, or the ScriptedPads that stands in for it. Start opens the
 * joysticks once and fills the pad places. Each Update then refreshes SDL's state, empties the
 * places of pads that were detached and gives free places to arrivals. Stop closes all handles and
 * puts the object back to its first state, ready for another Start.
 */
#include "engine/host/pads.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <utility>

namespace host {
namespace {

constexpr std::pair<SDL_GameControllerButton, GamePadState::Button> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamePadState::kUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamePadState::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamePadState::kLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamePadState::kRight},
    {SDL_CONTROLLER_BUTTON_START, GamePadState::kStart},
    {SDL_CONTROLLER_BUTTON_BACK, GamePadState::kBack},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamePadState::kLeftThumb},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamePadState::kRightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamePadState::kLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamePadState::kRightShoulder},
    {SDL_CONTROLLER_BUTTON_A, GamePadState::kA},
    {SDL_CONTROLLER_BUTTON_B, GamePadState::kB},
    {SDL_CONTROLLER_BUTTON_X, GamePadState::kX},
    {SDL_CONTROLLER_BUTTON_Y, GamePadState::kY},
};

// The angle between neighbours in kHatDirections, which runs clockwise from up: SDL_HAT_RIGHT at
// index 2 gives 9000.
constexpr int kHatStep = 4500;
constexpr Uint8 kHatDirections[] = {SDL_HAT_UP,   SDL_HAT_RIGHTUP,  SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
                                    SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT,  SDL_HAT_LEFTUP};

// SDL numbers the axes that a device has without naming them. A small one has a twist and a throttle after x and y.
using Axis = int JoystickState::*;
// The position in the list is SDL's axis number: on a stick with four axes, axis 2 goes to rz and
// axis 3 to slider.
constexpr Axis kFewAxes[] = {&JoystickState::x, &JoystickState::y, &JoystickState::rz, &JoystickState::slider,
                             &JoystickState::z};
constexpr Axis kAllAxes[] = {&JoystickState::x,  &JoystickState::y,  &JoystickState::z,     &JoystickState::rx,
                             &JoystickState::ry, &JoystickState::rz, &JoystickState::slider};

GamePadState StateOf(SDL_GameController* pad) {
  const auto axis = [pad](SDL_GameControllerAxis which) { return SDL_GameControllerGetAxis(pad, which); };
  // SDL's y grows downwards. Subtracting from -1 maps -32768 to 32767 and back, while a plain
  // negation of -32768 would not fit in 16 bits.
  const auto flipped = [&](SDL_GameControllerAxis which) { return static_cast<int16_t>(-1 - axis(which)); };
  // SDL's triggers run from 0 to 32767, so dropping seven bits gives 0 to 255.
  const auto trigger = [&](SDL_GameControllerAxis which) { return static_cast<uint8_t>(axis(which) >> 7); };
  GamePadState state = {.leftX = axis(SDL_CONTROLLER_AXIS_LEFTX),
                        .leftY = flipped(SDL_CONTROLLER_AXIS_LEFTY),
                        .rightX = axis(SDL_CONTROLLER_AXIS_RIGHTX),
                        .rightY = flipped(SDL_CONTROLLER_AXIS_RIGHTY),
                        .leftTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                        .rightTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)};
  for (const auto& [button, bit] : kButtons)
    if (SDL_GameControllerGetButton(pad, button)) state.buttons |= bit;
  return state;
}

JoystickState StateOf(SDL_Joystick* stick) {
  JoystickState state;
  const int axisCount = SDL_JoystickNumAxes(stick);
  const auto axes = axisCount <= std::ssize(kFewAxes) ? std::span<const Axis>(kFewAxes) : kAllAxes;
  // Full deflection of 32767 gives 1024, and -32768 gives -1024 because the division truncates.
  // Axes past the end of the list are ignored.
  for (int i = 0; i < axisCount && i < std::ssize(axes); ++i)
    state.*axes[i] = SDL_JoystickGetAxis(stick, i) * JoystickState::kAxisRange / SDL_JOYSTICK_AXIS_MAX;
  for (int i = 0; i < SDL_JoystickNumButtons(stick) && i < std::ssize(state.buttons); ++i)
    state.buttons[i] = SDL_JoystickGetButton(stick, i);
  // Only the first hat counts. A centred hat matches none of the directions, so the state keeps
  // kHatCentered.
  if (SDL_JoystickNumHats(stick) > 0)
    for (int i = 0; i < std::ssize(kHatDirections); ++i)
      if (SDL_JoystickGetHat(stick, 0) == kHatDirections[i]) state.hat = i * kHatStep;
  return state;
}

class SystemPads : public PadSource {
 public:
  void Start() override {
    if (running) return;
    // Without this hint SDL holds back joystick input while the program has no focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events. Both hints must
    // be set before the subsystem starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!running) return;
    // Pads are read as state; their events would only pile up.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    OpenJoysticks();
    Update();
  }

  void Stop() override {
    if (!running) return;
    for (SDL_GameController* pad : gamePads)
      if (pad) SDL_GameControllerClose(pad);
    for (SDL_Joystick* stick : joysticks) SDL_JoystickClose(stick);
    // Handles are closed before the subsystem goes. The reset that follows drops the dead pointers
    // and sets newestId back, so the next Start examines every device afresh.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    *this = {};
  }

  void Update() override {
    if (!running) return;
    // With controller events ignored, SDL does not refresh the pads by itself.
    SDL_GameControllerUpdate();
    // Detached pads go first, so that an arrival can take their place in the same update. The
    // others are not moved.
    for (SDL_GameController*& pad : gamePads)
      if (pad && !SDL_GameControllerGetAttached(pad)) SDL_GameControllerClose(std::exchange(pad, nullptr));
    OpenNewGamePads();
  }

  std::optional<GamePadState> ReadGamePad(int place) override {
    // A place out of range throws here, so the plain index below is within bounds.
    if (!gamePads.at(place)) return std::nullopt;
    return StateOf(gamePads[place]);
  }

  void SetMotors(int place, MotorSpeeds speeds) override {
    constexpr Uint32 kUntilChanged = 0;
    // An empty place drops the speeds; they are not kept for a pad that arrives later.
    if (gamePads.at(place)) SDL_GameControllerRumble(gamePads[place], speeds.low, speeds.high, kUntilChanged);
  }

  std::vector<std::string> JoystickNames() override {
    std::vector<std::string> names;
    for (SDL_Joystick* stick : joysticks) {
      // SDL gives null for a nameless device. An empty entry keeps the names in step with the
      // indices that ReadJoystick takes.
      const char* name = SDL_JoystickName(stick);
      names.emplace_back(name ? name : "");
    }
    return names;
  }

  std::optional<JoystickState> ReadJoystick(int index) override {
    // A detached stick keeps its entry until Stop, so the indices of the others do not shift.
    if (!SDL_JoystickGetAttached(joysticks.at(index))) return std::nullopt;
    return StateOf(joysticks[index]);
  }

 private:
  void OpenJoysticks() {
    for (int device = 0; device < SDL_NumJoysticks() && joysticks.size() < kMaxPads; ++device) {
      // Devices that SDL has a controller mapping for are left to OpenNewGamePads.
      if (SDL_IsGameController(device)) continue;
      if (SDL_Joystick* stick = SDL_JoystickOpen(device)) joysticks.push_back(stick);
    }
  }

  // Each arrival gets a higher id than any before it, so no device is examined twice.
  void OpenNewGamePads() {
    // Held fixed during the loop, as device order need not follow id order: with 3 examined, ids 5
    // and then 4 both count as new.
    const SDL_JoystickID examined = newestId;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
      const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
      const auto place = std::find(gamePads.begin(), gamePads.end(), nullptr);
      // If all places are taken throughout, newestId stays as it is, and a waiting pad is taken up
      // by a later Update that finds a place free.
      if (id <= examined || place == gamePads.end()) continue;
      newestId = std::max(newestId, id);
      if (SDL_IsGameController(device)) *place = SDL_GameControllerOpen(device);
    }
  }

  bool running = false;
  std::array<SDL_GameController*, kMaxPads> gamePads = {};
  std::vector<SDL_Joystick*> joysticks;
  SDL_JoystickID newestId = -1;
};

PadSource* standIn = nullptr;

}  // namespace

// A reference obtained before a ScriptedPads is made still leads to the system's pads.
PadSource& Pads() {
  static SystemPads system;
  return standIn ? *standIn : system;
}

ScriptedPads::ScriptedPads() { standIn = this; }

ScriptedPads::~ScriptedPads() { standIn = nullptr; }

std::vector<std::string> ScriptedPads::JoystickNames() {
  std::vector<std::string> names;
  for (const Joystick& joystick : joysticks) names.push_back(joystick.name);
  return names;
}

}  // namespace host
