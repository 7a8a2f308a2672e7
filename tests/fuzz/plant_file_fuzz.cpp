/*
 * Loads the input as a plant file, rebuilds the tiles with a one-triangle mesh and checks the
 * plant count.
 */
#include "engine/world/vegetation/foliage.h"
#include "tests/fuzz/vegetation_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static VegetationWorld world;
  ENTFOLIAGE2& foliage = *EntCreate<ENTFOLIAGE2>(nullptr);
  foliage.dataFile = world.Store({data, size});
  foliage.LoadPlants();
  const MeshVertex corners[3] = {};
  const uint16_t triangle[] = {0, 1, 2};
  foliage.types[0].mesh = MESHBUFFER::From<MeshVertex>(corners, triangle);
  foliage.RebuildTiles();
  // The division rounds down, so an incomplete record at the end must not become a plant.
  if (foliage.Plants().size() != size / FOLIAGEPLANT::kRecordSize) std::abort();
  foliage.Destroy();
  return 0;
}
