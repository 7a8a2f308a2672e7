#pragma once

#include "tools/bake/kit/model.h"

// What weapons are built of. All of them point along +Z. The textures are made in finishes.cpp: the kGun ones for
// models in Models/Weapons, the kGear ones for those in Models/Accessories.
namespace bake::weapons {

// With a little light of its own, as the shooter so often sees the side that is turned from the sun.
inline Material Finished(const char* texture, uint32_t tint = 0xFFFFFF) {
  return {.texture = texture, .color = tint, .emissive = tint >> 2 & 0x3F3F3F};
}

inline const Material kGunWalnut = Finished("GunWalnut");
inline const Material kGunMaple = Finished("GunMaple");
inline const Material kGunLaminate = Finished("GunLaminate");
inline const Material kGunCamo = Finished("GunCamo");
inline const Material kGunBlued = Finished("GunBlued");
inline const Material kGunSilver = Finished("GunSilver");
inline const Material kGunRubber = Finished("GunRubber");
inline const Material kGearCarbon = Finished("GearCarbon");
inline const Material kGearBlack = Finished("GearAlloy", 0x50545A);
inline const Material kGearSilver = Finished("GearAlloy");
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
