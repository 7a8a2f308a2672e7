/*
 * Bakes the four ground layers into one texture of places along colour lines, the grain, and the
 * combined mask with the static shadow into another, the cover. TerRefreshGround compares the
 * sources it holds with the present ones; a new layer texture rebuilds the grain, while any change
 * rebuilds the cover. TerRecomposeCover redoes only a painted square of the cover. Both ways go
 * through FillCover with the same filter, so a redone square fits the texels around it. The work
 * is done on images in memory, read from textures and written back.
 */
#include "engine/world/terrain/ground_composite.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/kernel/color.h"
#include "engine/render/texture/texels.h"

namespace {

using Image = TexelImage;
constexpr int kRedShift = kTexelRedShift, kGreenShift = kTexelGreenShift, kBlueShift = kTexelBlueShift,
              kAlphaShift = kTexelAlphaShift;

VECTOR3 Rgb(uint32_t texel) {
  const VECTOR4 color = UnpackArgb(texel);
  return {color.x, color.y, color.z};
}

// The direction in which the colours spread most: the covariance's first eigenvector, by repeated multiplication.
VECTOR3 MainDirection(std::span<const uint32_t> argb, VECTOR3 mean) {
  // The sums are not divided by the number of texels, since only the direction matters and each
  // step below normalises it.
  std::array<std::array<double, 3>, 3> covariance = {};
  for (uint32_t texel : argb) {
    const VECTOR3 d = Rgb(texel) - mean;
    const std::array<double, 3> v = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) covariance[i][j] += v[i] * v[j];
  }
  std::array<double, 3> direction = {0.577, 0.577, 0.577};
  for (int step = 0; step < 32; ++step) {
    std::array<double, 3> next = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) next[i] += covariance[i][j] * direction[j];
    const double length = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
    // Stopping here avoids a division by zero and leaves the last direction standing.
    if (length < 1e-12) break;  // a texture of one colour
    for (int i = 0; i < 3; ++i) direction[i] = next[i] / length;
  }
  return {static_cast<float>(direction[0]), static_cast<float>(direction[1]), static_cast<float>(direction[2])};
}

constexpr std::array<int, kLayerCount> kGrainShifts = {kRedShift, kGreenShift, kBlueShift, kAlphaShift};

// A level half the size each way, each channel the mean of a square of four texels.
Image Halved(const Image& level) {
  Image smaller{std::max(level.width / 2, 1), std::max(level.height / 2, 1)};
  smaller.argb.resize(static_cast<size_t>(smaller.width) * smaller.height);
  for (int y = 0; y < smaller.height; ++y) {
    for (int x = 0; x < smaller.width; ++x) {
      uint32_t texel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) sum += level.At(2 * x + dx, 2 * y + dy) >> shift & 0xFF;
        // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 gives 11. The
        // division comes before the shift.
        texel |= (sum + 2) / 4 << shift;
      }
      smaller.argb[static_cast<size_t>(y) * smaller.width + x] = texel;
    }
  }
  return smaller;
}

// Layer i's texels of a mip level as places along its line, in their channel of `grain`, stretched over it.
void Project(const Image& texels, const ColorLine& line, int layer, Image& grain) {
  // Keeps the other three layers' places, so that four calls, one a layer, fill a level between
  // them.
  const uint32_t mask = ~(0xFFu << kGrainShifts[layer]);
  for (int y = 0; y < grain.height; ++y) {
    // Takes the nearest texel without filtering: with 8 rows of grain over 4 of the layer, rows 0
    // and 1 both read row 0.
    const int row = y * texels.height / grain.height;
    for (int x = 0; x < grain.width; ++x) {
      const uint32_t texel = texels.argb[static_cast<size_t>(row) * texels.width + x * texels.width / grain.width];
      uint32_t& place = grain.argb[static_cast<size_t>(y) * grain.width + x];
      place = (place & mask) | uint32_t{TerPlaceOnLine(line, texel)} << kGrainShifts[layer];
    }
  }
}

