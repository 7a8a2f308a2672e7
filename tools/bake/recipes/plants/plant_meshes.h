#pragma once

#include "tools/bake/kit/model/mesh.h"
#include "tools/bake/kit/paint/canvas.h"

// The shapes of plants. All share one texture of 4 x 4 cells, so any of them can be a type of one foliage entity.

namespace bake::plants {

inline constexpr int kAtlasCells = 4;

// The lower half of the texture, row by row. The upper half holds the portraits of whole trees.
enum class Cell { kBough, kOakLeaves, kBirchLeaves, kBushLeaves, kFern, kReeds, kBark, kBirchBark };
constexpr int ColumnOf(Cell cell) { return static_cast<int>(cell) % kAtlasCells; }
constexpr int RowOf(Cell cell) { return 2 + static_cast<int>(cell) / kAtlasCells; }

enum class Detail { kNear, kMiddle };

struct Tree {
  Mesh wood;
  Mesh crown;
};

Tree Spruce(Detail detail);
Tree Oak(Detail detail);
Tree Birch(Detail detail);

Mesh Bush();
Mesh Fern();
Mesh ReedClump();

// The tree from the side, darker towards its heart and its foot. The picture spans PortraitFrame.
Canvas Portrait(const Tree& tree, const Canvas& atlas, int width, int height);
// Half its width, and its height, in metres.
Point PortraitFrame(const Tree& tree);
// Crossed cards with the portrait, which narrow to that share of their width at the top.
Mesh FarTree(const Tree& tree, UvRect portrait, float topWidth);

}  // namespace bake::plants
