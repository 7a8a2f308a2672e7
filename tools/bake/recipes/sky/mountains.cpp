// Far mountains, for the horizon band and for the sky box.

#include <array>

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

// Heights are shares of the picture's.
struct Range {
  float foot = 0;
  float rise = 0;
  int peaks = 0;
  float snowLine = 1;
  Color shade;
  Color lit;
  uint32_t seed = 0;
};

// The farthest first.
constexpr std::array<Range, 3> kRanges = {{
    {0.42f, 0.44f, 4, 0.6f, Rgb(0x4A6288), Rgb(0x8C98AC), 4},
    {0.3f, 0.3f, 6, 1, Rgb(0x304C62), Rgb(0x587480), 12},
    {0.2f, 0.18f, 8, 1, Rgb(0x1E3838), Rgb(0x3C5A48), 7},
}};
constexpr Color kHaze = Rgb(0x9CB4C8);
constexpr float kEdgeSoftness = 0.005f;

float Crest(const Range& range, float around) {
  const float ridges = RidgedNoise({around, 0.37f}, range.peaks, 6, range.seed);
  // The power of 1.5 sharpens the peaks and sinks the passes: ridges of 1 keep the full rise,
  // ridges of 0.25 get an eighth of it.
  return range.foot + range.rise * ridges * std::sqrt(ridges);
}

// Spurs and gullies that run downhill.
float Spurs(const Range& range, Point at) {
  return RidgedNoise(Warped(at, {48, 8}, 0.006f, range.seed), {range.peaks * 7, 4}, 4, range.seed + 1);
}

Color Slope(const Range& range, Point at, float crest) {
  constexpr Point kAcross = {0.0012f, 0};
  const float spur = Spurs(range, at);
  const float relief = SmoothStep(0, range.foot, at.y);  // the plain at the foot is even
  // The difference from a point slightly to the side stands for the slope. On the plain, relief is
  // 0 and leaves the light at an even 0.5.
  const float light = SmoothStep(-0.09f, 0.09f, (Spurs(range, at + kAcross) - spur) * relief);
  // The spurs fray the snow's edge: with a line of 0.6, snow starts at 0.6 where the spur is 0.6,
  // but at 0.48 where it is 0.2.
  const float snow = SmoothStep(0, 0.04f, at.y - range.snowLine + 0.3f * (0.6f - spur));
  const Color rock = Mix(range.shade, range.lit, light);
  const Color color = Mix(rock, Mix(Rgb(0xA4B8DA), kWhite, light), snow);
  return Mix(color, kHaze, 0.45f * SmoothStep(0.02f, range.rise * 0.7f, crest - at.y));
}

// x goes once around, and y up from 0 to 1.
Color Mountains(Point at) {
  Color color = kHaze.WithAlpha(0);
  for (const Range& range : kRanges) {
    const float crest = Crest(range, at.x);
    // The edges are given in reverse, so cover is 1 just below the crest and 0 just above it.
    const float cover = LinearStep(kEdgeSoftness, -kEdgeSoftness, at.y - crest);
    if (cover > 0) color = Blended(color, Slope(range, at, crest).WithAlpha(cover), Blend::kOver);
  }
  return color;
}

}  // namespace

BAKE_RECIPE(MountainHorizon) {
  out.Write("Sky/MountainHorizon.dds", Dds(Picture(2048, 256, [](Point uv) { return Mountains({uv.x, 1 - uv.y}); })));
}

BAKE_RECIPE(MountainBox) {
  constexpr std::array<float, 4> kHeadings = {0, 0.5f, 0.25f, 0.75f};  // of the bands, in turns
  out.Write("Sky/MountainBox.dds", Dds(Picture(512, 1024, [&](Point uv) {
              const float across = uv.x * 2 - 1;
              // Each band spans a quarter turn, an eighth to either side of its heading, and
              // Fraction wraps what falls below 0. uv.y must stay below 1, or the index would pass
              // the last heading.
              const float around = Fraction(kHeadings[static_cast<int>(uv.y * 4)] + std::atan(across) / kTurn);
              // The walls of the box are flat and farther away at their corners; dividing by that
              // distance keeps a crest at one height from wall to wall.
              const float slope = (1 - 2 * Fraction(uv.y * 4)) / std::hypot(across, 1.0f);
              return Mountains({around, std::max(0.0f, 0.2f + slope * 2)});
            })));
}
