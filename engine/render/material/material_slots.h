#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/math/matrix.h"

class I3DTEXTURE2;

// What varies from one draw to the next. Drawing code writes the entries that its material reads before it starts a
// pass. Nothing clears them in between, except that a texture takes itself out when it dies.
struct MATERIALSLOTS {
  static constexpr int kCount = 8;

  MATERIALSLOTS() {
    matrices.fill(Mat4Identity());
    kernelSlots.fill(-1);
  }

  // For the built-in materials: 0 transforms stage 0, 1 projects a texture, 4 the cloud shadows, 6 places the detail.
  std::array<MAT4, kCount> matrices;
  // Colour 0 is the texture factor of most materials.
  std::array<uint32_t, kCount> colors = {};
  // Where one is not -1, some materials take that kernel texture slot in place of the texture of the same number.
  std::array<int, kCount> kernelSlots;
  // The colours as red, green, blue, alpha. 0 to 3 are a lit material's ambient, diffuse, specular and emissive.
  std::array<VECTOR4, kCount> vectors;
  std::array<const I3DTEXTURE2*, kCount> textures = {};
};
extern MATERIALSLOTS gMaterialSlots;

// Each sets both the packed colour and its vector.
void MatSlotSetColor(int slot, uint32_t color);
// Channels are not clamped; each packed byte is the low one of 255 times its channel.
void MatSlotSetColorV(int slot, VECTOR4 rgba);
inline void MatSlotSetColorArgb(int slot, float a, float r, float g, float b) { MatSlotSetColorV(slot, {r, g, b, a}); }

inline void MatSlotSetMatrix(int slot, const MAT4& matrix) { gMaterialSlots.matrices[slot] = matrix; }

// Sets the texture, and takes away any kernel slot that would stand in for it.
inline void MatSlotSetTexture(int slot, const I3DTEXTURE2* texture) {
  gMaterialSlots.textures[slot] = texture;
  gMaterialSlots.kernelSlots[slot] = -1;
}
