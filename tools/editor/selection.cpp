/*
 * Keeps the highlight flag in step with two things at once, the selected list and the hovered
 * entity. Whoever leaves one of them passes through a common check that clears the flag only if
 * nothing else still needs it. That check reads the current state, so the list or the hovered
 * reference has to be updated before it runs.
 */
#include "tools/editor/selection.h"

#include <algorithm>
#include <utility>

#include "engine/entity/ent_tree.h"
#include "engine/entity/utility/viewport.h"
#include "engine/world/view/menu_root.h"
#include "engine/world/view/scene_view.h"

namespace {

// The selection pass reaches what a view shows only through the view's own flag.
template <class... Views>
struct FlaggedViews {
  // True if the entity is of at least one of the view types.
  static bool Include(ENTBASE& entity) { return (EntCast<Views>(&entity) || ...); }
  static void Restore() { (RestoreAll<Views>(), ...); }

  template <class View>
  static void RestoreAll() {
    for (View& view : EntInstances<View>()) view.SetFlags(EF_SELECTED);
  }
};
using Views = FlaggedViews<ENTSCENEVIEW, ENTVIEWPORT, ENTMENUROOT>;

}  // namespace

bool Selection::Contains(const ENTBASE* entity) const {
  return entity && std::ranges::count(entities, entity, &EntRef<ENTBASE>::Get) > 0;
}

void Selection::SelectOnly(ENTBASE* entity) {
  // The list is emptied first; otherwise Unmark would find each old entity still selected and
  // leave its flag on.
  for (ENTBASE* old : std::exchange(entities, {})) Unmark(old);
  AddToSelection(entity);
}

void Selection::AddToSelection(ENTBASE* entity) {
  if (!entity || entities.size() == kCapacity || Contains(entity)) return;
  entities.push_back(entity);
  entity->SetFlags(EF_SELECTED);
}

void Selection::RemoveFromSelection(ENTBASE* entity) {
  const auto found = std::ranges::find(entities, entity, &EntRef<ENTBASE>::Get);
  if (found == entities.end()) return;
  *found = entities.back();
  // Removing A from A, B, C leaves C, B, so First() then gives C.
  entities.pop_back();
  Unmark(entity);
}

void Selection::Replace(size_t index, ENTBASE& entity) {
  // The new entity is in its slot before the old one is unmarked.
  Unmark(std::exchange(entities[index], &entity));
  entity.SetFlags(EF_SELECTED);
}

void Selection::Hover(ENTBASE* entity) {
  Unmark(std::exchange(hovered, entity));
  if (entity) entity->SetFlags(EF_SELECTED);
}

// References to the entity may read null by now.
void Selection::OnEntityRemoved(ENTBASE& entity) {
  const auto isGone = [&](const EntRef<ENTBASE>& selected) { return !selected || selected.Get() == &entity; };
  // Has to precede the erase, after which another entity would be in front and the selection would
  // survive.
  if (!entities.empty() && isGone(entities.front())) SelectOnly(nullptr);
  std::erase_if(entities, isGone);
}

void Selection::RestoreFlags() const {
  Views::Restore();
  for (ENTBASE* entity : entities)
    if (entity) entity->SetFlags(EF_SELECTED);
}

void Selection::Unmark(ENTBASE* entity) const {
  // An entity both hovered and selected keeps its flag until it is neither; views keep theirs for
  // good.
  if (entity && entity != hovered.Get() && !Contains(entity) && !Views::Include(*entity))
    entity->ClearFlags(EF_SELECTED);
}
