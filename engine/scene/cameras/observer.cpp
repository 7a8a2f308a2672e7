/*
 * Flies a free camera from events and a polled pad. HandleInput only records which keys are held
 * and adds mouse movement to the angles; Update turns the held keys and the pad into a share of
 * full speed for each axis, and Move turns that into a rotation, a velocity and a new position.
 * GetView inverts the matrix that Move left, so a turn by the mouse shows after the next Update.
 */
#include "engine/scene/cameras/observer.h"

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/input/key_functions.h"
#include "engine/platform/input/pads.h"
#include "engine/scene/cameras/pick_view.h"

namespace {

constexpr float kFullSpeed = 180;
constexpr float kMouseTurn = 0.003f;  // radians for each count
constexpr float kStickTurnRate = 3.141592f;
// Just short of a quarter turn, so the camera never quite looks straight up or down.
constexpr float kPitchLimit = 1.57077f;
constexpr float kZoomRate = 0.2f;
constexpr float kNarrowestFov = 0.01f;
constexpr float kWidestFov = 3.141592f;

// Smooth times of the springs.
constexpr float kSpeedUpTime = 1.2f;
constexpr float kKeyStopTime = 0.2f;
constexpr float kPadStopTime = 0.1f;

struct AxisKeys {
  int positive = 0;
  int negative = 0;
};
constexpr std::array<AxisKeys, 3> kAxisKeys{{
    {GFN_STRAFE_RIGHT, GFN_STRAFE_LEFT},
    {GFN_JUMP, GFN_CROUCH},
    {GFN_THRT_UP, GFN_THRT_DN},
}};

// The release of a key function is the function after it.
void FollowKey(bool& held, int key, int function) {
  if (function == key) held = true;
  if (function == key + 1) held = false;
}

// Fine near the middle of a stick's travel.
float Shaped(float deflection) { return deflection * std::abs(deflection); }

float Direction(bool positive, bool negative) { return static_cast<float>(positive - negative); }

// Eases towards -1, 0 or 1. Building up speed is slow, while a direction of 0 takes the shorter
// stop time, so the camera halts soon after a release.
void Aim(FLTSPRING& spring, float direction, float stopTime) {
  spring.SetTarget(direction);
  spring.SetSmoothTime(direction == 0 ? stopTime : kSpeedUpTime);
}

}  // namespace

void ENTOBSERVER2::RegisterProperties(PropertyList<ENTOBSERVER2>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Orientation:");
  props.Float("yaw", &Self::yaw);
  props.Float("pitch", &Self::pitch);
  props.Float("accel", &Self::accel, 80);
  props.Float("maxVel", &Self::maxVel, 500);
  props.Float("trackSpeed", &Self::trackSpeed, 2);
  AddStartCommand(props);
}

int ENTOBSERVER2::Start() {
  Super::Start();
  yaw = pitch = 0;
  fov = kUsualFov;
  LoseKeyboard();
  velocity = {};
  modelMatrix = Mat4Identity();
  return 0;
}

// Fresh thrusts have no key held and a spring at rest, so a key whose release never arrives cannot
// keep the camera moving.
void ENTOBSERVER2::LoseKeyboard() {
  thrusts = {};
  padForward.Reset(0);
  turning = false;
}

int ENTOBSERVER2::HandleInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_MOUSE1DOWN || event.type == SLEV_MOUSE1UP) {
    turning = event.type == SLEV_MOUSE1DOWN;
    gEngine.setMouseLock(turning);
  } else if (event.type == SLEV_MOUSEMOVE && turning) {
    yaw += static_cast<float>(event.value) * kMouseTurn;
    pitch += static_cast<float>(event.extra) * kMouseTurn;
  } else {
    // Key functions arrive as event types. A mouse move without the button held also comes this
    // way.
    HandleKey(event.type);
  }
  return kInputConsumed;
}

void ENTOBSERVER2::HandleKey(int function) {
  for (size_t axis = 0; axis < thrusts.size(); ++axis) {
    FollowKey(thrusts[axis].positive, kAxisKeys[axis].positive, function);
    FollowKey(thrusts[axis].negative, kAxisKeys[axis].negative, function);
  }
}

void ENTOBSERVER2::Thrust::Update(float dt) {
  spring.Update(dt);
  // The new target counts from the next step on, as the spring has already moved. Two opposite
  // keys held together give 0, the same as none.
  Aim(spring, Direction(positive, negative), kKeyStopTime);
}

int ENTOBSERVER2::Update(float) {
  // The parameter is ignored in favour of real time, which goes on while the game is paused.
  const float dt = GameRealFrameTime;
  VECTOR3 share = gamepadIndex >= 0 ? SteerWithPad(SlPadGet(gamepadIndex), dt) : VECTOR3{};
  for (int axis = 0; axis < 3; ++axis) {
    thrusts[axis].Update(dt);
    // Keys and pad add up: a key and a stick both at full along one axis give 2 * 180 = 360 units
    // a second.
    share[axis] += thrusts[axis].spring.Get();
  }
  share.z += padForward.Get();
  Move(share * kFullSpeed, dt);
  return kVisitChildren;
}

VECTOR3 ENTOBSERVER2::SteerWithPad(const SLPAD& pad, float dt) {
  pitch += Shaped(pad.rightY) * kStickTurnRate * dt;
  yaw += Shaped(pad.rightX) * kStickTurnRate * dt;
  // The left shoulder button widens the view and the right one narrows it, by 0.2 radians a
  // second; both together cancel out.
  const float zoom = Direction(pad.leftShoulder > 0, pad.rightShoulder > 0);
  fov = FltClamp(fov + zoom * dt * kZoomRate, kNarrowestFov, kWidestFov);
  // Button B drives forward and wins over A, which drives backward.
  Aim(padForward, pad.buttonB > 0 ? 1 : Direction(false, pad.buttonA > 0), kPadStopTime);
  padForward.Update(dt);
  // Squaring gives fine control at light pressure: half a stick is a quarter of full speed. The
  // sign of the stick survives in Shaped; the triggers get theirs from the subtraction.
  return {Shaped(pad.leftX), Shaped(pad.leftY), FltSquare(pad.rightTrigger) - FltSquare(pad.leftTrigger)};
}

void ENTOBSERVER2::Move(VECTOR3 localVelocity, float dt) {
  // The one place where pitch is limited, for mouse and pad alike; it must come before the matrix
  // is built from it.
  pitch = FltClamp(pitch, -kPitchLimit, kPitchLimit);
  modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw);
  // The matrix holds only rotation at this point. With both angles at 0, a full forward share
  // gives 180 units a second along +Z, or 90 units in half a second.
  velocity = Vec3TransformDir(localVelocity, modelMatrix);
  pos += velocity * dt;
  modelMatrix.SetPosition(pos);
  worldMatrix = modelMatrix;
}

std::optional<ENTVIEWINFO> ENTOBSERVER2::GetView() {
  return ShareWithPicking({.fov = fov, .view = Mat4InverseRigid(modelMatrix), .eye = pos});
}
