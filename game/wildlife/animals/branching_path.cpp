/*
 * Chooses the way on at a branch waypoint, and draws the links between the path's waypoints as a
 * development aid.
 */
#include "game/wildlife/animals/branching_path.h"

#include "engine/entity/entity.h"
#include "engine/scene/paths/waypoint.h"

void ENTBRANCHINGWPTPATH::RegisterProperties(PropertyList<ENTBRANCHINGWPTPATH>& props) {
  props.Inherit<ENTWAYPOINTLIST>();
}

// The chosen link is matched to this path by name, and the last waypoint of that name gives the
// index. A link that leads out of the path is still returned, with the index unchanged.
ENTBASE* ENTBRANCHINGWPTPATH::ChooseNext(int& index) const {
  const auto* const branch = EntCast<ENTWAYPOINTBRANCH>(GetWaypoint(index));
  ENTBASE* const chosen = branch ? branch->ChooseLink() : nullptr;
  for (int i = 0; chosen && i < GetNumWaypoints(); ++i)
    if (GetWaypoint(i) && GetWaypoint(i)->HasName(chosen->GetName())) index = i;
  return chosen;
}

// Compares the entities themselves, not their names as ChooseNext does; null is never held.
bool ENTBRANCHINGWPTPATH::Holds(const ENTBASE* entity) const {
  for (int i = 0; entity && i < GetNumWaypoints(); ++i)
    if (GetWaypoint(i) == entity) return true;
  return false;
}

int ENTBRANCHINGWPTPATH::Draw() { return alwaysDrawDev ? DrawDev() : kVisitChildren; }

int ENTBRANCHINGWPTPATH::DrawDev() {
  DrawWaypoints();
  for (int i = 0; i < GetNumWaypoints(); ++i) {
    const auto* const branch = EntCast<ENTWAYPOINTBRANCH>(GetWaypoint(i));
    for (int link = 0; branch && link < ENTWAYPOINTBRANCH::kLinkCount; ++link)
      if (Holds(branch->GetLink(link))) DrawRibbon(*branch, *branch->GetLink(link));
  }
  return kVisitChildren;
}
