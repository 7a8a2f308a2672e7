#pragma once

#include <span>
#include <string_view>

#include "engine/entity/ent_base.h"

// Searches and walks. All go depth first, parents before children; all take a null root as an empty tree.

// Searches give the first match. An empty name finds nothing.
ENTBASE* EntFindName(ENTBASE* root, std::string_view name);
// By the registered name, in its exact letter case.
ENTBASE* EntFindClass(ENTBASE* root, std::string_view className);
ENTBASE* EntFindExactClass(ENTBASE* root, const ENTCLASSDESC& desc);
// Only the root is tested for the class: below it, the name alone decides.
ENTBASE* EntFindClassAndName(ENTBASE* root, const ENTCLASSDESC& desc, std::string_view name);

// These fill `found` from its start and give the count. Class names match in any letter case.
int EntCollectExactClass(ENTBASE* root, const ENTCLASSDESC& desc, std::span<ENTBASE*> found);
int EntCollectClass(ENTBASE* root, std::string_view className, std::span<ENTBASE*> found);
int EntCountClass(ENTBASE* root, std::string_view className, int limit);

// The first entity of that name, if it is a T.
template <class T>
T* EntFind(ENTBASE* root, std::string_view name) {
  return EntCast<T>(EntFindName(root, name));
}

// The first entity of exactly the class T.
template <class T>
T* EntFind(ENTBASE* root) {
  return static_cast<T*>(EntFindExactClass(root, EntClassDescOf<T>()));
}

// Every live entity of exactly the class T, in any tree or none, newest first:
// for (ENTCLAYPIGEON& clay : EntInstances<ENTCLAYPIGEON>()).
template <class T>
EntRange<T> EntInstances() {
  return EntRange<T>(EntClassDescOf<T>().firstInstance, EntCursor::List::kInstances);
}

// The newest of them.
template <class T>
T* EntFirstInstance() {
  return static_cast<T*>(EntClassDescOf<T>().firstInstance);
}

// Walks survive the destruction of any entity, including the one being visited.

// kInputConsumed when any entity consumed the event; otherwise the root's own answer.
int EntInputTree(ENTBASE* root, const SLINPUTEVENT& event);

// These leave out the children of an entity that answers 0.
void EntUpdateTree(ENTBASE* root, float dt);
void EntPreDrawTree(ENTBASE* root);
void EntDrawTree(ENTBASE* root);
void EntDrawReflectionTree(ENTBASE* root);
void EntNotifyRemoved(ENTBASE* root, ENTBASE& removed);
void EntNotifyChanged(ENTBASE* root, ENTBASE& changed);

// This one leaves out the children of an entity that answers 1.
void EntCollisionQueryTree(ENTBASE* root, ENTCOLLISIONQUERY& query);

// These visit every entity.
void EntStartTree(ENTBASE* root);
void EntDrawDevTree(ENTBASE* root);
void EntDrawDevOverlayTree(ENTBASE* root);
void EntDrawSelectedTree(ENTBASE* root);

void EntDestroyTree(ENTBASE* root);
// Keeps the entity itself.
void EntDestroyChildren(ENTBASE* entity);

namespace ent_detail {

template <class Visit>
void WalkChildren(ENTBASE& parent, const Visit& visit) {
  for (ENTBASE& child : parent.Children())
    if (visit(child) && child.FirstChild()) WalkChildren(child, visit);
}

}  // namespace ent_detail

// A walk of one's own: `visit(ENTBASE&)` says whether to go on to that entity's children.
template <class Visit>
void EntWalk(ENTBASE* root, const Visit& visit) {
  if (!root) return;
  const EntPin pin(*root);
  if (visit(*root)) ent_detail::WalkChildren(*root, visit);
}

// The same, for a walk that leaves nothing out.
template <class Visit>
void EntVisitAll(ENTBASE* root, const Visit& visit) {
  EntWalk(root, [&](ENTBASE& entity) {
    visit(entity);
    return true;
  });
}
