/*
 * Answers height, normal and ray queries on a grid of height posts, where each cell is split into
 * two triangles. Point queries find the triangle under a position and evaluate its plane. Casts
 * walk from cell to cell under the ray and intersect both planes of each. The public functions
 * turn world units into grid units on the way in and back on the way out, and nothing is kept
 * between calls.
 */
#include "engine/world/terrain/terrain_query.h"

#include <algorithm>
#include <optional>

#include "engine/platform/convert.h"
#include "engine/world/terrain/terrain_core.h"

// All but the public functions work in grid units.

namespace {

// So that rounding lets no ray slip between two triangles.
constexpr float kEdgeSlack = 1e-4f;

struct Cell {
  int col = 0;
  int row = 0;

  // The diagonals alternate like the colours of a chessboard: even cells are split from corner (0,
  // 0) to (1, 1), odd ones from (1, 0) to (0, 1).
  bool IsEven() const { return (col + row) % 2 == 0; }
  VECTOR3 Corner() const { return {static_cast<float>(col), 0, static_cast<float>(row)}; }
  // Above 0 in the cell's first triangle and below 0 in its second, for a point that counts from the corner.
  float SideOfDiagonal(VECTOR3 p) const { return IsEven() ? p.z - p.x : 1 - (p.x + p.z); }
};

// The plane of a triangle, for points that count from its cell's corner.
struct Plane {
  float base = 0;
  float slopeX = 0;
  float slopeZ = 0;

  float HeightAt(VECTOR3 p) const { return base + slopeX * p.x + slopeZ * p.z; }
};

// Flat at 0 outside the grid.
std::array<Plane, 2> TerCellPlanes(const TERRAINCORE& core, Cell cell) {
  // Only the far sides are tested, so callers must not pass a negative column or row.
  if (cell.col >= core.cellsX || cell.row >= core.cellsZ) return {};
  const float h00 = core.Post(cell.col, cell.row), h10 = core.Post(cell.col + 1, cell.row);
  const float h01 = core.Post(cell.col, cell.row + 1), h11 = core.Post(cell.col + 1, cell.row + 1);
  if (cell.IsEven()) return {{{h00, h11 - h01, h01 - h00}, {h00, h10 - h00, h11 - h10}}};
  // The odd cell's second triangle does not touch corner (0, 0), so its base is extended to there.
  // With h10 = 2, h01 = 3 and h11 = 4, the base is 1 and the slopes are 1 and 2, which gives 4
  // again at (1, 1).
  return {{{h00, h10 - h00, h01 - h00}, {h10 + h01 - h11, h11 - h01, h11 - h10}}};
}

struct GroundSpot {
  Plane plane;
  VECTOR3 inCell;
};

std::optional<GroundSpot> TerPickTriangle(const TERRAINCORE& core, float worldX, float worldZ) {
  const VECTOR3 p = VECTOR3{worldX, 0, worldZ} * core.invScale;
  // Written as a negation so that NaN is turned away too, before the casts to int.
  if (!(p.x >= 0 && p.z >= 0 && p.x < core.cellsX + 2 && p.z < core.cellsZ + 2)) return {};
  const Cell cell = {static_cast<int>(p.x), static_cast<int>(p.z)};
  const VECTOR3 inCell = p - cell.Corner();
  const float side = cell.SideOfDiagonal(inCell);
  const bool first = cell.IsEven() ? side >= 0 : side > 0;
  return GroundSpot{TerCellPlanes(core, cell)[first ? 0 : 1], inCell};
}

struct Ray {
  VECTOR3 origin;
  VECTOR3 direction;
};

bool TerRayMayHitBox(const Ray& ray, VECTOR3 low, VECTOR3 high) {
  for (int axis = 0; axis < 3; ++axis) {
    if (ray.origin[axis] > high[axis] && ray.direction[axis] >= 0) return false;
    if (ray.origin[axis] < low[axis] && ray.direction[axis] <= 0) return false;
  }
  return true;
}

// Whether the ray can reach the grid's bounds.
bool TerClipRayToBox(const TERRAINCORE& core, Ray ray) {
  const VECTOR3 low = {0, core.minHeight, 0};
  const VECTOR3 high = {static_cast<float>(core.cellsX), core.maxHeight, static_cast<float>(core.cellsZ)};
  for (const int axis : {1, 0, 2}) {
    if (!TerRayMayHitBox(ray, low, high)) return false;
    const float from = ray.origin[axis];
    if (from >= low[axis] && from <= high[axis]) continue;
    const float to = from < low[axis] ? low[axis] : high[axis];
    // After the test above, a ray outside the box on this axis is heading for it, so the divisor
    // is not 0. The move may overshoot on another axis, which the next test finds: falling 1 for
    // each 1 of x, from height 5 at x = 0 to a maxHeight of 1, ends at x = 4, past a grid three
    // cells wide.
    ray.origin += ray.direction * ((to - from) / ray.direction[axis]);
    ray.origin[axis] = to;  // exactly, or a flat grid would be missed
  }
  return TerRayMayHitBox(ray, low, high);
}

// The hit is in world units.
bool TerRayCell(const TERRAINCORE& core, Cell cell, const Ray& ray, VECTOR3& hit) {
  const auto within = [](float value) { return value >= -kEdgeSlack && value <= 1 + kEdgeSlack; };
  const VECTOR3 origin = ray.origin - cell.Corner();
  const std::array<Plane, 2> planes = TerCellPlanes(core, cell);
  for (int triangle = 0; triangle < 2; ++triangle) {
    const Plane& plane = planes[triangle];
    const float descent = plane.slopeX * ray.direction.x + plane.slopeZ * ray.direction.z - ray.direction.y;
    // The descent is how fast the ray nears the plane from above. At 0 or less it runs along the
    // ground or comes from below.
    if (descent <= 0) continue;
    const VECTOR3 p = origin + ray.direction * ((origin.y - plane.HeightAt(origin)) / descent);
    const float side = triangle == 0 ? cell.SideOfDiagonal(p) : -cell.SideOfDiagonal(p);
    if (!(within(p.x) && within(p.z) && side >= -kEdgeSlack)) continue;
    hit = (p + cell.Corner()) * core.scale;
    return true;
  }
  return false;
}

// Tests the cells under the ray, a line at a time along the axis that it mostly follows, up to the line of `end`.
int WalkCells(const TERRAINCORE& core, const Ray& ray, std::optional<VECTOR3> end, VECTOR3& hit) {
  const Cell start = {ToInt(ray.origin.x), ToInt(ray.origin.z)};
  if (start.row < 0 || start.row > core.cellsZ) return kCastOutsideRows;
  if (start.col < 0 || start.col > core.cellsX) return kCastOutsideColumns;
  if (TerRayCell(core, start, ray, hit)) return kCastHit;

  const bool alongX = std::abs(ray.direction.x) > std::abs(ray.direction.z);
  const int major = alongX ? 0 : 2, minor = 2 - major;
  if (ray.direction[major] == 0) return kCastMiss;
  const int lastLine = alongX ? core.cellsX : core.cellsZ, lastLane = alongX ? core.cellsZ : core.cellsX;
  const int step = ray.direction[major] > 0 ? 1 : -1, laneStep = ray.direction[minor] > 0 ? 1 : -1;
  // The loop visits no line -1, so a ray without an end goes on until it leaves the grid.
  const int endLine = end ? ToInt((*end)[major]) : -1;
  const float slope = ray.direction[minor] / ray.direction[major];
  const auto hits = [&](int line, int lane) {
    return lane >= 0 && lane <= lastLane && TerRayCell(core, alongX ? Cell{line, lane} : Cell{lane, line}, ray, hit);
  };

  int lane = ToInt(ray.origin[minor]);
  for (int line = ToInt(ray.origin[major]); line >= 0 && line <= lastLine; line += step) {
    const int exitLane = ToInt(ray.origin[minor] + slope * (line + (step > 0) - ray.origin[major]));
    if (exitLane < 0 || exitLane > lastLane) break;
    // The slope is at most 1 either way, so the ray crosses no more than one lane border within a
    // line, and two cells are enough. The lane it comes from is tested first, because it is
    // nearer.
    if ((exitLane != lane && hits(line, exitLane - laneStep)) || hits(line, exitLane)) return kCastHit;
    if (line == endLine) break;
    lane = exitLane;
  }
  return kCastMiss;
}

}  // namespace

