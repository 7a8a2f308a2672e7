/*
 * Passes string buffers between a spare list and the creatures, so that their capacity outlives
 * each creature.
 */
#include "game/wildlife/creatures/name_stock.h"

#include "engine/entity/ent_base.h"

void NameStock::Add(size_t count) {
  spare.reserve(spare.size() + count);
  for (size_t i = 0; i < count; ++i) spare.emplace_back().reserve(ENTBASE::kMaxNameLength);
}

void NameStock::Lend(ENTBASE& creature) {
  if (spare.empty()) return;
  creature.AdoptNameStorage(std::move(spare.back()));
  spare.pop_back();
}

void NameStock::TakeBack(ENTBASE& creature) {
  if (spare.size() == spare.capacity()) return;
  std::string storage = creature.ReleaseNameStorage();
  // A shorter buffer is dropped, as a long name would make it allocate.
  if (storage.capacity() >= ENTBASE::kMaxNameLength) spare.push_back(std::move(storage));
}
