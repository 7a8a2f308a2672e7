#pragma once

#include <span>
#include <vector>

#include "engine/entity/ent_ref.h"

// The selected entities and the one under the cursor. It keeps their EF_SELECTED, by which they are highlighted.
class Selection {
 public:
  static constexpr size_t kCapacity = 127;

  std::span<const EntRef<ENTBASE>> Entities() const { return entities; }
  ENTBASE* First() const { return entities.empty() ? nullptr : entities.front().Get(); }
  bool Contains(const ENTBASE* entity) const;

  // Null empties the selection.
  void SelectOnly(ENTBASE* entity);
  void AddToSelection(ENTBASE* entity);
  // The last one takes its place.
  void RemoveFromSelection(ENTBASE* entity);
  void Replace(size_t index, ENTBASE& entity);

  ENTBASE* Hovered() const { return hovered; }
  void Hover(ENTBASE* entity);

  // When the first one goes, the selection goes with it.
  void OnEntityRemoved(ENTBASE& entity);
  // Puts back the flags that reloading an entity takes away.
  void RestoreFlags() const;

 private:
  void Unmark(ENTBASE* entity) const;

  std::vector<EntRef<ENTBASE>> entities;
  EntRef<ENTBASE> hovered;
};
