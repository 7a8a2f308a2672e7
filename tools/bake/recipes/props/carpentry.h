#pragma once

#include "tools/bake/kit/model.h"

// What the props are built of. Their textures are made in materials.cpp; a model that uses them lies in Models/Props.
// Props stand on their origin, reach a little below it for uneven ground, and have their front towards -Z.

namespace bake::props {

inline const Material kLog{"PropLog"};
inline const Material kEndGrain{"PropEndGrain"};
inline const Material kTimber{"PropTimber"};
inline const Material kBoards{"PropBoards"};
inline const Material kShingles{"PropShingles"};

// Round timber: the sides take kLog or kTimber, and the sawn ends kEndGrain.
struct Logs {
  void Add(VECTOR3 from, VECTOR3 to, float radius);

  Mesh sides;
  Mesh ends;
};

// A sawn beam with the grain along it.
Mesh Timber(VECTOR3 from, VECTOR3 to, float width, float height);

// Two slopes for kShingles, whose ridge runs along Z at the height 0 and whose eaves are `drop` lower.
Mesh GableRoof(float width, float length, float drop);

}  // namespace bake::props
