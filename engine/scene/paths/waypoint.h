#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"

// A named point for paths to run through.
class ENTWAYPOINTGENERIC : public ENTTYPICAL {
  ENT_CLASS(ENTWAYPOINTGENERIC, ENTTYPICAL, "WaypointGeneric");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int DrawDev() override;

 protected:
  static void RegisterProperties(PropertyList<ENTWAYPOINTGENERIC>& props);
};

// A waypoint from which the way goes on to one of up to four others. They may be of any class that has a position.
class ENTWAYPOINTBRANCH : public ENTWAYPOINTGENERIC {
  ENT_CLASS(ENTWAYPOINTBRANCH, ENTWAYPOINTGENERIC, "WaypointBranch");

 public:
  static constexpr int kLinkCount = 4;

  int Start() override;

  // Null for an empty link and for an index that there is not.
  ENTBASE* GetLink(int index) const;
  // A random link, or null. Links are to be given from the first on, without gaps.
  ENTBASE* ChooseLink() const;

 private:
  struct Link {
    std::string name;
    int weight = -1;  // only those above 0 take part
    EntRef<ENTBASE> entity;
  };

  static void RegisterProperties(PropertyList<ENTWAYPOINTBRANCH>& props);
  ENTBASE* ChooseByWeight() const;

  std::array<Link, kLinkCount> links;
  int linksFound = 0;
  bool isWeighted = false;
};
