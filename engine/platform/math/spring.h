#pragma once

#include "engine/platform/math/vector.h"

// One step of a critically damped spring; both give the new current value. From rest, about 59 % of the way is covered
// after smoothTime, without overshoot. A smoothTime of 0 snaps to the target.
[[nodiscard]] float FltSmoothCD(float current, float target, float& velocity, float smoothTime, float dt);
[[nodiscard]] VECTOR3 Vec3SmoothCD(VECTOR3 current, VECTOR3 target, VECTOR3& velocity, float smoothTime, float dt);

// A value that moves towards a target.
class FLTDYN {
 public:
  virtual void Reset(float value) { current = target = value; }
  virtual void Update(float dt) = 0;

  float Get() const { return current; }
  void SetTarget(float value) { target = value; }

  float current = 0;
  float target = 0;

 protected:
  ~FLTDYN() = default;
};

class FLTSPRING final : public FLTDYN {
 public:
  void Reset(float value) override {
    FLTDYN::Reset(value);
    velocity = 0;
  }
  void Update(float dt) override { current = FltSmoothCD(current, target, velocity, smoothTime, dt); }
  void SetSmoothTime(float seconds) { smoothTime = seconds; }

  float velocity = 0;
  float smoothTime = 1;
};

// A vector that moves towards a target.
class DYNVECTOR3 {
 public:
  virtual void Update(float dt) {}
  virtual void Snap() { current = target; }

  VECTOR3 current;
  VECTOR3 target;
};

class SPRINGVECTOR3 final : public DYNVECTOR3 {
 public:
  void Update(float dt) override { current = Vec3SmoothCD(current, target, velocity, smoothTime, dt); }
  void Snap() override {
    DYNVECTOR3::Snap();
    velocity = {};
  }
  void SetSmoothTime(float seconds) { smoothTime = seconds; }

  VECTOR3 velocity;
  float smoothTime = 1;
};
