#pragma once

#include <cstdint>

#include "engine/entity/ent_ref.h"
#include "engine/platform/math/geometry.h"

// The records of the questions that entities are asked.

// What a camera sees.
struct ENTVIEWINFO {
  float fov = 0;  // vertical, radians
  MAT4 view = Mat4Identity();
  VECTOR3 eye;
  bool perspective = true;
  float orthoWidth = 0;
  float orthoHeight = 0;
};

struct ENTPICKQUERY {
  VECTOR3 origin;
  VECTOR3 direction;
  EntRef<ENTBASE> hit;   // the nearest so far
  float distance = 1e9;  // its distance; nothing farther is taken
};

enum class CollisionKind {
  kSegment = 0,         // from .. to
  kTerrainRay = 3,      // from, along direction; only the terrain answers this and the next
  kTerrainSegment = 4,  // from .. to
  kBox = 8,
};

struct ENTCOLLISIONQUERY {
  EntRef<ENTBASE> ignore;
  VECTOR3 from;
  VECTOR3 to;
  VECTOR3 direction;
  CollisionKind kind = CollisionKind::kSegment;
  BOX3 box;
  EntRef<ENTBASE> result;
  VECTOR3 hitPoint;  // written by the classes that know one
};

// The part of an entity that a cloud of pellets touched.
struct ShotHit {
  VECTOR3 point;
  float radius = 0;
};

// The tree's hit queries that ask an entity, and the test that each uses. See ENTBASE::GetHitQueries.
constexpr uint32_t kHitByRay = 1;           // RayHitTest
constexpr uint32_t kHitBySegment = 2;       // RayHitTestMax
constexpr uint32_t kHitByShot = 4;          // ShotHitTest
constexpr uint32_t kHitByShotDistance = 8;  // ShotHitDistance, in place of ShotHitTest
constexpr uint32_t kHitByAll = kHitByRay | kHitBySegment | kHitByShot;
