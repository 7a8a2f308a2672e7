/*
 * Decodes the input into a small terrain, then runs the height, normal, ray and segment queries on
 * it.
 */
#include "engine/platform/log.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/terrain/terrain_query.h"

// Two points, and then the elevation file of a grid of 3 x 2 cells.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SlLogSetMask(0);
  static const std::unique_ptr<TERRAINCORE> core = TerCreate(3, 2);
  ByteReader reader({data, size});
  // Braces fix the order of the reads from left to right, so the points are the first six floats,
  // x to z.
  const VECTOR3 from = {reader.F32(), reader.F32(), reader.F32()}, to = {reader.F32(), reader.F32(), reader.F32()};
  if (!TerDecodeElevation(*core, reader.Take(reader.Remaining()))) return 0;
  // The core is kept between runs, so patches must not keep earlier heights.
  TerInvalidatePatches(*core);

  VECTOR3 answer;
  TerHeightAt(*core, from.x, from.z);
  TerNormalAt(*core, to.x, to.z, answer);
  TerCastRay(*core, from, to, answer);
  TerCastSegment(*core, from, to, answer);
  return 0;
}
