/*
 * Implements a camera station: its editable properties, its place and view, and the curve to the
 * next station. Recalc derives the matrices, the target point and the collision box from the
 * position and angles, and the setters end in it so that these stay in step. LinkToSiblings joins
 * the stations under one parent into a ring. CurveTo takes its four points from those links, and
 * both the travel time and the drawn curve are based on it.
 */
#include "engine/scene/cameras/camera_station.h"

#include <limits>

#include "engine/entity/entity.h"
#include "engine/platform/math/spline.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"

namespace {

// A step of the curve's parameter, which runs from 0 to 1, and not a distance.
constexpr float kMeasuringStep = 0.01f;
constexpr int kBeepHertz = 440;
constexpr int kBeepMilliseconds = 10;

constexpr int kCurveSegments = 10;
constexpr float kCurveHeight = 1;
constexpr uint32_t kCurveColor = 0xAFFF4040;

// Adds up about a hundred straight pieces between p[1] and p[2]; p[0] and p[3] merely bend the
// curve. Straight pieces cut the bends, so the sum comes out slightly short on a curved path.
float CurveLength(const std::array<VECTOR3, 4>& p) {
  float length = 0;
  VECTOR3 last = p[1];
  for (float t = kMeasuringStep; t <= 1; t += kMeasuringStep) {
    const VECTOR3 point = Vec3CatmullRom(p[0], p[1], p[2], p[3], t);
    length += Vec3Distance(last, point);
    last = point;
  }
  return length;
}

}  // namespace

void ENTCAMERASTATION::AddPosition(PropertyList<ENTCAMERASTATION> props) {
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
}

void ENTCAMERASTATION::AddTarget(PropertyList<ENTCAMERASTATION> props) {
  props.Caption("Target:");
  props.Float("fov", &Self::fov, kUsualFov);
  props.Angle("pitch", &Self::pitch);
  props.Angle("yaw", &Self::yaw);
}

void ENTCAMERASTATION::AddRate(PropertyList<ENTCAMERASTATION> props) {
  props.Caption("Rate:");
  props.Float("speed", &Self::speed);
  props.Float("transTime", &Self::transTime, 10);
  props.Int("gameEvent", &Self::gameEvent);
  props.Bool("useMyData", &Self::useMyData);
  AddTransTimeCommand(props);
}

void ENTCAMERASTATION::AddTransTimeCommand(PropertyList<ENTCAMERASTATION> props) {
  props.Command("Calculate transTime", &Self::CalculateTransTime);
}

void ENTCAMERASTATION::AddUserData(PropertyList<ENTCAMERASTATION> props) {
  props.Caption("UserData:");
  props.String("strUser1", &Self::strUser1, kTextSize);
}

int ENTCAMERASTATION::Init() {
  boundingBox = BoxSetHalfSize(1);
  return Super::Init();
}

int ENTCAMERASTATION::Start() {
  Super::Start();
  // Replaces exactly 0; other values are kept as they were set.
  if (transTime == 0) transTime = 1;
  return Recalc();
}

int ENTCAMERASTATION::Recalc() {
  // Comes first because everything below is built from pos.
  SnapToTerrain();
  // Applied from left to right: pitch, then yaw, then the move to pos. With the translation
  // earlier, the rotations would swing the station around the origin.
  worldMatrix = modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(pos);
  targetPoint = pos + modelMatrix.Forward() * targetDist;
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 0;
}

void ENTCAMERASTATION::SetYaw(float angle) {
  yaw = angle;
  Recalc();
}

void ENTCAMERASTATION::SetPitch(float angle) {
  pitch = angle;
  Recalc();
}

// With siblings A, B and C, the next of C is A and the previous of A is C. A station without
// siblings is linked to itself.
void ENTCAMERASTATION::LinkToSiblings() {
  ENTBASE* const first = Parent() ? Parent()->FirstChild() : this;
  nextLinks = {EntCast<ENTCAMERASTATION>(NextSibling() ? NextSibling() : first)};
  prevLinks = {EntCast<ENTCAMERASTATION>(PrevSibling() ? PrevSibling() : GetLastSibling())};
}

ENTCAMERASTATION* ENTCAMERASTATION::FindStation(std::string_view name) {
  return EntFind<ENTCAMERASTATION>(GetRoot(), name);
}

EntRange<ENTCAMERASTATION> ENTCAMERASTATION::Ring() const {
  return {Parent() ? Parent()->FirstChild() : nullptr, EntCursor::List::kSiblings};
}

std::array<VECTOR3, 4> ENTCAMERASTATION::CurveTo(const ENTCAMERASTATION& next) const {
  // A missing neighbour is replaced by the end point next to it, so there are always four points.
  // In a ring of A, B and C, the curve from A to B uses C, A, B, C.
  return {prevLinks[0] ? prevLinks[0]->pos : pos, pos, next.pos, next.nextLinks[0] ? next.nextLinks[0]->pos : next.pos};
}

int ENTCAMERASTATION::CalculateTransTime() {
  // Turns away zero and negative speeds before the division and leaves transTime untouched.
  // Otherwise a length of 50 at speed 5 gives a transTime of 10.
  if (speed < std::numeric_limits<float>::min()) return -1;
  transTime = CurveLength(CurveTo(nextLinks[0] ? *nextLinks[0] : *this)) / speed;
  SlBeep(kBeepHertz, kBeepMilliseconds);
  SetFlags(EF_MODIFIED);
  return 0;
}

void ENTCAMERASTATION::DrawGizmo(const ENTCAMERASTATION& station, uint32_t color) {
  DevDrawDirectionColored(station.pos, station.modelMatrix.Forward(), color);
}

void ENTCAMERASTATION::DrawCurve(const ENTCAMERASTATION& station, int link) {
  if (!station.nextLinks[link]) return;
  const auto [p0, p1, p2, p3] = station.CurveTo(*station.nextLinks[link]);
  // The points are already world positions, so a matrix left over from an earlier draw would
  // displace the curve.
  D3dSetWorld(Mat4Identity());
  DevDrawCurve(p0, p1, p2, p3, kCurveSegments, kCurveHeight, kCurveColor);
}
