/*
 * Stores the input as the position file of a grass patch, sets the patch up, then starts and
 * destroys it in a shared world.
 */
#include "tests/fuzz/vegetation_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static VegetationWorld world;
  GRASSPATCH& patch = *EntCreate<GRASSPATCH>(nullptr, "Last");
  patch.posFile = world.Store({data, size});
  patch.scale = 1;
  patch.blockSize = 16;
  patch.worldSizeMeters = 2048;
  patch.kinds[1].type = GrassKind::kStar;
  patch.Start();
  patch.Destroy();
  return 0;
}
