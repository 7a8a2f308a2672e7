#pragma once

#include "engine/entity/ent_typical.h"
#include "engine/platform/math/spring.h"

// 60 degrees.
inline constexpr float kUsualCameraFov = 1.0471799f;

inline void SteerSpring(FLTSPRING& spring, float target, float smoothTime) {
  spring.target = target;
  spring.smoothTime = smoothTime;
}

// Puts a field of view at rest at the usual angle.
inline void StartFov(FLTSPRING& fov, float smoothTime = 0.01f) {
  fov.Reset(kUsualCameraFov);
  fov.smoothTime = smoothTime;
}

// Moves an object and turns it to a target. A target on the spot, or straight above or below it, gives no heading: the
// object then keeps its rotation.
void PlaceFacing(MAT4& matrix, VECTOR3 position, VECTOR3 target);

// What the cameras share whose eye, look point and field of view each hang on a spring.
class ENTSPRINGCAMERA : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTSPRINGCAMERA, ENTTYPICAL);

 public:
  // Along the world matrix.
  std::optional<ENTVIEWINFO> GetView() override;

  // Jumps to the place of a camera with that world matrix, and looks 20 units ahead. The field of view keeps its
  // target.
  virtual void SetFromView(const MAT4& matrix, float fov);

  SPRINGVECTOR3 posSpring;
  SPRINGVECTOR3 lookSpring;
  FLTSPRING fovSpring;
  VECTOR3 prevPos;  // before this update

 protected:
  void StepSprings(float dt);
  // Puts the world matrix and the collision box at the position spring, facing a point.
  void Face(VECTOR3 lookPoint);
  // The same, and `pos` goes there too.
  void MoveAndFace(VECTOR3 lookPoint);
};