float TerHeightAt(const TERRAINCORE& core, float x, float z) {
  const std::optional<GroundSpot> spot = TerPickTriangle(core, x, z);
  return spot ? spot->plane.HeightAt(spot->inCell) * core.scale : 0;
}

float TerSurfaceHeightAt(const TERRAINCORE& core, float x, float z) {
  return std::max(TerHeightAt(core, x, z), core.waterLevel);
}

// Leaves the query's normal and flags as they were. Water exactly as high as the ground counts as
// ground.
void TerQueryHeight(const TERRAINCORE& core, float x, float z, TERRAINQUERY& query) {
  query.x = x;
  query.height = TerHeightAt(core, x, z);
  query.z = z;
  query.waterLevel = core.waterLevel;
  query.surface = core.waterLevel > query.height ? TERRAINQUERY::kWater : TERRAINQUERY::kGround;
}

void TerNormalAt(const TERRAINCORE& core, float x, float z, VECTOR3& normal) {
  // The scale is the same on all axes, so the normal of the plane in grid units also holds in the
  // world.
  if (const std::optional<GroundSpot> spot = TerPickTriangle(core, x, z))
    normal = Vec3Normalize({-spot->plane.slopeX, 1, -spot->plane.slopeZ});
}

int TerCastRay(const TERRAINCORE& core, VECTOR3 origin, VECTOR3 direction, VECTOR3& hit) {
  const Ray ray = {origin * core.invScale, direction};
  // The clipped copy only decides whether the ray is worth following. The walk gets the unclipped
  // origin, so a start beside the grid is still reported as such.
  return TerClipRayToBox(core, ray) ? WalkCells(core, ray, {}, hit) : kCastMiss;
}

int TerCastSegment(const TERRAINCORE& core, VECTOR3 start, VECTOR3 end, VECTOR3& hit) {
  return WalkCells(core, {start * core.invScale, Vec3Normalize(end - start)}, end * core.invScale, hit);
}
