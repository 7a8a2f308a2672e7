#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"

// What the paths share: up to twenty waypoints, found by name. They may be of any class that has a position.
class ENTWAYPOINTLIST : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTWAYPOINTLIST, ENTTYPICAL);

 public:
  static constexpr int kMaxWaypoints = 20;

  int Start() override;
  // Looks the waypoints up again.
  int Recalc() override;

  // Null for an empty slot and for one that there is not.
  ENTBASE* GetWaypoint(int index) const;
  // How many of the names were found.
  int GetNumWaypoints() const { return waypointsFound; }

 protected:
  static void RegisterProperties(PropertyList<ENTWAYPOINTLIST>& props);
  void DrawWaypoints() const;
  void DrawRibbon(const ENTBASE& from, const ENTBASE& to) const;

  bool alwaysDrawDev = false;

 private:
  void SnapWaypoints() const;

  bool snapToTerrain = false;
  uint32_t visColor = 0xFFFFFFFF;
  std::array<std::string, kMaxWaypoints> names;
  std::array<EntRef<ENTBASE>, kMaxWaypoints> waypoints;
  int waypointsFound = 0;
};

// A route for animals and birds: waypoints in order, from the first slot on and without gaps. Whether it shows its
// ribbon is up to gEngine.debug.pathDisplay.
class ENTWPTPATH : public ENTWAYPOINTLIST {
  ENT_CLASS(ENTWPTPATH, ENTWAYPOINTLIST, "WptPath");

 public:
  int Draw() override;
  int DrawDev() override;

  // Steps the index on and gives the waypoint there. An index that is no slot stays as it is.
  ENTBASE* NextWaypoint(int& index) const;

 private:
  static void RegisterProperties(PropertyList<ENTWPTPATH>& props);
};
