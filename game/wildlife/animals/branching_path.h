#pragma once

#include "engine/scene/paths/waypoint_path.h"

// A set of branch waypoints. They have no order: at each, its own links say where the way goes on.
class ENTBRANCHINGWPTPATH : public ENTWAYPOINTLIST {
  ENT_CLASS(ENTBRANCHINGWPTPATH, ENTWAYPOINTLIST, "BranchingPath");

 public:
  int Draw() override;
  int DrawDev() override;

  // One of the links of the waypoint at the index, or null. Where it is in this path, the index moves to it.
  ENTBASE* ChooseNext(int& index) const;

 private:
  static void RegisterProperties(PropertyList<ENTBRANCHINGWPTPATH>& props);
  bool Holds(const ENTBASE* entity) const;
};
