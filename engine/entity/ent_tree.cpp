/*
 * Searches an entity tree and carries input, updates, drawing and notices through it. The searches
 * share one recursive function that stops at the first entity its test accepts; collecting and
 * counting reuse it with tests that keep a tally and accept once they have enough. Most walks hand
 * an entity's answer to EntWalk, which goes on to the children when it is not zero. Input has its
 * own recursion, because there an answer can end the whole walk.
 */
#include "engine/entity/ent_tree.h"

namespace {

// Searches change nothing, so they need no cursors.
template <class Test>
ENTBASE* FindFirst(ENTBASE* root, const Test& test) {
  // A null root comes back as the null result, so callers need no test of their own.
  if (!root || test(*root)) return root;
  for (ENTBASE* child = root->FirstChild(); child; child = child->NextSibling())
    if (ENTBASE* const found = FindFirst(child, test)) return found;
  return nullptr;
}

template <class Test>
int Collect(ENTBASE* root, std::span<ENTBASE*> found, const Test& test) {
  // The test below stores a match before it compares the count, so an empty span would be written
  // past its end.
  if (found.empty()) return 0;
  size_t count = 0;
  FindFirst(root, [&](ENTBASE& entity) {
    if (test(entity)) found[count++] = &entity;
    // Accepting here ends the search. With room for 2 and 5 matches in the tree, the second match
    // makes count 2, and the other three are not visited.
    return count == found.size();
  });
  return static_cast<int>(count);
}

}  // namespace

ENTBASE* EntFindName(ENTBASE* root, std::string_view name) {
  if (name.empty()) return nullptr;
  return FindFirst(root, [&](const ENTBASE& entity) { return entity.HasName(name); });
}

ENTBASE* EntFindClass(ENTBASE* root, std::string_view className) {
  return FindFirst(root, [&](const ENTBASE& entity) { return entity.GetClassName() == className; });
}

ENTBASE* EntFindExactClass(ENTBASE* root, const ENTCLASSDESC& desc) {
  return FindFirst(root, [&](const ENTBASE& entity) { return &entity.GetClassDesc() == &desc; });
}

ENTBASE* EntFindClassAndName(ENTBASE* root, const ENTCLASSDESC& desc, std::string_view name) {
  if (name.empty()) return nullptr;
  return FindFirst(root, [&](const ENTBASE& entity) {
    // A root of another class is passed over even if its name fits, yet a child of that name is
    // accepted whatever its class.
    return entity.HasName(name) && (&entity != root || &entity.GetClassDesc() == &desc);
  });
}

int EntCollectExactClass(ENTBASE* root, const ENTCLASSDESC& desc, std::span<ENTBASE*> found) {
  return Collect(root, found, [&](const ENTBASE& entity) { return &entity.GetClassDesc() == &desc; });
}

int EntCollectClass(ENTBASE* root, std::string_view className, std::span<ENTBASE*> found) {
  return Collect(root, found, [&](const ENTBASE& entity) { return entity.IsClassNamed(className); });
}

int EntCountClass(ENTBASE* root, std::string_view className, int limit) {
  // The count is compared after it goes up, so a limit of 0 would not be met and the whole tree
  // would be counted.
  if (limit <= 0) return 0;
  int count = 0;
  FindFirst(root, [&](const ENTBASE& entity) { return entity.IsClassNamed(className) && ++count == limit; });
  return count;
}

int EntInputTree(ENTBASE* root, const SLINPUTEVENT& event) {
  if (!root) return kInputPassOn;
  const EntPin pin(*root);
  const int answer = root->HandleInput(event);
  // An answer that is neither pass-on nor consumed keeps the event from this entity's children,
  // but the caller's loop still offers it to the siblings.
  if (answer != kInputPassOn) return answer;
  for (ENTBASE& child : root->Children())
    if (EntInputTree(&child, event) == kInputConsumed) return kInputConsumed;
  return kInputPassOn;
}

void EntUpdateTree(ENTBASE* root, float dt) {
  EntWalk(root, [dt](ENTBASE& entity) { return entity.Update(dt); });
}

void EntPreDrawTree(ENTBASE* root) {
  EntWalk(root, [](ENTBASE& entity) { return entity.PreDraw(); });
}

void EntDrawTree(ENTBASE* root) {
  EntWalk(root, [](ENTBASE& entity) { return entity.Draw(); });
}

void EntDrawReflectionTree(ENTBASE* root) {
  EntWalk(root, [](ENTBASE& entity) { return entity.DrawReflection(); });
}

void EntNotifyRemoved(ENTBASE* root, ENTBASE& removed) {
  // Handlers may destroy the removed entity during the walk; the pin keeps the reference valid for
  // those that come later.
  const EntPin pin(removed);
  EntWalk(root, [&](ENTBASE& entity) { return entity.OnEntityRemoved(removed); });
}

void EntNotifyChanged(ENTBASE* root, ENTBASE& changed) {
  const EntPin pin(changed);
  EntWalk(root, [&](ENTBASE& entity) { return entity.OnEntityChanged(changed); });
}

void EntCollisionQueryTree(ENTBASE* root, ENTCOLLISIONQUERY& query) {
  // The answer is turned round for EntWalk: 1 means a hit and skips the children. Siblings are
  // still asked.
  EntWalk(root, [&](ENTBASE& entity) { return entity.CollisionQuery(query) != 1; });
}

void EntStartTree(ENTBASE* root) {
  EntVisitAll(root, [](ENTBASE& entity) { entity.Start(); });
}

void EntDrawDevTree(ENTBASE* root) {
  EntVisitAll(root, [](ENTBASE& entity) { entity.DrawDev(); });
}

void EntDrawDevOverlayTree(ENTBASE* root) {
  EntVisitAll(root, [](ENTBASE& entity) { entity.DrawDevOverlay(); });
}

void EntDrawSelectedTree(ENTBASE* root) {
  EntVisitAll(root, [](ENTBASE& entity) {
    // Tested inside the visit, so a selected child is drawn even when its parent is not selected.
    if (entity.TestFlags(EF_SELECTED)) entity.DrawSelected();
  });
}

void EntDestroyTree(ENTBASE* root) {
  if (root) root->Destroy();
}

void EntDestroyChildren(ENTBASE* entity) {
  if (!entity) return;
  for (ENTBASE& child : entity->Children()) child.Destroy();
}
