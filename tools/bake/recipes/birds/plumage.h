#pragma once

#include "tools/bake/kit/model/mesh.h"
#include "tools/bake/kit/paint.h"

// A bird's one texture. Most ramps run from the front of their part to its end.

namespace bake {

enum class Patch { kBody, kNeck, kHead, kFoldedWing, kWingTop, kWingUnderside, kTail, kBill, kLeg, kEye };
UvRect UvOf(Patch patch);

struct Plumage {
  Ramp belly, flank, back;
  float spots = 0;  // how dark the tips of the body's feathers are, up to 1
  Ramp neck;        // from the breast up
  Color head, cheek;
  float cheekReach = 0;  // from the throat (0) to the crown (1)
  float cheekAt = 0.4f;  // from the nape (0) to the bill (1)
  Color coverts, flightFeathers, wingLining;
  Color speculum = kClear;  // the bar on a duck's wing
  Ramp tail;
  float tailBars = 0;
  Color bill, legs;
};

Canvas PaintPlumage(const Plumage& plumage, int size);

}  // namespace bake
