#pragma once

#include <string_view>

#include "tools/bake/kit/model.h"
#include "tools/bake/kit/paint.h"

// What the range targets are made with. Each has one texture for all its parts, so that a scoring map of the same
// layout tells what any hit is worth.
namespace bake::targets {

// The grey of a scoring map that data/tables/ScoringIBO.ini counts as so many points.
Color ScoreGrey(int points);

// Ten rings of equal width, worth 1 to 10, and the inner half of the last, worth 11. The distance is from the centre,
// in radii of the outermost ring.
int RingScore(float distance);

// The sheet of a ringed target: its face fills the left half, and two strips for the rest share the right.
inline constexpr int kFaceSize = 512;
inline constexpr Point kFaceCentre = {kFaceSize / 2.0f, kFaceSize / 2.0f};
inline constexpr UvRect kFaceRegion = {0, 0, 0.5f, 1};
inline constexpr UvRect kSideRegion = {0.53f, 0, 0.72f, 1};
inline constexpr UvRect kStandRegion = {0.78f, 0, 0.97f, 1};
Canvas RingSheet(const Canvas& face, const Canvas& side, const Canvas& stand);
// The radius of the outermost ring is in pixels.
Canvas RingScores(float radius);

// Writes Models/Targets/<name>.md3 with its texture, and <name>Score.tga. The mesh faces -Z, as the shapes do, and is
// turned round: the game's targets face +Z.
void WriteTarget(Output& out, std::string_view name, const Mesh& mesh, const Canvas& texture, const Canvas& scores);

}  // namespace bake::targets
