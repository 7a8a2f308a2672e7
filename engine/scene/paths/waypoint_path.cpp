/*
 * Resolves lists of names to waypoints, optionally sets those on the ground, and lets a traveler
 * step through them by index. Recalc does the lookup and has to run before the other methods find
 * anything; Start calls it. Drawing and snapping go by the count of names found, so they rely on
 * the slots being filled from the first on.
 */
#include "engine/scene/paths/waypoint_path.h"

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"

namespace {

constexpr float kSnapHeight = 1;
constexpr int kRibbonTeeth = 10;
constexpr float kRibbonHeight = 2;

}  // namespace

void ENTWAYPOINTLIST::RegisterProperties(PropertyList<ENTWAYPOINTLIST>& props) {
  AddName(props);
  props.Bool("alwaysDrawDev", &Self::alwaysDrawDev);
  props.Bool("snapToTerrain", &Self::snapToTerrain);
  for (int i = 0; i < kMaxWaypoints; ++i) props.String(Format("wpt%i", i), PROP_FIELD(names[i]), kMaxNameLength + 1);
  props.PackedColor("visColor", &Self::visColor);
}

int ENTWAYPOINTLIST::Start() {
  Super::Start();
  Recalc();
  return 1;
}

int ENTWAYPOINTLIST::Recalc() {
  // Counts afresh, since each call looks up all the slots again.
  waypointsFound = 0;
  for (int i = 0; i < kMaxWaypoints; ++i) {
    waypoints[i] = EntFindName(GetRoot(), names[i]);
    if (waypoints[i]) ++waypointsFound;
  }
  if (snapToTerrain && CachedTerrain()) SnapWaypoints();
  return 0;
}

void ENTWAYPOINTLIST::SnapWaypoints() const {
  for (int i = 0; i < waypointsFound; ++i) {
    if (!waypoints[i]) continue;
    const VECTOR3 at = waypoints[i]->CopyPos();
    // Moves the waypoint entity itself, so other paths that name it see the new height too. The
    // height is set from the ground and not added to the old one, so repeated calls do not raise
    // it further.
    waypoints[i]->SetPos({at.x, GroundHeight(at) + kSnapHeight, at.z});
  }
}

ENTBASE* ENTWAYPOINTLIST::GetWaypoint(int index) const {
  return IsIndexOf(index, waypoints) ? waypoints[index].Get() : nullptr;
}

void ENTWAYPOINTLIST::DrawWaypoints() const {
  // A path that names a path, perhaps itself, would never finish drawing.
  for (int i = 0; i < waypointsFound; ++i)
    if (waypoints[i] && !EntCast<ENTWAYPOINTLIST>(waypoints[i].Get())) waypoints[i]->DrawDev();
}

void ENTWAYPOINTLIST::DrawRibbon(const ENTBASE& from, const ENTBASE& to) const {
  // A curve whose outer points lie on the line through its ends is straight.
  const VECTOR3 start = from.CopyPos(), end = to.CopyPos(), step = end - start;
  D3dSetWorld(Mat4Identity());
  // The outer points are one step beyond each end: for ends at 0 and 10 the curve gets -10, 0, 10
  // and 20.
  DevDrawCurve(start - step, start, end, end + step, kRibbonTeeth, kRibbonHeight, visColor);
}

void ENTWPTPATH::RegisterProperties(PropertyList<ENTWPTPATH>& props) { props.Inherit<ENTWAYPOINTLIST>(); }

ENTBASE* ENTWPTPATH::NextWaypoint(int& index) const {
  // The step comes before the lookup, so index 0 gives the second waypoint. From 19 the index
  // becomes 20 and the result is null; further calls then leave it at 20.
  return index >= 0 && index < kMaxWaypoints ? GetWaypoint(++index) : nullptr;
}

int ENTWPTPATH::Draw() {
  using enum DebugSwitches::PathDisplay;
  const auto display = gEngine.debug.pathDisplay;
  if (display == kAllPaths || (display == kMarkedPaths && alwaysDrawDev)) DrawDev();
  return kVisitChildren;
}

int ENTWPTPATH::DrawDev() {
  DrawWaypoints();
  // The last round asks for the slot after the last waypoint. GetWaypoint gives null there, even
  // for index 20 of a full path, so no ribbon is drawn.
  for (int i = 0; i < GetNumWaypoints(); ++i)
    if (GetWaypoint(i) && GetWaypoint(i + 1)) DrawRibbon(*GetWaypoint(i), *GetWaypoint(i + 1));
  return kVisitChildren;
}
