/*
 * Gives three classes of camera station their properties, their links and, for two of them, a view
 * and a development drawing. Links come either from the order of the siblings or from names, and
 * are filled in by Recalc in the first class and by Start in the other two. Commands on the first
 * class just set spring targets; its GetView then steps those springs and builds the view from
 * them. Each GetView here ends in ShareWithPicking, so picking follows the camera that was asked
 * last.
 */
#include "engine/scene/cameras/camera_waypoint.h"

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/frame_clock.h"
#include "engine/scene/cameras/pick_view.h"

namespace {

constexpr float kEyeHeight = 2;
constexpr float kLookAhead = 10;
constexpr float kSmoothTime = 0.25f;
constexpr float kLean = 1.2f;
constexpr float kPan = 1.0471975f;
constexpr uint32_t kOtherGizmoColor = 0x4F107F10;

struct LeanCommand {
  const char* name = "";
  VECTOR3 offset;
};
// Each offset is a whole target, not a step: LeanLeft followed by Crouch ends at {0, -1.2, 0},
// with no lean left over.
constexpr LeanCommand kLeanCommands[] = {
    {"ResetOffset", {}}, {"LeanLeft", {-kLean, 0, 0}}, {"LeanRight", {kLean, 0, 0}}, {"Crouch", {0, -kLean, 0}}};

struct PanCommand {
  const char* name = "";
  float angle = 0;
};
// A pan to the left is positive because the rotation is applied after the view matrix: it turns
// the scene to the right in front of the camera.
constexpr PanCommand kPanCommands[] = {{"PanCenter", 0}, {"PanLeft", kPan}, {"PanRight", -kPan}};

}  // namespace

void ENTCAMERAWAYPOINT2::RegisterProperties(PropertyList<ENTCAMERAWAYPOINT2>& props) {
  AddName(props);
  AddPosition(props);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, kEyeHeight);
  AddTarget(props);
  AddRate(props);
  props.Caption("Links:");
  props.Bool("autoLink", &Self::autoLink, true);
  for (int i = 0; i < kLinkCount; ++i) props.String(Format("nextName.%i", i), PROP_FIELD(nextNames[i]), kTextSize);
  for (int i = 0; i < kLinkCount; ++i) props.String(Format("prevName.%i", i), PROP_FIELD(prevNames[i]), kTextSize);
  AddUserData(props);
  AddStartCommand(props);
  for (const LeanCommand& lean : kLeanCommands)
    props.Command(lean.name, [offset = lean.offset](Self& self) { self.eyeOffset.target = offset; });
  for (const PanCommand& turn : kPanCommands)
    props.Command(turn.name, [angle = turn.angle](Self& self) { self.pan.SetTarget(angle); });
}

int ENTCAMERAWAYPOINT2::Init() {
  agl = true;
  aglOffset = kEyeHeight;
  // Replaces the base's 40, so the point looked at starts out 10 units away.
  targetDist = kLookAhead;
  eyeOffset.SetSmoothTime(kSmoothTime);
  pan.SetSmoothTime(kSmoothTime);
  return Super::Init();
}

int ENTCAMERAWAYPOINT2::Recalc() {
  // With autoLink on, the names in the property list have no effect on nextLinks and prevLinks.
  autoLink ? LinkToSiblings() : LinkByNames();
  return Super::Recalc();
}

void ENTCAMERAWAYPOINT2::LinkByNames() {
  for (int i = 0; i < kLinkCount; ++i) {
    nextLinks[i] = FindStation(nextNames[i]);
    prevLinks[i] = FindStation(prevNames[i]);
  }
}

ENTCAMERAWAYPOINT2* ENTCAMERAWAYPOINT2::NextLink(int index) const {
  // The index is tested before the array is read; with four links, index 4 gives null.
  return IsIndexOf(index, nextLinks) ? EntCast<Self>(nextLinks[index].Get()) : nullptr;
}

ENTCAMERAWAYPOINT2* ENTCAMERAWAYPOINT2::PrevLink(int index) const {
  return IsIndexOf(index, prevLinks) ? EntCast<Self>(prevLinks[index].Get()) : nullptr;
}

std::optional<ENTVIEWINFO> ENTCAMERAWAYPOINT2::GetView() {
  // The springs move here and not in an Update, so a lean makes progress only while this camera is
  // asked for its view.
  eyeOffset.Update(GameFrameTime);
  pan.Update(GameFrameTime);
  const VECTOR3 eye = Vec3TransformPoint(eyeOffset.current, modelMatrix);
  // Leaning moves the eye but not the target point, so the camera keeps looking at the same spot
  // from the side. The pan comes last, in view space, and turns the look away from that spot
  // without moving the eye.
  const MAT4 view = Mat4LookAtLH(eye, TargetPoint()) * Mat4RotationY(pan.Get());
  return ShareWithPicking({.fov = fov, .view = view, .eye = eye});
}

int ENTCAMERAWAYPOINT2::DrawDev() {
  if (!TestClassFlags(ECF_DRAWDEV)) return kVisitChildren;
  // Without a parent the ring is empty, and only this station's own gizmo is drawn below.
  for (const ENTCAMERASTATION& station : Ring()) {
    DrawCurve(station, 0);
    DrawCurve(station, 1);
    if (&station != this) station.DrawLabel(station.GetName());
  }
  DrawGizmo(*this, kGizmoColor);
  return Super::DrawDev();
}

void ENTCAMERAWAYPOINT::RegisterProperties(PropertyList<ENTCAMERAWAYPOINT>& props) {
  AddName(props);
  AddPosition(props);
  AddTarget(props);
  props.Float("targetDist", &Self::targetDist, 20);
  AddRate(props);
  props.Caption("Links:");
  props.Bool("autoLink", &Self::autoLink, true);
  props.String("next", &Self::nextName, kTextSize);
  props.String("prev", &Self::prevName, kTextSize);
  for (int i = 0; i < kSideLinkCount; ++i)
    props.String(Format("linkName.%i", i), PROP_FIELD(sideLinkNames[i]), kTextSize);
  AddUserData(props);
}

int ENTCAMERAWAYPOINT::Start() {
  if (autoLink) {
    LinkToSiblings();
  } else {
    // The braces set the first link and reset the other three, so no earlier link survives a new
    // Start.
    nextLinks = {FindStation(nextName)};
    prevLinks = {FindStation(prevName)};
  }
  // Side links are looked up by name from the root, whatever autoLink says, and may be entities of
  // any class.
  for (int i = 0; i < kSideLinkCount; ++i) sideLinks[i] = EntFindName(GetRoot(), sideLinkNames[i]);
  return Super::Start();
}

std::optional<ENTVIEWINFO> ENTCAMERAWAYPOINT::GetView() {
  return ShareWithPicking({.fov = fov, .view = Mat4LookAtLH(pos, TargetPoint()), .eye = pos});
}

int ENTCAMERAWAYPOINT::DrawDev() {
  if (!TestClassFlags(ECF_DRAWDEV)) return kVisitChildren;
  for (const ENTCAMERASTATION& station : Ring()) DrawGizmo(station, &station == this ? kGizmoColor : kOtherGizmoColor);
  for (const ENTCAMERASTATION& station : Ring()) DrawCurve(station, 0);
  return Super::DrawDev();
}

void ENTCAMERAWPT2::RegisterProperties(PropertyList<ENTCAMERAWPT2>& props) {
  AddPosition(props);
  props.Float("fov", &Self::fov);
  props.Caption("Rate:");
  AddTransTimeCommand(props);
}

int ENTCAMERAWPT2::Start() {
  LinkToSiblings();
  return Super::Start();
}
