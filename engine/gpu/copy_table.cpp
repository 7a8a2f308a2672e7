/*
 * Ties resources to device objects by a slot and the serial of the table that issued it. Dead
 * resources only queue their slot, and Collect later destroys the objects and frees the slots for
 * Add to reuse.
 */
#include "engine/gpu/copy_table.h"

#include <utility>

namespace gpu {
namespace {

CopyTable* gTable = nullptr;
uint32_t gLastSerial = 0;

}  // namespace

CopyTable::CopyTable() : serial(++gLastSerial) { gTable = this; }

CopyTable::~CopyTable() {
  if (gTable == this) gTable = nullptr;
}

bool CopyTable::TakeChange(const Resource& resource) {
  return std::exchange(resource.DeviceCopy().version, resource.Version()) != resource.Version();
}

void CopyTable::Abandon(const Resource::Copy& copy) {
  // A copy from an earlier serial is ignored, because its slot may now belong to another resource.
  if (gTable && copy.device == gTable->serial) gTable->abandoned.push_back(copy.slot);
}

bool CopyTable::Collect() {
  if (abandoned.empty()) return false;
  for (const uint32_t slot : abandoned) {
    objects[slot].reset();
    freeSlots.push_back(slot);
  }
  abandoned.clear();
  return true;
}

void CopyTable::Clear() {
  // The new serial makes all earlier copies stale, so Of creates them afresh.
  serial = ++gLastSerial;
  objects.clear();
  abandoned.clear();
  freeSlots.clear();
}

int CopyTable::Count() const { return static_cast<int>(objects.size() - freeSlots.size()); }

uint32_t CopyTable::Add(std::unique_ptr<DeviceObject> object) {
  if (freeSlots.empty()) {
    objects.push_back(std::move(object));
    return static_cast<uint32_t>(objects.size() - 1);
  }
  const uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  objects[slot] = std::move(object);
  return slot;
}

}  // namespace gpu
