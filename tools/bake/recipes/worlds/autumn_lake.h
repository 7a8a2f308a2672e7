#pragma once

#include "tools/bake/kit/terrain.h"

// The autumn lake, data/Maps/AutumnLake: 512 m square. A long lake fills the middle, its surface at y = 10 and its bed
// up to 7 below that, with a wooded island near its south end. Along its west shore lies the terrace, dead level at
// y = 11 over x 160 to 222 and z 175 to 345, where the stands are, with a reedy flat in the water before its middle;
// behind it and all around the lake the ground climbs through broadleaf woods to spruce and rock, up to about 80 m.
//
// The afternoon sun stands low in the west, behind the archer, and lights the far shore.

namespace bake::autumn_lake {

inline constexpr int kCells = 512;
inline constexpr char kMap[] = "Maps/AutumnLake/AutumnLake";

inline constexpr float kLakeLevel = 10;
inline constexpr Point kLakeCentre = {294, 262};
inline constexpr Point kLakeRadii = {72, 122};
inline constexpr Point kIsland = {322, 196};

inline constexpr float kTerraceLevel = 11;
inline constexpr Area kTerrace = {160, 175, 222, 345};
inline constexpr Point kHut = {166, 255};

// 30 degrees up, towards -x and a little -z: the shadows fall towards the lake.
inline constexpr Sunlight kSun = {{-0.9f, -0.436f}, 0.577f};

HeightField Ground();
// Leaf litter, dirt and rock, over grass.
Cover CoverAt(const HeightField& ground, Point place);

// In metres; 0 on the terrace.
float DistanceToTerrace(Point place);
float DistanceToTrail(Point place);
// From 0 to 1: how thickly trees stand.
float Woods(const HeightField& ground, Point place);

}  // namespace bake::autumn_lake
