#pragma once

#include <cstddef>
#include <string_view>

#include "engine/platform/managed_res.h"
#include "engine/render/kernel/stage.h"

// The size of a property that names an asset.
inline constexpr size_t kSkyFileNameSize = 260;

// A shared texture from the entities' data folder. No name, or a file that does not load, gives the default texture.
ResRef<I3DTEXTURE2> SkyLoadTexture(std::string_view file);

// For pass set-ups: texture 0 times colour 0, unlit, two-sided and blended, without writing depth. Gives stage 0, whose
// transform and addressing are left to the caller, as is the depth comparison.
D3dStage SkyUseTintedTexture();
// Sets colour slot 0 to the colour, or else to the current ambient light.
void SkySetTint(bool fullAmbient, uint32_t color);
