/*
 * Steps the springs for eye, look point and field of view, and writes the result into the matrices
 * and the collision box. StepSprings must run before Face or MoveAndFace for a frame's motion to
 * show.
 */
#include "engine/scene/cameras/spring_camera.h"

namespace {

constexpr float kLookAhead = 20;

}  // namespace

void PlaceFacing(MAT4& matrix, VECTOR3 position, VECTOR3 target) {
  if (Vec3LengthSq(Vec3Flat(target - position)) > 0)
    matrix = Mat4ObjectLookAt(position, target);
  else
    matrix.SetPosition(position);
}

std::optional<ENTVIEWINFO> ENTSPRINGCAMERA::GetView() {
  // The eye is read from pos, which Face leaves alone; this view needs MoveAndFace.
  return ENTVIEWINFO{.fov = fovSpring.current, .view = Mat4InverseRigid(worldMatrix), .eye = pos};
}

void ENTSPRINGCAMERA::SetFromView(const MAT4& matrix, float fov) {
  fovSpring.current = fov;
  posSpring.target = matrix.Position();
  posSpring.Snap();
  // From {0, 5, 0} facing +Z, the look point becomes {0, 5, 20}.
  lookSpring.target = matrix.Position() + Vec3SetLengthFast(matrix.Forward(), kLookAhead);
  lookSpring.Snap();
  MoveAndFace(lookSpring.current);
}

void ENTSPRINGCAMERA::StepSprings(float dt) {
  posSpring.Update(dt);
  lookSpring.Update(dt);
  fovSpring.Update(dt);
}

void ENTSPRINGCAMERA::Face(VECTOR3 lookPoint) {
  PlaceFacing(worldMatrix, posSpring.current, lookPoint);
  modelMatrix = worldMatrix;
  collisionBox = BoxTransform(boundingBox, worldMatrix);
}

void ENTSPRINGCAMERA::MoveAndFace(VECTOR3 lookPoint) {
  pos = posSpring.current;
  Face(lookPoint);
}
