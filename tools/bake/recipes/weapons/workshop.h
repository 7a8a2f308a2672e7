#pragma once

#include "tools/bake/kit/model.h"

// What weapons are built of. All of them point along +Z. The textures are made in finishes.cpp: the kGun ones for
// models in Models/Weapons, the kGear ones for those in Models/Accessories.
namespace bake::weapons {

inline const Material kGunWalnut{"GunWalnut"};
inline const Material kGunMaple{"GunMaple"};
inline const Material kGunLaminate{"GunLaminate"};
inline const Material kGunCamo{"GunCamo"};
inline const Material kGunBlued{"GunBlued"};
inline const Material kGunSilver{"GunSilver"};
inline const Material kGunRubber{"GunRubber"};
inline const Material kGearCarbon{"GearCarbon"};
inline const Material kGearBlack{"GearAlloy", 0x50545A};
inline const Material kGearSilver{"GearAlloy"};
inline const Material kBrass{.color = 0xD8A848};

// Unlit.
inline Material Glowing(uint32_t color) { return {.color = 0, .emissive = color}; }

// Points of {radius, z} turned about the Z axis.
inline Mesh Turned(Outline profile, int sides = 16) { return Lathe(std::move(profile), sides).TurnedX(kHalfPi); }

// A short tube about the Z axis.
inline Mesh Collar(float inner, float outer, float from, float to, int sides = 24) {
  return Turned({{inner, from}, {outer, from}, {outer, to}, {inner, to}, {inner, from}}, sides);
}

}  // namespace bake::weapons
