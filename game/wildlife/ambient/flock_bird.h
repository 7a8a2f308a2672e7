#pragma once

#include <array>

#include "engine/entity/ent_typical.h"

class BIRDFLOCK;

// One bird of a flock, which is its parent. The y of its position is a height above the ground where it started or last
// landed. Outside a flock it flies straight on, unseen.
class BIRD : public ENTTYPICAL {
  ENT_CLASS(BIRD, ENTTYPICAL, "Bird");

 public:
  enum Mode { kFlying, kLanding, kPerched, kTakingOff };

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override { pitch = angle; }
  float GetPitch() const override { return pitch; }
  VECTOR3 GetVelocity() const override { return velocity; }

  // Changes the velocity by the flock's rules. The step is the time since this bird's last turn.
  void Steer(float dt);
  Mode GetMode() const { return mode; }

  VECTOR3 velocity;
  float visFactor = 1;

 private:
  static void RegisterProperties(PropertyList<BIRD>& props);
  BIRDFLOCK* Flock() const;
  void Place();
  void UpdateTimers(float dt, const BIRDFLOCK& flock);
  int ChoosePose() const;

  void FindNeighbors(const BIRDFLOCK& flock);
  void FindObstacles();
  BOX3 SearchBox() const;
  void CheckFear();
  bool IsAfraid() const { return fearTimer > 0; }

  // The rules. Each gives an acceleration.
  VECTOR3 FollowNeighbors(const BIRDFLOCK& flock) const;
  VECTOR3 KeepWithinRange(const BIRDFLOCK& flock) const;
  VECTOR3 AvoidObstacles(const BIRDFLOCK& flock) const;
  VECTOR3 Perch(const BIRDFLOCK& flock);
  VECTOR3 Flee() const;
  void Land(const BIRDFLOCK& flock);
  void LimitSpeed(const BIRDFLOCK& flock);

  float yaw = 0, pitch = 0, roll = 0;
  VECTOR3 scale = {1, 1, 1};
  float groundOffset = 0;
  float waterLevel = 0;
  Mode mode = kFlying;
  std::array<EntRef<BIRD>, 8> neighbors;
  std::array<EntRef<ENTBASE>, 4> obstacles;
  EntRef<ENTBASE> fearSource;

  float driftTimer = 0;  // while it is negative, the bird ignores its neighbours
  float perchTimer = 0;
  float callTimer = 0;
  float searchTimer = 0;
  float fearTimer = 0;
  float flapPhase = 0;  // it glides below 0, and beats its wings from there to the limit
  float flapSpeed = 0;
  float flapLimit = 0;
};
