#pragma once

#include "tools/bake/kit/terrain.h"

// The winter ridge, data/Maps/WinterRidge: 512 m square under snow. A ridge runs from south to north along x = 200,
// and on its crest lies the shelf, dead level at y = 40 over x 170 to 232 and z 180 to 340, where the stands are.
// East of the shelf the ground drops in a hollow curve, so that all of it can be seen from the shelf, to a valley
// floor at about y = 14 around x = 330, and climbs again through spruce woods to a far ridge of up to about 90 m.
// West of the crest it falls gently to open, wind-scoured moor, and rises to low hills at the edge of the world.
//
// The sun is setting in the west-south-west, behind the shooter: it lights the far ridge and throws long shadows
// down the slopes towards it.

namespace bake::winter_ridge {

inline constexpr int kCells = 512;
inline constexpr char kMap[] = "Maps/WinterRidge/WinterRidge";

inline constexpr float kShelfLevel = 40;
inline constexpr Area kShelf = {170, 180, 232, 340};
inline constexpr float kFloorLevel = 14;
inline constexpr float kFloorX = 330;  // the middle of the valley floor
inline constexpr Point kHut = {178, 262};
// Where the shooters stand, along the shelf's east edge, and where no tree may stand: in the rifle's lanes, and on the
// open slope below the shelf's north half.
inline constexpr Area kStands = {208, 190, 232, 312};
inline constexpr Area kRifleLanes = {222, 170, 372, 262};
inline constexpr Area kTrapField = {222, 272, 300, 345};

// 10 degrees up, towards -x and a little -z.
inline constexpr Sunlight kSun = {{-0.94f, -0.342f}, 0.176f};

HeightField Ground();
// Heather and dry grass through thin snow, trodden snow, and rock, over snow.
Cover CoverAt(const HeightField& ground, Point place);

// In metres; 0 on the shelf.
float DistanceToShelf(Point place);
float DistanceToTrail(Point place);
// To the open game trail along the foot of the far slope, where animals can be seen from the shelf.
float DistanceToGameTrail(Point place);
// From 0 to 1: how thickly trees stand. None stand where the stands shoot.
float Woods(const HeightField& ground, Point place);

}  // namespace bake::winter_ridge
