#pragma once

#include <cstdint>
#include <string>

#include "tools/bake/kit/model/mesh.h"

namespace bake {

// How a mesh looks. Colours are 0xRRGGBB.
struct Material {
  // A .dds in the model's folder, such as "Bark". Textures are shared by this name across all folders. A static model
  // also takes "BarkSpec" (how much it mirrors the sky) and "BarkEmit" (its night lights) where they exist.
  std::string texture;
  uint32_t color = 0xFFFFFF;
  uint32_t specular = 0;
  float opacity = 1;

  // The rest is for static models only.
  uint32_t emissive = 0;
  bool twoSided = false;
  std::string detail;  // a texture around mid grey that is added on top
  Uv detailTile{1, 1};
  std::string name;  // what the game finds it by; the texture's if empty

  bool operator==(const Material&) const = default;
};

}  // namespace bake
