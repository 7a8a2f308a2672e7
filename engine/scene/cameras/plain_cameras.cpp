/*
 * Implements a fixed camera, a map camera with a parallel projection, and a camera that circles a
 * point. The first two take their view from a matrix that Recalc builds from position and angles,
 * so changed fields need a Recalc before they show. The orbiting camera instead computes its eye
 * from its current fields at each GetView, while Update advances the angle. Only the fixed camera
 * shares its view with picking; the other two leave the picking view as it was.
 */
#include "engine/scene/cameras/plain_cameras.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/view.h"
#include "engine/scene/cameras/pick_view.h"
#include "engine/scene/cameras/spring_camera.h"

namespace {

constexpr float kStraightDown = 1.570796f;
constexpr float kMapSize = 1024;
constexpr float kMapViewDistScale = 100000;
constexpr float kAngleStep = 0.069812f;
constexpr uint32_t kGizmoColor = 0x3F00FF00;
constexpr uint32_t kOrbitCentreColor = 0x7F00FF00;

}  // namespace

int ENTPOSEDCAMERA::Recalc() {
  // Pitch, then yaw, then the move: the camera tilts about its own side axis and the horizon stays
  // level. With the translation first, the rotations would swing the position around the origin.
  modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

void ENTCAMERAFIXED::RegisterProperties(PropertyList<ENTCAMERAFIXED>& props) {
  props.Caption("General:");
  AddName(props);
  props.Vector3("pos", &Self::pos);
  // From 10 to 120 degrees, in steps of 4.
  props.Float("fov", &Self::fov, 1.5f).Range(0.17453f, 2.0943599f, kAngleStep);
  props.Float("pitch", &Self::pitch).Range(-1.57077f, 1.57077f, kAngleStep);
  props.Float("yaw", &Self::yaw).Range(0, 6.28308f, kAngleStep);
}

int ENTCAMERAFIXED::Init() {
  fov = kUsualCameraFov;
  boundingBox = BoxSetHalfSize(1);
  return Super::Init();
}

std::optional<ENTVIEWINFO> ENTCAMERAFIXED::GetView() {
  return ShareWithPicking({.fov = fov, .view = Mat4InverseRigid(modelMatrix), .eye = pos});
}

int ENTCAMERAFIXED::DrawDev() {
  if (TestClassFlags(ECF_DRAWDEV)) DevDrawDirectionColored(pos, modelMatrix.Forward(), kGizmoColor);
  return Super::DrawDev();
}

void ENTORTHOCAMERA::RegisterProperties(PropertyList<ENTORTHOCAMERA>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Projection:");
  props.Float("viewWidth", &Self::viewWidth, kMapSize);
  props.Float("viewHieght", &Self::viewHeight, kMapSize);  // saved worlds spell the key this way
  props.Caption("Orientation:");
  props.Angle("yaw", &Self::yaw);
  props.Float("pitch", &Self::pitch, kStraightDown);
  props.Caption("Misc:");
  AddStartCommand(props);
}

int ENTORTHOCAMERA::Init() {
  viewWidth = viewHeight = kMapSize;
  // Pitch counts downwards, so a positive quarter turn faces the ground.
  pitch = kStraightDown;
  return Super::Init();
}

std::optional<ENTVIEWINFO> ENTORTHOCAMERA::GetView() {
  // This setting belongs to the renderer and not to the view returned, and nothing here puts it
  // back.
  D3dSetViewDistScale(kMapViewDistScale);
  // With perspective off, the two widths set how much of the world is shown; moving the camera
  // nearer does not enlarge anything.
  return ENTVIEWINFO{.fov = kUsualCameraFov,
                     .view = Mat4InverseRigid(modelMatrix),
                     .eye = pos,
                     .perspective = false,
                     .orthoWidth = viewWidth,
                     .orthoHeight = viewHeight};
}

void ENTCAMORBIT::RegisterProperties(PropertyList<ENTCAMORBIT>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, 1.5f);
  props.Float("radius", &Self::radius, 1).Range(1, 100, 0.1f);
  props.Float("elevation", &Self::elevation, 0.785398f).Range(-kHalfPi, kHalfPi, 0.01f);
  props.Float("azimuth", &Self::azimuth).Range(0, kTwoPi, 0.1f);
  props.Float("fov", &Self::fov, kUsualCameraFov).Range(0.34906f, 2.44342f, 0.2f);
  // In radians a second: at 0.1 a full circle takes about 63 seconds.
  props.Float("angVel", &Self::angVel, 0.1f).Range(0, 1.57077f, 0.01f);
  AddStartCommand(props);
}

int ENTCAMORBIT::Init() {
  fov = kUsualCameraFov;
  boundingBox = BoxSetHalfSize(0.5f);
  return Super::Init();
}

int ENTCAMORBIT::Start() {
  Super::Start();
  return Recalc();
}

int ENTCAMORBIT::Recalc() {
  // Comes first, so that the matrix and the box use the position it leaves.
  SnapToTerrain();
  modelMatrix = Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

int ENTCAMORBIT::Update(float dt) {
  azimuth += angVel * dt;
  // The centre follows the target at each update, and stays where it was last once the target is
  // gone. The matrix and the box wait for the next Recalc; GetView does not need them, as it reads
  // pos.
  if (target) pos = target->CopyPos();
  return kVisitChildren;
}

std::optional<ENTVIEWINFO> ENTCAMORBIT::GetView() {
  // The eye sits at the radius from pos and looks back at it, so the centre stays in the middle of
  // the picture.
  const VECTOR3 eye = pos + Vec3FromSpherical({radius, azimuth, -elevation});
  return ENTVIEWINFO{.fov = fov, .view = Mat4LookAtLH(eye, pos), .eye = eye};
}

int ENTCAMORBIT::DrawDev() {
  Super::DrawDev();
  // Marks the centre of the circle, not the eye.
  DevDrawSphereColored(pos, 2, kOrbitCentreColor, kOrbitCentreColor);
  return kVisitChildren;
}
