#pragma once

#include "engine/platform/math/spring.h"

// A kick: three values jump to their offsets and, after a short hold, glide back to 0.
struct CAMSHAKER {
  void Reset();
  void Kick3(float pitch, float moveTime, float backTime);
  // The pitch returns with the last pitchBackTime.
  void Kick5(float pitch, float roll, float yaw, float moveTime, float backTime);
  // Repeats the last kick.
  void Rekick();
  void Update(float dt);

  float pitchKick = -0.25f;
  float pitchMoveTime = 0.025f;  // stored only
  float pitchBackTime = 0.3f;
  float rollKick = -0.25f;
  float yawKick = -0.25f;
  float sideMoveTime = 0.025f;  // stored only
  float sideBackTime = 0.3f;    // of yaw and roll
  float holdTimer = 0;          // seconds until the return starts

  FLTSPRING pitchSpring;
  FLTSPRING yawSpring;
  FLTSPRING rollSpring;
};
