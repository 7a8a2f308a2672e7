/*
 * Samples a height function into a grid of posts and makes a terrain's files from it: elevation,
 * layer masks and a static shadow. HeightField calls the function once for each post, and what
 * follows reads blends of those posts. WriteTerrain paints the masks from a cover function, while
 * StaticShadowDds shades the hills first and then lays the casters' ovals over them. The elevation
 * and the masks begin at the largest z, but the shadow begins at z = 0.
 */
#include "tools/bake/kit/terrain.h"

#include "tools/bake/kit/paint.h"

namespace bake {
namespace {

constexpr DdsOptions kAlphaMap = {.texels = Texels::kAlpha, .mips = false, .bleed = false};
constexpr int kShadowTexelsPerCell = 2;

// The noise repeats after this many of its largest features.
constexpr int kNoisePeriod = 256;

// Moves one channel into the alpha of a black picture, as kAlphaMap keeps the alpha.
Bytes ChannelDds(Canvas picture, float Color::*channel) {
  return Dds(picture.Shade([&](Point, Color color) { return Grey(0, color.*channel); }), kAlphaMap);
}

// How much of the sun the hills leave. The edge of a shadow softens with the distance from what casts it.
float SunShare(const HeightField& ground, Sunlight sun, Point place) {
  constexpr float kPenumbra = 0.12f;
  const float height = ground.At(place);
  float steepest = 0;
  // Walks towards the sun in steps that grow by 15%, at 2, 2.3, 2.6 metres and so on up to half
  // the side, and keeps the steepest rise met. Starting from 0 makes falling ground count as
  // level.
  for (float reach = 2; reach < ground.Cells() / 2; reach *= 1.15f)
    steepest = std::max(steepest, (ground.At(place + sun.towards * reach) - height) / reach);
  // The edges are given in reverse, so a steeper horizon leaves less sun. With a rise of 0.5,
  // ground up to a steepness of 0.38 is fully lit, and from 0.62 it is dark.
  return SmoothStep(sun.rise + kPenumbra, sun.rise - kPenumbra, steepest);
}

// 1 on open ground, less in a hollow.
float Openness(const HeightField& ground, Point place) {
  constexpr int kDirections = 6;
  constexpr float kReach = 7;
  float around = 0;
  // Compares the place with the mean of six points 7 metres around it. If they lie 1.5 metres
  // higher or more, 0.6 remains.
  for (int i = 0; i < kDirections; ++i) around += ground.At(place + Polar(kTurn * i / kDirections, kReach));
  return 1 - 0.4f * SmoothStep(0, 1.5f, around / kDirections - ground.At(place));
}

void CastShadow(Canvas& light, Sunlight sun, const ShadowCaster& caster) {
  // The shadow slides away from the sun by height / rise: a ball 4 metres up under a rise of 2
  // lands 2 metres off. The ground counts as level here, and the rise must not be 0.
  const Point centre = (caster.place - sun.towards * (caster.height / sun.rise)) * kShadowTexelsPerCell;
  const float radius = caster.radius * kShadowTexelsPerCell;
  // A ball's shadow on level ground is stretched along the sun's direction by the root of 1 + 1 /
  // rise², which is 1.41 for a rise of 1.
  const float length = radius * std::hypot(1.0f, 1 / sun.rise);
  light.Fill(Oval(centre, {length, radius}).Turned(AngleOf(sun.towards), centre), Grey(0, caster.darkness),
             Blend::kOver, radius);
}

}  // namespace

HeightField::HeightField(int cells, const std::function<float(Point)>& height) : cells(cells) {
  // Makes (cells + 1)² posts row by row, the order that Post's index relies on: 2 cells need 9
  // posts.
  for (int row = 0; row <= cells; ++row)
    for (int col = 0; col <= cells; ++col) posts.push_back(height({static_cast<float>(col), static_cast<float>(row)}));
}

float HeightField::Post(int col, int row) const {
  return posts[std::clamp(row, 0, cells) * (cells + 1) + std::clamp(col, 0, cells)];
}

float HeightField::At(Point place) const {
  // floor rather than a plain cast, which would round -0.5 up to 0 and carry the slope on past the
  // edge. Here it gives column -1 and a share of 0.5, and both posts clamp to the edge.
  const int col = static_cast<int>(std::floor(place.x)), row = static_cast<int>(std::floor(place.y));
  const auto along = [&](int z) { return Mix(Post(col, z), Post(col + 1, z), place.x - col); };
  return Mix(along(row), along(row + 1), place.y - row);
}

Point HeightField::Gradient(Point place) const {
  // The difference across two metres, halved. On the border one of the two samples repeats the
  // edge, so an even slope reads half as steep there.
  const auto rise = [&](Point step) { return (At(place + step) - At(place - step)) / 2; };
  return {rise({1, 0}), rise({0, 1})};
}

float LandNoise(Point place, float size, int octaves, uint32_t seed) {
  // A size of 11 repeats after 11 * 256 = 2816 metres.
  return FractalNoise(place / (size * kNoisePeriod), kNoisePeriod, octaves, seed);
}

float LandRidges(Point place, float size, int octaves, uint32_t seed) {
  return RidgedNoise(place / (size * kNoisePeriod), kNoisePeriod, octaves, seed);
}

float DistanceToPath(Point place, const Points& path) {
  // A path of fewer than two points has no legs and stays infinitely far.
  float nearest = INFINITY;
  for (size_t i = 1; i < path.size(); ++i) {
    const Point leg = path[i] - path[i - 1], offset = place - path[i - 1];
    // Saturate holds the foot of the perpendicular between the leg's ends: for a leg {4, 0} and an
    // offset {6, 3} the share 24 / 16 becomes 1, leaving {2, 3}. The floor of 1e-6 avoids dividing
    // 0 by 0 where a point is repeated.
    const Point aside = offset - leg * Saturate(Dot(offset, leg) / std::max(Dot(leg, leg), 1e-6f));
    nearest = std::min(nearest, Dot(aside, aside));
  }
  return std::sqrt(nearest);
}

Bytes ElevationFile(const HeightField& ground) {
  ByteWriter file;
  for (int row = ground.Cells(); row >= 0; --row)
    for (int col = 0; col <= ground.Cells(); ++col) file.F32(ground.Post(col, row));
  return file.Written();
}

void WriteTerrain(Output& out, const std::string& map, const HeightField& ground,
                  const std::function<Cover(Point)>& cover) {
  // The channels carry the layers in order: red the second, green the third, blue the fourth. The
  // first has no mask.
  const int side = ground.Cells();
  // A mask's top row lies at the largest z.
  const Canvas masks = Picture(side, side, [&](Point uv) {
    const Cover shares = cover(Point{uv.x, 1 - uv.y} * side);
    return Color{shares.second, shares.third, shares.fourth};
  });
  out.Write(map + " Elevation.elv", ElevationFile(ground));
  out.Write(map + "Mask2.dds", ChannelDds(masks, &Color::r));
  out.Write(map + "Mask3.dds", ChannelDds(masks, &Color::g));
  out.Write(map + "Mask4.dds", ChannelDds(masks, &Color::b));
  out.Write(map + "Mask234.dds", Dds(masks, {.mips = false}));
}

Bytes StaticShadowDds(const HeightField& ground, Sunlight sun, std::span<const ShadowCaster> casters) {
  const int side = ground.Cells();
  // Unlike a mask's, the top row lies at z = 0. The mottling hides the repeats of the layers.
  const Canvas hills = Picture(side, side, [&](Point uv) {
    const Point place = uv * side;
    // At the darkest, the hills keep 0.35 of the sun, 0.6 in a hollow and 0.78 from the mottling,
    // about 0.16 together.
    const float mottle = 1 - 0.22f * SmoothStep(0.3f, 0.85f, LandNoise(place, 11, 4, 77));
    return Grey(Mix(0.35f, 1.0f, SunShare(ground, sun, place)) * Openness(ground, place) * mottle);
  });
  // The costly march towards the sun runs at one texel to the metre. CastShadow works in the finer
  // texels, so the enlarging has to come before it.
  Canvas light = Resized(hills, side * kShadowTexelsPerCell, side * kShadowTexelsPerCell);
  for (const ShadowCaster& caster : casters) CastShadow(light, sun, caster);
  return ChannelDds(light, &Color::r);
}

}  // namespace bake
