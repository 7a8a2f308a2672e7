#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/texture/texture.h"

template <class T>
class PropertyList;

// A repeating ground texture, and the mask that says where it shows.
struct TERRAINLAYER {
  // The default texture stands in for a missing file.
  void SetDiffuse(std::string_view path);
  void SetMask(std::string_view path);

  ResRef<I3DTEXTURE2> diffuse;
  ResRef<I3DTEXTURE2> mask;
};

// Each covers those before it. The first needs no mask, so it holds the combined one: the other three, which are 8-bit,
// repeated in red, green and blue.
constexpr int kLayerCount = 4;
using TerrainLayers = std::array<TERRAINLAYER, kLayerCount>;

// The layers' files, as the properties name them.
struct TerrainLayerFiles {
  static constexpr size_t kMaxPath = 260;

  // For a class that has them as its member `layerFiles`.
  template <class Owner>
  static void AddProperties(PropertyList<Owner>& props) {
    for (int i = 0; i < kLayerCount; ++i) {
      const std::string number = std::to_string(i + 1);
      props.String(
          "texDiffuse" + number + "File", [i](Owner & owner) -> auto& { return owner.layerFiles.diffuse[i]; },
          kMaxPath);
      if (i == 0) continue;
      props.String(
          "texMask" + number + "File", [i](Owner & owner) -> auto& { return owner.layerFiles.mask[i]; }, kMaxPath);
    }
    props.String(
        "texMask234File", [](Owner & owner) -> auto& { return owner.layerFiles.mask[0]; }, kMaxPath);
  }

  void Load(TerrainLayers& layers, const std::string& folder) const;
  // Masks that cannot be painted are left as they are on disk.
  [[nodiscard]] bool SaveMasks(const TerrainLayers& layers, const std::string& folder) const;

  std::array<std::string, kLayerCount> diffuse;
  std::array<std::string, kLayerCount> mask;
};

// A square of the masks around a point, with u and v from 0 to 1 and v = 0 at the top.
struct PaintStroke {
  float u = 0;
  float v = 0;
  int radius = 0;  // texels
  int layer = 0;
  int amount = 0;
  bool updateCombined = false;
};

// Adds to the layer's mask and takes as much from those over it. Only masks that were really loaded, in their
// uncompressed format, are touched. False when no texel was.
bool TerPaintMasks(const TerrainLayers& layers, const PaintStroke& stroke);
