#pragma once

#include "engine/platform/managed_res.h"
#include "engine/scene/cameras/spring_camera.h"

class DS2SAMPLE;

// Rides behind a projectile on drifting offsets and looks just ahead of its tip. While it is bound to a pad, a button
// skips the shot.
class ENTKVT1CAMERAARROW : public ENTSPRINGCAMERA {
  ENT_CLASS(ENTKVT1CAMERAARROW, ENTSPRINGCAMERA, "Kvt1CameraArrow");

 public:
  ENTKVT1CAMERAARROW();
  ~ENTKVT1CAMERAARROW() override;

  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  std::optional<ENTVIEWINFO> GetView() override;

  EntRef<ENTBASE> followTarget;

  // The eye, in the followed entity's frame.
  FLTSPRING offsetX;
  FLTSPRING offsetY;
  FLTSPRING offsetZ;  // negative trails behind

  bool useAppTime = false;   // slow motion does not slow the camera
  float camMoveFreq = 0.3f;  // seconds between new offsets
  float camMoveMag = 0.3f;   // their size across the flight

 private:
  static void RegisterProperties(PropertyList<ENTKVT1CAMERAARROW>& props);

  bool IsSkipPressed() const;
  void Drift(float dt);

  float driftTimer = 0;
  ResRef<DS2SAMPLE> wind;

  // Stored only.
  float aglMax = 0;
  bool camMove = false;
  bool shake = false;
  float shakeFreq = 0;
  float shakeMag = 0;
};
