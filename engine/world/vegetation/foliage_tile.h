#pragma once

#include <span>
#include <vector>

#include "engine/platform/math/matrix.h"
#include "engine/render/kernel/mesh_buffer.h"

// One square of a foliage entity's grid, with its plants baked into as few meshes as 16-bit indices allow.
class FOLIAGETILE {
 public:
  // A plant as it goes into a mesh.
  struct Piece {
    const MESHBUFFER* mesh = nullptr;
    MAT4 matrix;
    std::optional<VECTOR3> normal;  // replaces those of the mesh
  };

  // What DrawLod found.
  enum class Lod { kEmpty = -1, kUnseen = 0, kFar = 1, kNear = 2 };

  void Bake(std::span<const Piece> pieces);
  // Draws the baked plants, except those of a near tile that is to sway: the caller draws them one by one.
  Lod DrawLod(float farDist, float nearDist, bool swayOn) const;
  // The developers' box around the plants, coloured by its distance.
  void DrawBox(float farDist, float nearDist) const;

  std::span<const MESHBUFFER> Meshes() const { return meshes; }

  // Its slice of the entity's plants.
  size_t firstPlant = 0;
  size_t plantCount = 0;

 private:
  void AddMesh(std::span<const Piece> pieces, int vertices, int triangles);
  // Along the view; none when the tile is out of it. It leaves the world matrix the identity.
  std::optional<float> Depth() const;

  std::vector<MESHBUFFER> meshes;
  BOX3 bounds;
};
