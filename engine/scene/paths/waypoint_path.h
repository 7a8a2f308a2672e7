#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"

// A route for animals and birds: waypoints by name, in order, from the first slot on and without gaps. They may be of
// any class that has a position. Whether it shows its ribbon is up to gEngine.debug.pathDisplay.
class ENTWPTPATH : public ENTTYPICAL {
  ENT_CLASS(ENTWPTPATH, ENTTYPICAL, "WptPath");

 public:
  static constexpr int kMaxWaypoints = 20;

  int Start() override;
  // Looks the waypoints up again.
  int Recalc() override;
  int Draw() override;
  int DrawDev() override;

  // Null for an empty slot and for one that there is not.
  ENTBASE* GetWaypoint(int index) const;
  // How many of the names were found.
  int GetNumWaypoints() const { return waypointsFound; }
  // Steps the index on and gives the waypoint there. An index that is no slot stays as it is.
  ENTBASE* NextWaypoint(int& index) const;

 private:
  static void RegisterProperties(PropertyList<ENTWPTPATH>& props);
  void SnapWaypoints() const;
  void DrawRibbon() const;

  bool alwaysDrawDev = false;
  bool snapToTerrain = false;
  uint32_t visColor = 0xFFFFFFFF;
  std::array<std::string, kMaxWaypoints> names;
  std::array<EntRef<ENTBASE>, kMaxWaypoints> waypoints;
  int waypointsFound = 0;
};
