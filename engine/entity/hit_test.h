#pragma once

#include <span>

#include "engine/entity/ent_ref.h"
#include "engine/platform/math/vector.h"

// What a line of fire meets. Each query asks those entities of a subtree that take part in it
// (ENTBASE::GetHitQueries), and gives the start of `hits` that it filled:
//
//   std::array<ENTHITREC, 10> room;
//   for (const ENTHITREC& hit : EntHitTestSegment(world, from, to, room)) ...

struct ENTHITREC {
  EntRef<ENTBASE> entity;
  float distance = 0;  // as the entity's test reports it; -1 from the shot query
  // Only the shot query fills the rest.
  VECTOR3 point;    // where the entity was touched; for a graded hit, its position
  float extra = 0;  // the radius of what was touched
  float value = 0;  // the grade of the hit; 1 where the entity gives none
};

// These three keep the nearest hits, nearest first.
std::span<ENTHITREC> EntHitTestRay(ENTBASE* root, VECTOR3 origin, VECTOR3 direction, std::span<ENTHITREC> hits);
// A segment counts as at least 0.1 long.
std::span<ENTHITREC> EntHitTestSegment(ENTBASE* root, VECTOR3 from, VECTOR3 to, std::span<ENTHITREC> hits);
std::span<ENTHITREC> EntHitTestSegmentTree(ENTBASE* root, VECTOR3 origin, VECTOR3 unitDirection, float length,
                                           std::span<ENTHITREC> hits);

// What the sphere of a cloud of pellets touches: the first hits, in the order of the tree.
std::span<ENTHITREC> EntHitTestShot(ENTBASE* root, VECTOR3 centre, float radius, std::span<ENTHITREC> hits);
// The same along the way that the sphere went in a frame, growing as it went: each entity once, with its deepest
// touch. In a frame a shot flies several times its radius, and would pass over a clay that lies between two places.
std::span<ENTHITREC> EntHitTestShotPath(ENTBASE* root, VECTOR3 from, float fromRadius, VECTOR3 to, float toRadius,
                                        std::span<ENTHITREC> hits);

// Inserts into the `count` sorted hits, behind those as near, and gives the new count. A full list drops its farthest.
size_t EntHitListInsert(std::span<ENTHITREC> hits, size_t count, const ENTHITREC& hit);
