/*
 * Keeps one camera view for the whole program and turns a screen point into a world ray: the point
 * is scaled by the view angle and aspect to a place at depth 1, then taken into the world by the
 * inverse view matrix.
 */
#include "engine/entity/picking.h"

#include "engine/render/kernel/view.h"

namespace {

constexpr float kNearDistance = 0.2f;
constexpr float kFarDistance = 12000;

struct PickView {
  MAT4 view = Mat4Identity();
  float fov = 0;
  float aspect = 1;
};

PickView gPick;

}  // namespace

void GameSetPickViewMatrix(const MAT4& view) { gPick.view = view; }
const MAT4& GameGetPickViewMatrix() { return gPick.view; }
void GameSetPickFov(float radians) { gPick.fov = radians; }
void GameResetPickView() { gPick = {}; }

void GameSetPickAspect(float width, float height) {
  if (height > 0) gPick.aspect = D3dGetAspectScale() * width / height;
}

bool GameScreenToWorldRay(float x, float y, VECTOR3& origin, VECTOR3& direction) {
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(std::abs(x) <= 1 && std::abs(y) <= 1)) return false;
  const float halfHeight = std::tan(gPick.fov / 2);
  // With an angle of 90 degrees and aspect 2, the right edge's centre becomes about (2, 0, 1).
  const VECTOR3 atUnitDepth = {x * halfHeight * gPick.aspect, y * halfHeight, 1};
  const MAT4 viewToWorld = Mat4InverseRigid(gPick.view);
  origin = Vec3TransformPoint(atUnitDepth * kNearDistance, viewToWorld);
  direction = Vec3Normalize(Vec3TransformPoint(atUnitDepth * kFarDistance, viewToWorld) - origin);
  return true;
}
