/*
 * Moves the cameras that take over the view for a while. An update first sets the spring targets
 * from the entities followed and looked at, then steps or snaps the springs, and last places the
 * camera by them. EntCameraFromSceneView hands the view over, with the springs' camera starting
 * from the picture shown at that time. The bullet camera replaces the common update with an orbit
 * of its own.
 */
#include "game/player/cameras/shot_camera.h"

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/world/view/scene_view.h"

namespace {

constexpr float kSmoothTime = 0.25f;
constexpr float kOrbitSmoothTime = 0.5f;

void StepOrSnap(SPRINGVECTOR3& spring, bool smooth, float dt) { smooth ? spring.Update(dt) : spring.Snap(); }

// The entity's position, and an offset in its frame where that is on.
VECTOR3 PointBeside(const ENTBASE& entity, bool offsetOn, VECTOR3 offset) {
  // The offset is only turned by the matrix, not moved, as the position is already added.
  return entity.CopyPos() + (offsetOn ? Vec3TransformDir(offset, entity.GetWorldMatrix()) : VECTOR3{});
}

}  // namespace

void ENTKVT1CAMBASE::RegisterProperties(PropertyList<ENTKVT1CAMBASE>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Caption("Effects:");
}

int ENTKVT1CAMBASE::Init() {
  StartFov(fovSpring, kSmoothTime);
  posSpring.smoothTime = lookSpring.smoothTime = kSmoothTime;
  return Super::Init();
}

int ENTKVT1CAMBASE::Start() {
  Super::Start();
  Recalc();
  return 0;
}

void ENTKVT1CAMBASE::SetTarget(ENTBASE* entity) {
  followTarget = entity;
  Recalc();
}

void ENTKVT1CAMBASE::SetLookAt(ENTBASE* entity) {
  lookTarget = entity;
  // Recalc is virtual: in the results camera it announces the new target and starts the flight,
  // but there a targetName that is not empty replaces this entity again.
  Recalc();
}

// With ignoreTimeScale the caller's dt is dropped altogether, so an Update must pass its dt
// through here before any spring uses it.
float ENTKVT1CAMBASE::TimeStep(float dt) const { return ignoreTimeScale ? GameFrameTime : dt; }

int ENTKVT1CAMBASE::Update(float dt) {
  dt = TimeStep(dt);
  // Without an entity the spring keeps its last target, so the camera comes to rest there instead
  // of jumping.
  if (followTarget) posSpring.target = PointBeside(*followTarget, followOffsetOn, followOffset);
  if (lookTarget) lookSpring.target = LookPointOn(*lookTarget);

  prevPos = pos;
  StepOrSnap(posSpring, smoothPos, dt);
  StepOrSnap(lookSpring, smoothLook, dt);
  fovSpring.Update(dt);
  MoveAndFace(lookSpring.current);
  return kVisitChildren;
}

bool TakeOverView(const ENTSCENEVIEW& view, ENTSPRINGCAMERA& camera) {
  const std::optional<ENTVIEWINFO> shown = view.entCamera ? view.entCamera->GetView() : std::nullopt;
  // A view matrix leads from the world to the camera; its inverse is the camera's own place and
  // facing.
  if (shown) camera.SetFromView(Mat4InverseRigid(shown->view), shown->fov);
  return shown.has_value();
}

ENTKVT1CAMBASE* EntCameraFromSceneView(ENTBASE* anyEntity, ENTKVT1CAMBASE* camera) {
  if (!anyEntity || !camera) return nullptr;
  ENTSCENEVIEW* view = EntFind<ENTSCENEVIEW>(anyEntity->GetRoot(), "Scene");
  if (!view) view = EntFind<ENTSCENEVIEW>(anyEntity->GetRoot(), "TopScreenScene");
  // This must come before the assignment below, or the new camera would be started from its own
  // view and not from the one shown.
  if (!view || !TakeOverView(*view, *camera)) return nullptr;
  view->entCamera = camera;
  return camera;
}

VECTOR3 ENTKVT1CAMARROWBASE::LookPointOn(const ENTBASE& target) const {
  return PointBeside(target, lookOffsetOn, lookOffset);
}

void ENTKVT1CAMARROW1::RegisterProperties(PropertyList<ENTKVT1CAMARROW1>& props) { props.Inherit<ENTKVT1CAMBASE>(); }

void ENTKVT1CAMARROW2::RegisterProperties(PropertyList<ENTKVT1CAMARROW2>& props) { props.Inherit<ENTKVT1CAMBASE>(); }

void ENTKVT1CAMANIMALKILL::RegisterProperties(PropertyList<ENTKVT1CAMANIMALKILL>& props) { props.Inherit<Super>(); }

void ENTKVT1CAMBULLET::RegisterProperties(PropertyList<ENTKVT1CAMBULLET>& props) { props.Inherit<Super>(); }

int ENTKVT1CAMBULLET::Init() {
  azimuth.smoothTime = elevation.smoothTime = kOrbitSmoothTime;
  smoothPos = smoothLook = false;
  return Super::Init();
}

int ENTKVT1CAMBULLET::Update(float dt) {
  dt = TimeStep(dt);
  if (lookTarget) lookSpring.target = lookTarget->CopyPos();
  lookSpring.Update(dt);
  // With nothing to circle, only the look spring has moved; the orbit, the field of view and the
  // matrix stay as they were.
  if (!followTarget) return kVisitChildren;

  for (FLTSPRING* spring : {&azimuth, &elevation, &radius, &fovSpring}) spring->Update(dt);
  // The offset is always on here, whatever followOffsetOn says, because it is the orbit itself.
  pos = PointBeside(*followTarget, true, Vec3OnSphere({}, azimuth.current, elevation.current, radius.current));
  lookSpring.Snap();
  PlaceFacing(worldMatrix, pos, lookSpring.current);
  return kVisitChildren;
}