// Each level from the same level of each layer, so that the grain fades with distance as the layers do; a layer
// without that level gives the mean of the grain's level before.
bool MakeGrain(GroundComposite& ground, const TerrainLayers& layers) {
  std::array<ColorLine, kLayerCount> lines;
  int width = 1, height = 1;
  for (int i = 0; i < kLayerCount; ++i) {
    const std::optional<Image> image = ReadTexels(layers[i].diffuse);
    if (!image) return false;
    // The line is fitted to the first level only and used for all of them, because a layer has
    // just one mean and one axis to turn places back into colours.
    lines[i] = TerFitColorLine(image->argb);
    ground.means[i] = lines[i].mean;
    ground.axes[i] = lines[i].axis;
    // Width and height grow separately, so the grain is at least as large as the largest layer
    // each way.
    width = std::max(width, image->width);
    height = std::max(height, image->height);
  }
  // The 0, where MakeCover passes 1, asks for the whole chain of mip levels, which the loop below
  // fills down to 1 by 1.
  ground.grain = I3DTEXTURE2::Create(width, height, TEXFMT_A8R8G8B8, 0, "TerrainGrain");
  if (!ground.grain) return false;
  Image level{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int index = 0;; ++index) {
    for (int i = 0; i < kLayerCount; ++i) {
      // The level of the layer as wide as this one of the grain; a smaller layer stretches its first level.
      const int smaller = std::bit_width(static_cast<unsigned>(width)) -
                          std::bit_width(static_cast<unsigned>(layers[i].diffuse->Width()));
      // For a grain 1024 wide and a layer 256 wide, `smaller` is 11 - 9 = 2: grain levels 0 to 2
      // read the layer's level 0, and level 3 reads its level 1. Only the widths are compared.
      const int layerLevel = std::max(0, index - smaller);
      if (const std::optional<Image> texels = ReadTexels(layers[i].diffuse, layerLevel))
        Project(*texels, lines[i], i, level);
    }
    if (!WriteTexels(*ground.grain, index, level) || (level.width == 1 && level.height == 1)) break;
    level = Halved(level);
  }
  return true;
}

// Where a row or column of the target samples the source, filtered as the device does: the two texels and the share of
// the second.
struct Taps {
  std::vector<int> first, second;
  std::vector<float> share;
};

// For 4 target texels over 2 source texels, i = 1 lies at 0.375, which is place 0.25: texels 0 and
// 1, with a share of 0.25 for the second.
Taps TapsFor(int targetSize, int sourceSize, bool reversed) {
  Taps taps;
  for (int i = 0; i < targetSize; ++i) {
    float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(targetSize);
    if (reversed) at = 1 - at;
    // Texel centres lie at halves, hence the 0.5 added above and taken off here. Without both the
    // picture would shift whenever the sizes differ.
    const float place = at * static_cast<float>(sourceSize) - 0.5f, before = std::floor(place);
    // Past the edge both taps fall on the edge texel, and the share no longer matters. In the
    // example above i = 0 has place -0.25, so `before` is -1 and both taps are 0.
    taps.first.push_back(std::clamp(static_cast<int>(before), 0, sourceSize - 1));
    taps.second.push_back(std::clamp(static_cast<int>(before) + 1, 0, sourceSize - 1));
    taps.share.push_back(place - before);
  }
  return taps;
}

