/*
 * Drives the three springs of a camera kick. Either kick stores its offsets and calls Rekick,
 * which makes the springs jump; Update must then run every frame to count down the hold and bring
 * them back.
 */
#include "game/player/shaker.h"

#include <initializer_list>

namespace {

constexpr float kHoldTime = 0.01f;

void Return(FLTSPRING& spring, float seconds) {
  spring.SetTarget(0);
  spring.SetSmoothTime(seconds);
}

}  // namespace

// The stored offsets stay, so Rekick still works afterwards.
void CAMSHAKER::Reset() {
  for (FLTSPRING* spring : {&pitchSpring, &yawSpring, &rollSpring}) spring->Reset(0);
  holdTimer = 0;
}

void CAMSHAKER::Kick3(float pitch, float moveTime, float backTime) {
  pitchKick = pitch;
  rollKick = yawKick = 0;
  pitchMoveTime = moveTime;
  pitchBackTime = backTime;
  Rekick();
}

void CAMSHAKER::Kick5(float pitch, float roll, float yaw, float moveTime, float backTime) {
  pitchKick = pitch;
  rollKick = roll;
  yawKick = yaw;
  sideMoveTime = moveTime;
  sideBackTime = backTime;
  Rekick();
}

void CAMSHAKER::Rekick() {
  holdTimer = kHoldTime;
  pitchSpring.Reset(pitchKick);
  yawSpring.Reset(yawKick);
  rollSpring.Reset(rollKick);
}

void CAMSHAKER::Update(float dt) {
  if (holdTimer > 0) {
    holdTimer -= dt;
    // Reached once per kick. At 60 frames a second the first update already uses up the hold.
    if (holdTimer <= 0) {
      Return(pitchSpring, pitchBackTime);
      Return(yawSpring, sideBackTime);
      Return(rollSpring, sideBackTime);
    }
  }
  for (FLTSPRING* spring : {&pitchSpring, &yawSpring, &rollSpring}) spring->Update(dt);
}
