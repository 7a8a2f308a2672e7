#pragma once

#include <string>

#include "tools/bake/kit/paint/color.h"

namespace bake::plants {

// The colours of one set of plants, each from its shade to its sunlit tips.
struct Season {
  std::string name;  // ends the names of its files
  Ramp needles;
  Ramp oakLeaves;
  Ramp birchLeaves;
  Ramp undergrowth;
  Ramp grass;
  float leafiness = 1;  // the share of their leaves that broadleaf plants still have
  float snow = 0;       // the share of the needles under snow
};

}  // namespace bake::plants
