#pragma once

#include "engine/entity/game_event.h"

// What comes with KVT1_PROJECTILEHIT. Valid while the event is handled.
struct HitRecord {
  static HitRecord FromArgs(const GAMEEVENTARGS& args) {
    return {args.Entity(0), args.Entity(1), args.Vector(2), args.Vector(5), args.Float(8)};
  }
  GAMEEVENTARGS ToArgs() const {
    GAMEEVENTARGS args;
    return args.SetEntity(0, shooter)
        .SetEntity(1, target)
        .SetVector(2, point)
        .SetVector(5, direction)
        .SetFloat(8, value);
  }

  ENTBASE* shooter = nullptr;  // the arrow, bullet or shotgun shot
  ENTBASE* target = nullptr;
  VECTOR3 point;
  VECTOR3 direction;  // of travel; a unit vector
  float value = 0;    // only shotgun shots give one
};
