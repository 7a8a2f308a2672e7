#pragma once

#include "game/player/cameras/shot_camera.h"

// Two springs whose sum tugs at a camera's look point. Their targets are the owner's to set.
struct LookOffsets {
  void Start();
  // Gives the sum.
  VECTOR3 Update(float dt);
  // Stops both where they are.
  void Hold();

  SPRINGVECTOR3 a;
  SPRINGVECTOR3 b;
};

class ENTKVT1CAMBOWFISH : public ENTKVT1CAMBASE {
  ENT_CLASS(ENTKVT1CAMBOWFISH, ENTKVT1CAMBASE, "Kvt1CamBowFish");

 public:
  int Init() override;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1CAMBOWFISH>& props);
};

class ENTKVT1CAMLURE : public ENTKVT1CAMBASE {
  ENT_CLASS(ENTKVT1CAMLURE, ENTKVT1CAMBASE, "Kvt1CamLure");

  static void RegisterProperties(PropertyList<ENTKVT1CAMLURE>& props);
};

// Watches the fight with a hooked fish.
class ENTKVT1CAMFISHFIGHT : public ENTKVT1CAMBASE {
  ENT_CLASS(ENTKVT1CAMFISHFIGHT, ENTKVT1CAMBASE, "Kvt1CamFishFight");

 public:
  int Start() override;
  int Update(float dt) override;

  LookOffsets offsets;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1CAMFISHFIGHT>& props);
};

// The angler's view: it stays at an anchor and keeps the followed entity in the middle.
class ENTKVT1RODFISHCAM : public ENTSPRINGCAMERA {
  ENT_CLASS(ENTKVT1RODFISHCAM, ENTSPRINGCAMERA, "Kvt1RodFishCam");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

  // Takes over from the camera of "Scene"; nothing happens when there is none.
  void StartFromSceneView(ENTBASE* followed, VECTOR3 anchor);
  void SetTarget(ENTBASE* followed) { followTarget = followed; }
  void SetAnchor(VECTOR3 anchor);
  void SetFov(float radians) { fovSpring.target = radians; }
  void SetFovTime(float seconds) { fovSpring.smoothTime = seconds; }
  void ResetOffsets() { offsets.Hold(); }

  LookOffsets offsets;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1RODFISHCAM>& props);

  EntRef<ENTBASE> followTarget;
};
