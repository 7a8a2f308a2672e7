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

// A curve whose outer points lie on the line through its ends is straight.
void DrawStraightFence(VECTOR3 from, VECTOR3 to, uint32_t color) {
  const VECTOR3 step = to - from;
  DevDrawCurve(from - step, from, to, to + step, kRibbonTeeth, kRibbonHeight, color);
}

}  // namespace

void ENTWPTPATH::RegisterProperties(PropertyList<ENTWPTPATH>& props) {
  AddName(props);
  props.Bool("alwaysDrawDev", &Self::alwaysDrawDev);
  props.Bool("snapToTerrain", &Self::snapToTerrain);
  for (int i = 0; i < kMaxWaypoints; ++i) props.String(Format("wpt%i", i), PROP_FIELD(names[i]), kMaxNameLength + 1);
  props.PackedColor("visColor", &Self::visColor);
}

int ENTWPTPATH::Start() {
  Super::Start();
  Recalc();
  return 1;
}

int ENTWPTPATH::Recalc() {
  waypointsFound = 0;
  for (int i = 0; i < kMaxWaypoints; ++i) {
    waypoints[i] = EntFindName(GetRoot(), names[i]);
    if (waypoints[i]) ++waypointsFound;
  }
  if (snapToTerrain && CachedTerrain()) SnapWaypoints();
  return 0;
}

void ENTWPTPATH::SnapWaypoints() const {
  for (int i = 0; i < waypointsFound; ++i) {
    if (!waypoints[i]) continue;
    const VECTOR3 at = waypoints[i]->CopyPos();
    waypoints[i]->SetPos({at.x, GroundHeight(at) + kSnapHeight, at.z});
  }
}

ENTBASE* ENTWPTPATH::GetWaypoint(int index) const {
  return IsIndexOf(index, waypoints) ? waypoints[index].Get() : nullptr;
}

ENTBASE* ENTWPTPATH::NextWaypoint(int& index) const {
  return IsIndexOf(index, waypoints) ? GetWaypoint(++index) : nullptr;
}

int ENTWPTPATH::Draw() {
  using enum DebugSwitches::PathDisplay;
  const auto display = gEngine.debug.pathDisplay;
  if (display == kAllPaths || (display == kMarkedPaths && alwaysDrawDev)) DrawDev();
  return kVisitChildren;
}

int ENTWPTPATH::DrawDev() {
  // A path that names a path, perhaps itself, would never finish drawing.
  for (int i = 0; i < waypointsFound; ++i)
    if (waypoints[i] && !EntCast<ENTWPTPATH>(waypoints[i].Get())) waypoints[i]->DrawDev();
  DrawRibbon();
  return kVisitChildren;
}

void ENTWPTPATH::DrawRibbon() const {
  D3dSetWorld(Mat4Identity());
  for (int i = 0; i < waypointsFound; ++i) {
    const ENTBASE* const from = GetWaypoint(i);
    const ENTBASE* const to = GetWaypoint(i + 1);
    if (from && to) DrawStraightFence(from->CopyPos(), to->CopyPos(), visColor);
  }
}
