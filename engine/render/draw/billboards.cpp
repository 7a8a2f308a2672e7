/*
 * Collects camera-facing quads in memory and draws them a slot at a time. Slots share one vertex
 * buffer, while each has an index buffer that picks out its own quads, so emitters may add in any
 * mixture and a slot still takes one draw call. Buffers are locked from a restart until the next
 * flush: adding writes into them, and the flush unlocks, draws and restarts. Create has to come
 * first; without a batch the other calls do nothing.
 */
#include "engine/render/draw/billboards.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/convert.h"
#include "engine/platform/math/quaternion.h"
#include "engine/render/draw/quad_indices.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"

namespace {

struct BILLBOARDSLOT {
  BillboardSetUp setUp = nullptr;
  void* userData = nullptr;
  int quadCapacity = 0;
  int quadCount = 0;
  IDXBUFFER indices;

  void CreateBuffer() { indices.Create(true, kQuadIndexCount * quadCapacity); }
  void Restart() {
    indices.Lock(kQuadIndexCount * quadCapacity);
    quadCount = 0;
  }
};

// Its buffers stay locked from one flush to the next, so adding a quad only writes to memory.
struct BILLBOARDBATCH {
  bool enabled = false;
  bool culling = true;
  int quadCapacity = 0;
  int quadsThisFrame = 0;  // with those that a full slot refused
  int vertexCount = 0;
  VECTOR3 right;  // the camera's axes at the last restart
  VECTOR3 up;
  VTXBUFFER vertices;
  // A slot's number is its index here, so a removed slot becomes null and the others keep their
  // numbers.
  std::vector<std::unique_ptr<BILLBOARDSLOT>> slots;  // null where free
};

std::optional<BILLBOARDBATCH> batch;

BILLBOARDSLOT* SlotInUse(int slot) {
  return batch && IsIndexOf(slot, batch->slots) ? batch->slots[slot].get() : nullptr;
}

void ForEachSlot(auto visit) {
  for (const std::unique_ptr<BILLBOARDSLOT>& slot : batch->slots)
    if (slot) visit(*slot);
}

void D3dBillboardsRestart() {
  batch->vertices.Lock(4 * batch->quadCapacity);
  batch->quadsThisFrame = 0;
  batch->vertexCount = 0;
  ForEachSlot([](BILLBOARDSLOT& slot) { slot.Restart(); });

  // The transpose of a rotation is its inverse, so the transposed view matrix has the camera's
  // axes in world space.
  const MAT4 cameraAxes = Mat4Transpose(gTransforms.view);
  batch->right = cameraAxes.Right();
  batch->up = cameraAxes.Up();
}

void WriteQuad(std::span<ColorVertex> quad, VECTOR3 centre, float halfSize, float angle, uint32_t color) {
  // A unit quaternion for a turn by angle takes the sine and cosine of half of it. Angle 0 gives
  // (0, 0, 0, 1), which leaves the axes as they are.
  const VECTOR3 axis = Vec3NormalizeFast(gView.cameraPos - centre) * std::sin(angle / 2);
  const QUAT turn = {axis.x, axis.y, axis.z, std::cos(angle / 2)};
  const QUAT turnBack = QuatInverse(turn);
  const auto turned = [&](VECTOR3 v) {
    const QUAT result = turn * QUAT{v.x, v.y, v.z, 0} * turnBack;
    return VECTOR3{result.x, result.y, result.z};
  };
  const VECTOR3 right = turned(batch->right * halfSize);
  const VECTOR3 up = turned(batch->up * halfSize);

  constexpr VECTOR3 kNormal = {1, 1, 1};
  quad[0] = {centre - right - up, kNormal, color, 0, 0};
  quad[1] = {centre - right + up, kNormal, color, 0, 1};
  quad[2] = {centre + right + up, kNormal, color, 1, 1};
  quad[3] = {centre + right - up, kNormal, color, 1, 0};
}

void DrawSlot(BILLBOARDSLOT& slot) {
  // Comes before the test for an empty slot, because the restart after the flush locks every slot
  // again.
  slot.indices.Unlock();
  if (slot.quadCount == 0) return;
  if (slot.setUp) slot.setUp(slot.userData);
  D3dBindBuffers(&batch->vertices, &slot.indices);
  D3dDrawIndexed(gpu::Primitive::kTriangleList, 2 * slot.quadCount);
}

}  // namespace

