#include "engine/entity/ent_ref.h"

#include <vector>

#include "engine/entity/ent_base.h"

namespace {

// A live entity has a slot. The serial number tells it from the slot's earlier and later entities.
struct Slot {
  ENTBASE* entity = nullptr;
  uint32_t serial = 0;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
};

// Never destroyed, as references in static objects may be read until the very end.
SlotTable& Table() {
  static SlotTable& table = *new SlotTable;
  return table;
}

// No address of a program's data has this bit, so no other light userdata is mistaken for an entity.
constexpr uint64_t kHandleTag = uint64_t{1} << 63;
static_assert(sizeof(void*) == sizeof(uint64_t));

}  // namespace

bool EntIsKindOf(const ENTCLASSDESC& desc, const ENTBASE* entity) {
  return entity && entity->GetClassDesc().IsKindOf(desc);
}

void EntReserveIds(size_t count) {
  auto& [slots, freeSlots] = Table();
  const size_t needed = slots.size() - freeSlots.size() + count;
  if (needed <= slots.capacity()) return;
  slots.reserve(needed);
  freeSlots.reserve(slots.capacity());
}

EntId EntIssueId(ENTBASE& entity) {
  auto& [slots, freeSlots] = Table();
  if (freeSlots.empty()) {
    slots.emplace_back();
    // Room for every slot to be free, so that withdrawing an id never allocates.
    freeSlots.reserve(slots.capacity());
    freeSlots.push_back(static_cast<uint32_t>(slots.size() - 1));
  }
  const uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  slots[index].entity = &entity;
  return {index, ++slots[index].serial};
}

void EntRevokeId(EntId id) {
  if (!EntFromId(id)) return;
  Table().slots[id.slot].entity = nullptr;
  Table().freeSlots.push_back(id.slot);
}

int EntLiveCount() { return static_cast<int>(Table().slots.size() - Table().freeSlots.size()); }

EntId EntIdOf(const ENTBASE* entity) { return entity ? entity->id : EntId{}; }

ENTBASE* EntFromId(EntId id) {
  const std::vector<Slot>& slots = Table().slots;
  return id.slot < slots.size() && slots[id.slot].serial == id.serial ? slots[id.slot].entity : nullptr;
}

void* EntToHandle(const ENTBASE* entity) {
  if (!entity) return nullptr;
  const EntId id = EntIdOf(entity);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle, never dereferenced
  return reinterpret_cast<void*>(kHandleTag | uint64_t{id.slot} << 32 | id.serial);
}

ENTBASE* EntFromHandle(const void* handle) {
  const auto bits = reinterpret_cast<uint64_t>(handle);
  if (!(bits & kHandleTag)) return nullptr;
  return EntFromId({static_cast<uint32_t>((bits & ~kHandleTag) >> 32), static_cast<uint32_t>(bits)});
}
