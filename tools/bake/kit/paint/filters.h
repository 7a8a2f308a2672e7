#pragma once

#include "tools/bake/kit/paint/canvas.h"

// Each makes a new picture from another. Lengths are in pixels.

namespace bake {

Canvas Resized(const Canvas& picture, int width, int height);
// The area may reach past the edges.
Canvas Cropped(const Canvas& picture, int left, int top, int width, int height);
// A Gaussian blur of that standard deviation.
Canvas Blurred(const Canvas& picture, float radius);

// The picture over its own silhouette: widened, or moved and blurred. A light shadow that is not moved is a glow.
Canvas Outlined(const Canvas& picture, float width, Color color);
Canvas Shadowed(const Canvas& picture, Point offset, float blur, Color color);

// Light from the top left. Level ground keeps its colour.
struct Relief {
  float depth = 4;  // between black and white in the height map
  float gloss = 0;
};
Canvas Embossed(const Canvas& picture, const Canvas& heights, Relief relief = {});
// The rim of the silhouette raised and lit: buttons, medals, lettering.
Canvas Bevelled(const Canvas& picture, float width, float gloss = 0.3f);
// The slopes across and down in red and green, with 0.5 for level.
Canvas SlopeMap(const Canvas& heights, float depth);

// Gives clear pixels the colour of the paint near them, so that filtering draws no dark fringe.
Canvas Bled(const Canvas& picture);
// Raises the alpha until this share of the pixels passes an alpha test at `cutoff`.
Canvas WithCoverage(const Canvas& picture, float cutoff, float coverage);
float CoverageOf(const Canvas& picture, float cutoff);

}  // namespace bake
