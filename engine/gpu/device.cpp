/*
 * Checks that a draw stays within its buffer, and brings a resettable device back with the back
 * buffer as its target.
 */
#include "engine/gpu/device.h"

namespace gpu {

bool Geometry::IsDrawable() const {
  if (!vertices || layout.stride <= 0 || primitiveCount <= 0) return false;
  const int64_t first = indices ? firstIndex : firstVertex;
  const size_t available =
      indices ? indices->Bytes().size() / sizeof(uint16_t) : vertices->Bytes().size() / layout.stride;
  // Two listed triangles need 6 indices, so 12 bytes suffice from firstIndex 0 but not from 1.
  return first >= 0 && first + CornerCount(type, primitiveCount) <= static_cast<int64_t>(available);
}

bool Device::Reset() {
  if (status == Status::kLost) return false;
  status = Status::kReady;
  target = nullptr;
  DropTargets();
  return true;
}

}  // namespace gpu