// The source filtered onto the target's texels in that rectangle, into the channels of `channels` alone.
void Resample(const Image& source, bool upsideDown, uint32_t channels, Image& target, int left, int top, int right,
              int bottom) {
  // The taps are worked out for the whole target even when the rectangle is small, so a part comes
  // out just as it would in a full pass.
  const Taps across = TapsFor(target.width, source.width, false);
  const Taps down = TapsFor(target.height, source.height, upsideDown);
  // The rectangle may reach beyond the target and is clipped here; `right` and `bottom` are
  // exclusive.
  for (int y = std::max(top, 0); y < std::min(bottom, target.height); ++y) {
    const uint32_t* upper = &source.argb[static_cast<size_t>(down.first[y]) * source.width];
    const uint32_t* lower = &source.argb[static_cast<size_t>(down.second[y]) * source.width];
    const float dy = down.share[y];
    for (int x = std::max(left, 0); x < std::min(right, target.width); ++x) {
      const int a = across.first[x], b = across.second[x];
      const float dx = across.share[x];
      uint32_t texel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        if ((channels >> shift & 0xFF) == 0) continue;
        const auto channel = [shift](uint32_t t) { return static_cast<float>(t >> shift & 0xFF); };
        const float high = channel(upper[a]) + (channel(upper[b]) - channel(upper[a])) * dx;
        const float low = channel(lower[a]) + (channel(lower[b]) - channel(lower[a])) * dx;
        texel |= std::min(static_cast<uint32_t>(high + (low - high) * dy + 0.5f), 0xFFu) << shift;
      }
      uint32_t& out = target.argb[static_cast<size_t>(y) * target.width + x];
      // Channels outside `channels` keep what they had, which lets the mask and the shadow be laid
      // into one image in two passes.
      out = (out & ~channels) | texel;
    }
  }
}

// The cover's texels in that rectangle, from the combined mask and the shadow, whose top row is at the smallest z.
void FillCover(Image& cover, const Image& mask, const std::optional<Image>& shadow, int left, int top, int right,
               int bottom) {
  constexpr uint32_t kShares = 0x00FFFFFF, kLight = 0xFF000000;
  Resample(mask, false, kShares, cover, left, top, right, bottom);
  if (shadow) {
    // The shadow is turned over because the cover has its top row at the largest z. Only its alpha
    // is read.
    Resample(*shadow, true, kLight, cover, left, top, right, bottom);
    return;
  }
  // Without a shadow the light is 255 everywhere, so the ground is not darkened.
  for (int y = std::max(top, 0); y < std::min(bottom, cover.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, cover.width); ++x)
      cover.argb[static_cast<size_t>(y) * cover.width + x] |= kLight;
}

bool MakeCover(GroundComposite& ground) {
  const std::optional<Image> mask = ReadTexels(ground.maskSource);
  if (!mask) return false;
  // No image here is no failure: the cover is then made with full light. Only the mask is
  // indispensable.
  std::optional<Image> shadow = ReadTexels(ground.shadowSource);
  // The larger size each way keeps the detail of both: a mask of 512 and a shadow of 1024 give a
  // cover of 1024.
  const int width = std::max(mask->width, shadow ? shadow->width : 0);
  const int height = std::max(mask->height, shadow ? shadow->height : 0);
  Image cover{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  FillCover(cover, *mask, shadow, 0, 0, width, height);
  ground.cover = I3DTEXTURE2::Create(width, height, TEXFMT_A8R8G8B8, 1, "TerrainCover");
  return ground.cover && WriteTexels(*ground.cover, 0, cover);
}

// Compares which textures they are, not what is in them. Painting into the same mask goes
// unnoticed here, which is why TerRecomposeCover exists.
bool IsMadeFrom(const GroundComposite& ground, const TerrainLayers& layers, const I3DTEXTURE2* staticShadow) {
  for (int i = 0; i < kLayerCount; ++i)
    if (ground.diffuseSources[i].Get() != layers[i].diffuse.Get()) return false;
  return ground.maskSource.Get() == layers[0].mask.Get() && ground.shadowSource.Get() == staticShadow;
}

}  // namespace

ColorLine TerFitColorLine(std::span<const uint32_t> argb) {
  ColorLine line;
  if (argb.empty()) return line;
  VECTOR3 sum;
  for (uint32_t texel : argb) sum += Rgb(texel);
  line.mean = sum / static_cast<float>(argb.size());
  const VECTOR3 direction = MainDirection(argb, line.mean);
  float reach = 0;
  // The farthest texel on either side sets the reach for both. If the texels lie between -0.1 and
  // 0.3 along the direction, the reach is 0.3 and the lowest place used is 85.
  for (uint32_t texel : argb) reach = std::max(reach, std::abs(Vec3Dot(Rgb(texel) - line.mean, direction)));
  line.axis = direction * reach;
  return line;
}

