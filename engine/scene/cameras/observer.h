#pragma once

#include <array>

#include "engine/entity/ent_typical.h"
#include "engine/platform/math/spring.h"

struct SLPAD;

// The developer's free-flying camera, steered with keys, the mouse while its right button is held, and a pad. It runs
// on real time, so it also flies in a pause. It consumes every input event that reaches it.
class ENTOBSERVER2 : public ENTTYPICAL {
  ENT_CLASS(ENTOBSERVER2, ENTTYPICAL, "Observer2");

 public:
  // Also faces it along +Z.
  int Start() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  // Stops it at once.
  void LoseKeyboard() override;
  int Update(float dt) override;
  std::optional<ENTVIEWINFO> GetView() override;

  float GetYaw() const override { return yaw; }
  float GetPitch() const override { return pitch; }
  VECTOR3 GetVelocity() const override { return velocity; }

  float yaw = 0;
  float pitch = 0;  // downwards

 private:
  static constexpr float kUsualFov = 1.0471975f;

  // A pair of opposite keys, and the share of full speed that they have built up.
  struct Thrust {
    void Update(float dt);

    bool positive = false;
    bool negative = false;
    FLTSPRING spring;
  };

  static void RegisterProperties(PropertyList<ENTOBSERVER2>& props);
  void HandleKey(int function);
  // Turns and zooms, and gives the pad's share of full speed along each axis.
  VECTOR3 SteerWithPad(const SLPAD& pad, float dt);
  void Move(VECTOR3 localVelocity, float dt);

  std::array<Thrust, 3> thrusts;  // along its own x, y and z
  FLTSPRING padForward;
  bool turning = false;
  float fov = kUsualFov;
  VECTOR3 velocity;

  // Stored only.
  float accel = 80;
  float maxVel = 250;
  float trackSpeed = 0.1f;
};
