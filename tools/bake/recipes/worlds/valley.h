#pragma once

#include "tools/bake/kit/terrain.h"

// The valley behind the menus, data/Maps/SplashWorld: 512 m square, ringed by hills of up to about 75 m.
//
// The lake lies west of the middle, within x 140 to 270 and z 185 to 355; its surface is at y = 10 and its bed about 5
// below that. No other ground is that low. East of it is the meadow, dead level at y = 12 over x 285 to 345 and z 180
// to 340. A trail comes in from the south and passes between the two.

namespace bake::valley {

inline constexpr int kCells = 512;
inline constexpr char kMap[] = "Maps/SplashWorld/Valley";

inline constexpr float kLakeLevel = 10;
inline constexpr Point kLakeCentre = {205, 270};
inline constexpr Point kLakeRadii = {52, 72};

inline constexpr float kMeadowLevel = 12;
inline constexpr Area kMeadow = {285, 180, 345, 340};

// The sun of the baked shadows: in the south-west (-x, -z), 35 degrees up.
inline constexpr Sunlight kSun = {{-0.8f, -0.6f}, 0.7f};

HeightField Ground();
// Dry grass, dirt and rock, over grass.
Cover CoverAt(const HeightField& ground, Point place);

// In metres; 0 within the meadow.
float DistanceToMeadow(Point place);
float DistanceToTrail(Point place);

}  // namespace bake::valley
