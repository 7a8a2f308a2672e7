/*
 * Gives scripts three functions that turn a follower's view, taking angles in degrees and passing
 * them on in radians, with the rate unchanged.
 */
#pragma once

#include "engine/entity/script/script_library.h"

// The library "CameraFollower", for the game's follower class.
template <class Follower>
void LbRegisterCameraFollower() {
  static constexpr float kRadiansPerDegree = 0.017453f;
  // clang-format off
  LbRegisterLibrary("CameraFollower", {
      {"SetYawOffset", [](Follower& follower, float degrees, float rate) {
         // Yaw alone changes its sign: 90 degrees become about -1.57, where pitch and roll get
         // +1.57.
         follower.SetYawOffset(degrees * -kRadiansPerDegree, rate);
       }},
      {"SetPitchOffset", [](Follower& follower, float degrees, float rate) {
         follower.SetPitchOffset(degrees * kRadiansPerDegree, rate);
       }},
      {"SetRollOffset", [](Follower& follower, float degrees, float rate) {
         follower.SetRollOffset(degrees * kRadiansPerDegree, rate);
       }},
  });
  // clang-format on
}
