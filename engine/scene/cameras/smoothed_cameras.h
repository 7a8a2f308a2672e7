#pragma once

#include "engine/scene/cameras/spring_camera.h"

// Three cameras whose motion is smoothed by springs.

// Rides on another entity. While the right mouse button is held, the mouse turns it within limits.
class ENTCAMERAATTACH : public ENTTYPICAL {
  ENT_CLASS(ENTCAMERAATTACH, ENTTYPICAL, "CameraAttach");

 public:
  int Init() override;
  int Start() override;
  // Consumes every event.
  int HandleInput(const SLINPUTEVENT& event) override;
  int Update(float dt) override;
  std::optional<ENTVIEWINFO> GetView() override;

  EntRef<ENTBASE> carrier;               // without one it looks along +Z from the origin
  VECTOR3 eyeOffset = {0, 0.85f, 0.2f};  // in the carrier's frame
  float yaw = 0;
  float pitch = 0;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERAATTACH>& props);

  float fov = 0;
  float yawRate = 0;  // radians for a unit of the mouse, for the pitch too
  float maxPitch = 0;
  float minPitch = 0;
  float maxYaw = 0;
  float minYaw = 0;

  bool looking = false;
  FLTSPRING yawSpring;
  FLTSPRING pitchSpring;
};

// Jumps to its position at each Recalc, and eases towards looking at the target of its look spring.
class ENTCAMERALOOKAT : public ENTSPRINGCAMERA {
  ENT_CLASS(ENTCAMERALOOKAT, ENTSPRINGCAMERA, "CameraLookAt");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override { return alwaysDrawDev ? DrawDev() : kVisitChildren; }
  std::optional<ENTVIEWINFO> GetView() override;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERALOOKAT>& props);

  std::string targetName;  // stored only
  bool alwaysDrawDev = false;
};

// Chases a player that faces along one of the world's axes. The player's int value tells which: 0 is -Z, 1 and 4 +Z,
// 2 -X and 3 +X.
class ENTCAMERAAVATAR1 : public ENTSPRINGCAMERA {
  ENT_CLASS(ENTCAMERAAVATAR1, ENTSPRINGCAMERA, "CameraAvatar1");

 public:
  int Init() override;
  int Start() override { return 0; }
  int Update(float dt) override;
  std::optional<ENTVIEWINFO> GetView() override;

  // Unless both are set, it shows the origin from afar.
  EntRef<ENTBASE> entPlayer;
  EntRef<ENTBASE> entCube;

 private:
  static void RegisterProperties(PropertyList<ENTCAMERAAVATAR1>& props);

  bool IsChasing() const { return entPlayer && entCube; }

  // Stored only.
  float accel = 80;
  float maxVel = 250;
  float trackSpeed = 0.1f;
};