uint8_t TerPlaceOnLine(const ColorLine& line, uint32_t argb) {
  const float reachSq = Vec3LengthSq(line.axis);
  // The axis is the direction times the reach, so dividing by its squared length gives 1 at the
  // farthest texel. An axis of zero, as for a layer of one colour, puts every texel at the mean,
  // which is stored as 128.
  const float along = reachSq > 0 ? Vec3Dot(Rgb(argb) - line.mean, line.axis) / reachSq : 0;
  // The clamp is needed for texels that were not in the fit, such as those of smaller mip levels,
  // since a value outside 0 to 255 would wrap in the cast.
  return static_cast<uint8_t>(std::lround(127.5f + 127.5f * std::clamp(along, -1.0f, 1.0f)));
}

bool TerRefreshGround(GroundComposite& ground, const TerrainLayers& layers, I3DTEXTURE2* staticShadow) {
  // With the same sources the earlier outcome stands, a failure too, so an unreadable texture is
  // not read and logged again at each call.
  if (IsMadeFrom(ground, layers, staticShadow)) return ground.cover && ground.grain;
  // Must be found out before the sources are overwritten below. With the same layers the grain is
  // left as it is, and a new mask or shadow costs only the cover.
  const bool sameLayers = std::equal(ground.diffuseSources.begin(), ground.diffuseSources.end(), layers.begin(),
                                     [](auto& made, auto& layer) { return made.Get() == layer.diffuse.Get(); });
  for (int i = 0; i < kLayerCount; ++i) ground.diffuseSources[i] = layers[i].diffuse;
  // Set before MakeCover, which reads the mask and the shadow from `ground`.
  ground.maskSource = layers[0].mask;
  ground.shadowSource = ResRef<I3DTEXTURE2>(staticShadow);
  if (!sameLayers && !MakeGrain(ground, layers)) {
    SlLog(SLLOG_LOAD, "Terrain: a ground layer's texture cannot be read; the layers are drawn one by one\n");
    // Drops a grain made from earlier layers, which would no longer fit the new ones.
    ground.grain.Reset();
  }
  if (!MakeCover(ground)) {
    SlLog(SLLOG_LOAD, "Terrain: the combined mask cannot be read; the layers are drawn one by one\n");
    ground.cover.Reset();
  }
  return ground.cover && ground.grain;
}

void TerRecomposeCover(GroundComposite& ground, float u, float v, int radius) {
  if (!ground.cover) return;
  const std::optional<Image> mask = ReadTexels(ground.maskSource);
  if (!mask) return;
  const std::optional<Image> shadow = ReadTexels(ground.shadowSource);
  // Read back so that the texels outside the square survive when the whole level is written below.
  std::optional<Image> cover = ReadTexels(ground.cover);
  if (!cover) return;
  // The painted square in the cover's texels, and one more each way for the filter.
  const float across = static_cast<float>(cover->width) / static_cast<float>(mask->width);
  const float down = static_cast<float>(cover->height) / static_cast<float>(mask->height);
  // For u = 0.5, a radius of 4, a mask of 512 and a cover of 1024, left is (256 - 5) * 2 = 502 and
  // right is (256 + 5) * 2 = 522. Rounding outwards keeps partly touched texels in; FillCover's
  // loops clip what hangs over the edge.
  const int left = static_cast<int>(std::floor((u * mask->width - radius - 1) * across));
  const int right = static_cast<int>(std::ceil((u * mask->width + radius + 1) * across));
  const int top = static_cast<int>(std::floor((v * mask->height - radius - 1) * down));
  const int bottom = static_cast<int>(std::ceil((v * mask->height + radius + 1) * down));
  FillCover(*cover, *mask, shadow, left, top, right, bottom);
  WriteTexels(*ground.cover, 0, *cover);
}
