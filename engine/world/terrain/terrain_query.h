#pragma once

#include <cstdint>

#include "engine/platform/math/vector.h"

// Heights, normals and hits on a terrain's grid, in world units. Post (0, 0) is at the origin.

struct TERRAINCORE;

struct TERRAINQUERY {
  static constexpr uint8_t kWantHeight = 1;  // all but the normal
  static constexpr uint8_t kWantNormal = 2;
  static constexpr int kGround = 1;
  static constexpr int kWater = 2;

  float x = 0;
  float height = 0;
  float z = 0;
  float waterLevel = 0;
  int surface = 0;
  VECTOR3 normal;
  uint8_t flags = 0;
};

// The results of a cast. One that starts beside the grid is not followed.
constexpr int kCastHit = 1;
constexpr int kCastMiss = 0;
constexpr int kCastOutsideRows = -1;
constexpr int kCastOutsideColumns = -2;

float TerHeightAt(const TERRAINCORE& core, float x, float z);
float TerSurfaceHeightAt(const TERRAINCORE& core, float x, float z);
void TerQueryHeight(const TERRAINCORE& core, float x, float z, TERRAINQUERY& query);
// Writes nothing outside the grid.
void TerNormalAt(const TERRAINCORE& core, float x, float z, VECTOR3& normal);

// The ground is hit only from above. Within the first cell the hit may lie behind the start, and within a segment's
// last cell beyond its end.
int TerCastRay(const TERRAINCORE& core, VECTOR3 origin, VECTOR3 direction, VECTOR3& hit);
int TerCastSegment(const TERRAINCORE& core, VECTOR3 start, VECTOR3 end, VECTOR3& hit);
