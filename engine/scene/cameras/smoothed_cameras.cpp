/*
 * Runs three cameras whose springs trail behind the values they are given. The attached camera
 * smooths two angles and composes its view with the carrier's matrix when asked. The other two set
 * targets for an eye and a look point, step the springs and call Face, which writes the matrices
 * that their GetView reads. Changing a target therefore shows only after an Update, except where
 * Recalc snaps the position.
 */
#include "engine/scene/cameras/smoothed_cameras.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/input/input_event.h"
#include "engine/scene/cameras/pick_view.h"

namespace {

constexpr float kLookLimit = 1.0471973f;
constexpr float kMouseLookTime = 0.1f;

constexpr std::array<VECTOR3, 5> kFacings = {-kAxisZ, kAxisZ, -kAxisX, kAxisX, kAxisZ};
constexpr float kChaseDistance = 8;
constexpr float kChaseHeight = 3;
constexpr float kChaseLookAhead = 50;
constexpr float kChaseLookHeight = 4;
constexpr float kChaseTime = 0.2f;
constexpr float kChaseLookTime = 0.7f;
constexpr VECTOR3 kIdleEye = {0, 20, -20};
constexpr float kIdlePitch = 0.3141592f;

// Takes the eye from the matrix itself, so the two agree even where the entity's pos was not moved
// along.
ENTVIEWINFO ViewFrom(const MAT4& camera, float fov) {
  return {.fov = fov, .view = Mat4InverseRigid(camera), .eye = camera.Position()};
}

}  // namespace

void ENTCAMERAATTACH::RegisterProperties(PropertyList<ENTCAMERAATTACH>& props) {
  props.Caption("General:");
  AddName(props);
  // The fields start at 0 in the class; the working values are the defaults listed here.
  props.Float("fov", &Self::fov, kUsualCameraFov);
  props.Float("yawRate", &Self::yawRate, 0.01f);
  props.Float("maxPitch", &Self::maxPitch, kLookLimit);
  props.Float("minPitch", &Self::minPitch, -kLookLimit);
  props.Float("maxYaw", &Self::maxYaw, kLookLimit);
  props.Float("minYaw", &Self::minYaw, -kLookLimit);
}

int ENTCAMERAATTACH::Init() {
  Super::Init();
  SetDefaults();
  SetName("!");
  return 0;
}

int ENTCAMERAATTACH::Start() {
  // Starting the springs at the present angles keeps the camera from swinging into place on the
  // first frames.
  yawSpring.Reset(yaw);
  pitchSpring.Reset(pitch);
  yawSpring.smoothTime = pitchSpring.smoothTime = kMouseLookTime;
  return 0;
}

int ENTCAMERAATTACH::HandleInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_MOUSE1DOWN) looking = true;
  if (event.type == SLEV_MOUSE1UP) looking = false;
  if (event.type == SLEV_MOUSEMOVE && looking) {
    // The limits apply to the target angle. At a rate of 0.01, 30 units of mouse turn it 0.3
    // radians, while 200 would give 2 and stop at the default limit of about 1.05.
    yaw = FltClamp(yaw + yawRate * static_cast<float>(event.value), minYaw, maxYaw);
    pitch = FltClamp(pitch + yawRate * static_cast<float>(event.extra), minPitch, maxPitch);
  }
  return kInputConsumed;
}

int ENTCAMERAATTACH::Update(float dt) {
  // Copied at each update, so angles set from outside are eased in just like the mouse's.
  yawSpring.target = yaw;
  pitchSpring.target = pitch;
  yawSpring.Update(dt);
  pitchSpring.Update(dt);
  return kVisitChildren;
}

std::optional<ENTVIEWINFO> ENTCAMERAATTACH::GetView() {
  if (!carrier) return ViewFrom(Mat4Identity(), fov);
  const MAT4 turned = Mat4RotationX(pitchSpring.current) * Mat4RotationY(yawSpring.current);
  // The look turns the camera in place first; then comes the offset in the carrier's axes, then
  // the carrier's own matrix. In another order, looking around would also move the eye.
  return ViewFrom(turned * Mat4Translation(eyeOffset) * carrier->GetWorldMatrix(), fov);
}

void ENTCAMERALOOKAT::RegisterProperties(PropertyList<ENTCAMERALOOKAT>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.String("targetName", &Self::targetName, kMaxNameLength + 1);
  props.Bool("alwaysDrawDev", &Self::alwaysDrawDev);
}

int ENTCAMERALOOKAT::Init() {
  ClearFlags(EF_PICKUPABLE);
  return Super::Init();
}

int ENTCAMERALOOKAT::Start() {
  Super::Start();
  StartFov(fovSpring);
  return Recalc();
}

int ENTCAMERALOOKAT::Recalc() {
  posSpring.target = pos;
  posSpring.Snap();
  // Only the position jumps. The look point keeps its place on its spring, so the turn still
  // eases.
  Face(lookSpring.current);
  return 0;
}

int ENTCAMERALOOKAT::Update(float dt) {
  StepSprings(dt);
  Face(lookSpring.current);
  return kVisitChildren;
}

std::optional<ENTVIEWINFO> ENTCAMERALOOKAT::GetView() {
  return ShareWithPicking(ViewFrom(modelMatrix, fovSpring.current));
}

void ENTCAMERAAVATAR1::RegisterProperties(PropertyList<ENTCAMERAAVATAR1>& props) {
  AddName(props);
  props.Float("accel", &Self::accel, 80).Range(0, 200, 80);
  props.Float("maxVel", &Self::maxVel, 500).Range(0, 1500, 1);
  props.Float("trackSpeed", &Self::trackSpeed, 2).Range(0, 50, 0.1f);
  props.Entity("entPlayer", &Self::entPlayer);
  props.Entity("entCube", &Self::entCube);
}

// Without the base's Init it is in no list of instances.
int ENTCAMERAAVATAR1::Init() {
  posSpring.smoothTime = kChaseTime;
  lookSpring.smoothTime = kChaseLookTime;
  return 0;
}

int ENTCAMERAAVATAR1::Update(float dt) {
  if (!IsChasing()) return kVisitChildren;
  const VECTOR3 player = entPlayer->CopyPos();
  // A player at {10, 0, 5} with facing 3 puts the eye's target at {2, 3, 5} and the look target at
  // {60, 4, 5}. A value outside the table leaves x and z of both targets as they were.
  if (const int facing = entPlayer->GetIntValue(); IsIndexOf(facing, kFacings)) {
    posSpring.target = player - kFacings[facing] * kChaseDistance;
    lookSpring.target = player + kFacings[facing] * kChaseLookAhead;
  }
  // Heights are set outside the test, so they follow the player even when the facing is unknown.
  posSpring.target.y = player.y + kChaseHeight;
  lookSpring.target.y = player.y + kChaseLookHeight;
  StepSprings(dt);
  Face(lookSpring.current);
  return kVisitChildren;
}

std::optional<ENTVIEWINFO> ENTCAMERAAVATAR1::GetView() {
  // Face does not move pos, so the eye has to come from the matrix. The idle view stands 20 units
  // up and 20 back, tilted down by 18 degrees.
  return ViewFrom(IsChasing() ? worldMatrix : Mat4RotationX(kIdlePitch) * Mat4Translation(kIdleEye), kUsualCameraFov);
}
