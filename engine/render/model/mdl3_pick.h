#pragma once

#include <array>

#include "engine/render/model/mdl3.h"

// Where a segment first meets the front of a model's triangles. Only nodes with COLLISION count, drawn or not.

struct MDL3EXPICK {
  // The caller's, in world space.
  VECTOR3 start, end;
  MAT4 world = Mat4Identity();  // the model's
  float nearest = 99999.9f;     // only hits nearer to the start count; it becomes the distance of the hit

  // The result.
  int hitCount = 0;  // how many nodes, in the order of the tree, brought a nearer hit
  VECTOR3 direction;
  VECTOR3 worldHit;
  VECTOR3 localHit;  // in the node's space
  const MDL3NODE* node = nullptr;
  std::array<MDL3VERTEX, 3> triangle;
  float u = 0, v = 0;  // the texture coordinates there: never negative, but they may exceed 1
};

// Tests a subtree whose parent is at pick.world, and gives pick.hitCount.
int Mdl3PickUv(const MDL3& model, const MDL3NODE& node, MDL3EXPICK& pick);

// Gives the hit count. On a miss, 0, `hit` is left as it was.
int Mdl3Pick(const MDL3& model, const MDL3NODE& node, VECTOR3 start, VECTOR3 end, VECTOR3& hit, const MAT4& world);
