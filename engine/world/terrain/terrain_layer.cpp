/*
 * Loads the layers' textures, paints their masks and saves them. Texels are reached through
 * LockedMask, which keeps a texture locked for its scope and stays empty for a mask that cannot be
 * painted, so that painting and saving pass over it. Painting changes only the textures; the files
 * follow in SaveMasks.
 */
#include "engine/world/terrain/terrain_layer.h"

#include <algorithm>

#include "engine/platform/convert.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/render/image/byte_map.h"

namespace {

// The texels of a layer's mask, locked for a scope. Empty for a mask that cannot be painted.
class LockedMask : public BYTEMAP {
 public:
  LockedMask(const TerrainLayers& layers, int layer) {
    I3DTEXTURE2* const mask = layers[layer].mask;
    const int wanted = layer == 0 ? TEXFMT_A8R8G8B8 : TEXFMT_A8;
    TEXTURELOCK lock;
    if (!mask || mask == I3DTEXTURE2::Default() || mask->Format() != wanted || mask->Lock(0, lock) != 0) return;
    // Set only once the lock has succeeded, as the destructor unlocks whatever is here.
    texture = mask;
    Attach(lock.bits, lock.width, lock.height, lock.pitch, lock.format);
  }
  ~LockedMask() {
    if (texture) texture->Unlock(0);
  }

  bool Holds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

 private:
  I3DTEXTURE2* texture = nullptr;
};

using LockedMasks = std::array<LockedMask, kLayerCount>;

void PaintTexel(LockedMasks& masks, int x, int y, const PaintStroke& stroke) {
  const int amount = std::clamp(stroke.amount, -255, 255);
  for (int layer = 1; layer < kLayerCount; ++layer) {
    LockedMask& mask = masks[layer];
    if (!mask.Holds(x, y)) continue;
    // With layer 2 and an amount of 40, layer 1 stays, layer 2 gains 40 and layer 3 loses 40. A
    // stroke on layer 0 has no mask of its own to raise and only lowers the other three.
    if (layer >= stroke.layer) mask.AddSat(x, y, layer == stroke.layer ? amount : -amount);
    // A texel's bytes are blue, green, red.
    if (stroke.updateCombined && masks[0].Holds(x, y)) masks[0].Set(x, y, mask.Get(x, y), kLayerCount - 1 - layer);
  }
}

// The old texture goes first, so that the file is read again.
void Reload(ResRef<I3DTEXTURE2>& texture, std::string_view path) {
  texture.Reset();
  texture = I3DTEXTURE2::Load(path);
}

}  // namespace

void TERRAINLAYER::SetDiffuse(std::string_view path) { Reload(diffuse, path); }

void TERRAINLAYER::SetMask(std::string_view path) { Reload(mask, path); }

void TerrainLayerFiles::Load(TerrainLayers& layers, const std::string& folder) const {
  for (int i = 0; i < kLayerCount; ++i) {
    layers[i].SetDiffuse(folder + diffuse[i]);
    layers[i].SetMask(folder + mask[i]);
  }
}

bool TerrainLayerFiles::SaveMasks(const TerrainLayers& layers, const std::string& folder) const {
  bool saved = true;
  for (int i = 0; i < kLayerCount; ++i) {
    const LockedMask texels(layers, i);
    const std::string path = SlSetExt(folder + mask[i], ".dds");
    // A failed write does not stop the masks after it from being saved.
    if (!texels.data || texels.SaveDds(path) == 0) continue;
    SlLog(SLLOG_GENERAL, "(WARN) Could not write %s\n", path.c_str());
    saved = false;
  }
  return saved;
}

bool TerPaintMasks(const TerrainLayers& layers, const PaintStroke& stroke) {
  // The elements are built in place; a copied LockedMask would unlock its texture twice.
  LockedMasks masks = {{{layers, 0}, {layers, 1}, {layers, 2}, {layers, 3}}};
  const LockedMask& guide = masks[1];
  const int centreX = ToInt(stroke.u * guide.width), centreY = ToInt(stroke.v * guide.height);
  if (!guide.Holds(centreX, centreY) || stroke.radius <= 0) return false;

  // A radius of the mask's longer side already reaches every texel, and the cap keeps the sums
  // below from overflowing.
  const int radius = std::min(stroke.radius, std::max(guide.width, guide.height));
  // The far edge is left out: radius 3 around 10 paints 7 to 12.
  for (int y = std::max(centreY - radius, 0); y < std::min(centreY + radius, guide.height); ++y)
    for (int x = std::max(centreX - radius, 0); x < std::min(centreX + radius, guide.width); ++x)
      PaintTexel(masks, x, y, stroke);
  return true;
}