int D3dBillboardsCreate(int quadCapacity, int slotCount) {
  if (quadCapacity < 1 || quadCapacity > kMostIndexedQuads || slotCount < 0) return -1;
  batch.emplace();
  batch->enabled = true;
  batch->quadCapacity = quadCapacity;
  batch->slots.resize(slotCount);
  D3dBillboardsRestore();
  return 0;
}

void D3dBillboardsDestroy() { batch.reset(); }

void D3dBillboardsEnable(bool on) {
  if (batch) batch->enabled = on;
}

void D3dBillboardsSetCulling(bool on) {
  if (batch) batch->culling = on;
}

void D3dBillboardsLost() {
  if (!batch) return;
  batch->vertices.Release();
  ForEachSlot([](BILLBOARDSLOT& slot) {
    slot.indices.Release();
    slot.quadCount = 0;
  });
}

void D3dBillboardsRestore() {
  if (!batch) return;
  batch->vertices.Create(true, ColorVertex::kFlags, 4 * batch->quadCapacity);
  ForEachSlot([](BILLBOARDSLOT& slot) { slot.CreateBuffer(); });
  D3dBillboardsRestart();
}

int D3dBillboardsAddSlot(int quadCapacity, BillboardSetUp setUp, void* userData) {
  if (!batch) return -1;
  const auto entry = std::find(batch->slots.begin(), batch->slots.end(), nullptr);
  if (entry == batch->slots.end()) return -1;

  BILLBOARDSLOT& slot = *(*entry = std::make_unique<BILLBOARDSLOT>());
  slot.setUp = setUp;
  slot.userData = userData;
  slot.quadCapacity = std::clamp(quadCapacity, 0, batch->quadCapacity);
  slot.CreateBuffer();
  // Locks the new buffer at once; otherwise quads could not be added to the slot until after the
  // next flush.
  slot.Restart();
  return static_cast<int>(entry - batch->slots.begin());
}

void D3dBillboardsRemoveSlot(int slot) {
  if (SlotInUse(slot)) batch->slots[slot].reset();
}

void D3dBillboardsAddRotated(int slotNumber, VECTOR3 centre, float halfSize, float angle, uint32_t color) {
  BILLBOARDSLOT* slot = SlotInUse(slotNumber);
  if (!slot || !batch->enabled || !batch->vertices.IsLocked()) return;
  // The centre serves as both corners, a box with no extent, so the quad's size plays no part.
  if (batch->culling && !D3dIsBoxVisibleMinMax(centre, centre)) return;
  // The batch counts a quad before the slot can refuse it. With a batch of 100 and a slot of 10,
  // 30 adds to that slot leave 70 for the others.
  if (batch->quadsThisFrame >= batch->quadCapacity) return;
  ++batch->quadsThisFrame;
  if (slot->quadCount >= slot->quadCapacity) return;

  WriteQuad(batch->vertices.Locked<ColorVertex>().subspan(batch->vertexCount), centre, halfSize, angle, color);
  // Needs vertexCount before it grows by 4, as the number of this quad's first vertex.
  WriteQuadIndices(slot->indices.Locked().subspan(kQuadIndexCount * slot->quadCount), batch->vertexCount);
  batch->vertexCount += 4;
  ++slot->quadCount;
}

void D3dBillboardsFlush() {
  // While disabled, the buffers stay locked and quads already added wait for a later flush.
  if (!batch || !batch->enabled) return;
  batch->vertices.Unlock();
  // The corners are in world space already.
  D3dSetWorld(Mat4Identity());
  ForEachSlot(DrawSlot);
  D3dBillboardsRestart();
}
