/*
 * Provides the cameras for fishing. The fight and rod cameras follow the same scheme: the look
 * spring is brought up to date first, then the sum of two owner-driven springs is added as the
 * camera is turned. That sum is not written back into the look spring, so the tugs do not pile up
 * from frame to frame.
 */
#include "game/player/cameras/fishing_cameras.h"

#include "engine/entity/entity.h"
#include "engine/world/view/scene_view.h"
#include "game/session/kvt1_game.h"

namespace {

// Smooth times.
constexpr float kOffsetTime = 0.1f;
constexpr float kRodFollowTime = 0.01f;
constexpr float kRodFovTime = 0.25f;
constexpr float kTakeOverFovTime = 0.2f;

}  // namespace

void LookOffsets::Start() { a.smoothTime = b.smoothTime = kOffsetTime; }

VECTOR3 LookOffsets::Update(float dt) {
  a.Update(dt);
  b.Update(dt);
  return a.current + b.current;
}

void LookOffsets::Hold() {
  for (SPRINGVECTOR3* spring : {&a, &b}) {
    // The target moves to the current value first; otherwise Snap would make the view jump to the
    // old target.
    spring->target = spring->current;
    spring->Snap();
  }
}

void ENTKVT1CAMBOWFISH::RegisterProperties(PropertyList<ENTKVT1CAMBOWFISH>& props) { props.Inherit<Super>(); }

int ENTKVT1CAMBOWFISH::Init() {
  ClearFlags(EF_PICKUPABLE);
  return Super::Init();
}

void ENTKVT1CAMLURE::RegisterProperties(PropertyList<ENTKVT1CAMLURE>& props) { props.Inherit<Super>(); }

void ENTKVT1CAMFISHFIGHT::RegisterProperties(PropertyList<ENTKVT1CAMFISHFIGHT>& props) { props.Inherit<Super>(); }

int ENTKVT1CAMFISHFIGHT::Start() {
  offsets.Start();
  return Super::Start();
}

int ENTKVT1CAMFISHFIGHT::Update(float dt) {
  Super::Update(dt);
  // Faces again after the base update, this time with the offsets included.
  Face(lookSpring.current + offsets.Update(dt));
  return kVisitChildren;
}

void ENTKVT1RODFISHCAM::RegisterProperties(PropertyList<ENTKVT1RODFISHCAM>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Caption("Effects:");
}

int ENTKVT1RODFISHCAM::Init() {
  ClearFlags(EF_PICKUPABLE);
  return Super::Init();
}

int ENTKVT1RODFISHCAM::Start() {
  StartFov(fovSpring, kRodFovTime);
  posSpring.smoothTime = lookSpring.smoothTime = kRodFollowTime;
  offsets.Start();
  return Super::Start();
}

int ENTKVT1RODFISHCAM::Update(float dt) {
  if (followTarget) {
    lookSpring.target = followTarget->CopyPos();
    // Snapped so that the followed entity stays centred without lag; what sways the view is the
    // offsets.
    lookSpring.Snap();
  }
  prevPos = pos;
  StepSprings(dt);
  MoveAndFace(lookSpring.current + offsets.Update(dt));
  return kVisitChildren;
}

void ENTKVT1RODFISHCAM::StartFromSceneView(ENTBASE* followed, VECTOR3 anchor) {
  const ENTSCENEVIEW* const view = EntFind<ENTSCENEVIEW>(GetRoot(), "Scene");
  // Leaves before the target, anchor or field of view is touched, so a failed takeover does not
  // change them.
  if (!view || !TakeOverView(*view, *this)) return;
  SetTarget(followed);
  SetAnchor(anchor);
  // The field of view glides to the usual one, while SetAnchor above has already put the eye in
  // place.
  SteerSpring(fovSpring, kUsualCameraFov, kTakeOverFovTime);
  // Without a "Kvt1Game" entity in the tree the camera is set up but not made the scene's camera.
  if (EntFindClass(GetRoot(), "Kvt1Game")) EntSetSceneCamera(this);
}

void ENTKVT1RODFISHCAM::SetAnchor(VECTOR3 anchor) {
  posSpring.target = anchor;
  posSpring.Snap();
}
