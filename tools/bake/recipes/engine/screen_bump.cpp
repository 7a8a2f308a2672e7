#include "tools/bake/kit/paint.h"

using namespace bake;

// Red and green push the picture across and down under water; a half leaves it in place.
BAKE_RECIPE(ScreenBump) {
  const Canvas pushes = TilingPicture(128, 128, [](Point uv) {
    return Color{FractalNoise(uv, 7, 2, 11), FractalNoise(uv, 7, 2, 29), 0.5f, 1};
  });
  out.Write("screenbump.dds", Dds(pushes, {.texels = Texels::kArgb}));
}
