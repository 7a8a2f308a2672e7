#pragma once

#include <span>
#include <vector>

#include "engine/platform/math/matrix.h"
#include "engine/render/kernel/mesh_buffer.h"

class MDL3;
struct MDL3MTRL;

// Many models merged into as few meshes as 16-bit indices allow. Their nodes' own matrices do not count.
class ModelBatch {
 public:
  struct Placement {
    const MDL3* model = nullptr;  // null is left out
    MAT4 matrix;
  };

  // Allocates only when the meshes come out at other sizes than the last time.
  void Fill(std::span<const Placement> placements);
  // In world space, with the material that is set.
  void Draw() const;

 private:
  std::vector<MESHBUFFER> meshes;
};

// Puts the maps and colours of the one material that a batch is drawn in into the material slots.
void SetBatchSlots(const MDL3MTRL& material);
