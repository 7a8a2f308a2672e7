/*
 * Keeps an entity in two linked structures, the tree and the instance list of its class, and takes
 * it out of both when it dies. Destroy marks the entity, destroys its children, lets the class
 * react and then retires it; the memory is freed when the last EntPin lets go. Loops survive such
 * changes because an entity that leaves a list first moves on every EntCursor that was about to
 * visit it.
 */
#include "engine/entity/ent_base.h"

#include "engine/entity/ent_hooks.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/source_paths.h"
#include "engine/host/text.h"

namespace {

// The matrix getters return references, so they need an object that outlives the call.
constexpr MAT4 kIdentity = Mat4Identity();

}  // namespace

// Must run before the leaving entity's links are cleared, since it reads them. If a cursor stands
// on A with B next and B leaves, its next becomes C. Nested loops may wait for the same entity, so
// all open cursors are checked.
void EntCursor::Skip(const ENTBASE& leaving, List list) {
  for (EntCursor* cursor = innermost; cursor; cursor = cursor->outer)
    if (cursor->next == &leaving && cursor->list == list)
      cursor->next = list == List::kSiblings ? leaving.nextSibling : leaving.nextInstance;
}

void EntPin::Free(ENTBASE& entity) { delete &entity; }

ENTBASE::ENTBASE() : id(EntIssueId(*this)) {}

// Destroy has left nothing to do here, unless the entity is a member or a local, or got children after its death.
ENTBASE::~ENTBASE() {
  DestroyChildren();
  Retire();
}

bool ENTBASE::IsClassNamed(std::string_view className) const { return EqualsNoCase(GetClassName(), className); }

// Joining the class list needs the virtual GetClassDesc, which would still give ENTBASE's own
// record in the constructor. An override that does not call Super::Init leaves its entity out of
// the list.
int ENTBASE::Init() {
  AddToClassList();
  return 1;
}

void ENTBASE::Destroy() {
  // Ends the recursion when OnDestroy or a dying child calls Destroy on this entity again.
  if (!IsAlive()) return;
  const EntPin pin(*this);  // the last pin frees the entity
  life = Life::kDying;
  DestroyChildren();
  OnDestroy();
  DestroyChildren();  // any that OnDestroy made
  EntCallDestroyHook(*this);
  Retire();
  EntCallTreeChangedHook(*this);
  // Set last, just before the pin goes: Release frees only a dead entity, so pins that are
  // released during the steps above cannot free it too early.
  life = Life::kDead;
}

// Reads firstChild afresh each round, because destroying one child may add or remove others. Both
// branches unlink the child, so the loop moves on.
void ENTBASE::DestroyChildren() {
  while (firstChild) {
    // A child that is on its way out already is the one that set this off.
    if (firstChild->IsAlive())
      firstChild->Destroy();
    else
      firstChild->Unlink();
  }
}

// Runs again from the destructor after Destroy; by then the entity has left list and tree, and the
// first two calls return at once.
void ENTBASE::Retire() {
  RemoveFromClassList();
  Unlink();
  EntRevokeId(id);
}

// New entities go to the front, so the list runs from the newest to the oldest.
void ENTBASE::AddToClassList() {
  if (listedIn || !IsAlive()) return;
  listedIn = &GetClassDesc();
  nextInstance = listedIn->firstInstance;
  if (nextInstance) nextInstance->prevInstance = this;
  listedIn->firstInstance = this;
}

// Works from the stored listedIn, since in the destructor GetClassDesc no longer reaches the
// derived class. GAME::DestroyEntityTree relies on the removal: its loop destroys firstInstance
// until there is none.
void ENTBASE::RemoveFromClassList() {
  if (!listedIn) return;
  EntCursor::Skip(*this, EntCursor::List::kInstances);
  (prevInstance ? prevInstance->nextInstance : listedIn->firstInstance) = nextInstance;
  if (nextInstance) nextInstance->prevInstance = prevInstance;
  listedIn = nullptr;
  prevInstance = nextInstance = nullptr;
}

ENTBASE* ENTBASE::GetRoot() {
  ENTBASE* root = this;
  while (root->parent) root = root->parent;
  return root;
}

int ENTBASE::CountSubtree() const {
  int count = 1;
  for (const ENTBASE& child : Children()) count += child.CountSubtree();
  return count;
}

void ENTBASE::LinkAsLastChild(ENTBASE* newParent) {
  if (!CanLinkUnder(newParent)) return;
  Unlink();
  // lastChild is read only after Unlink. Otherwise an entity that already was the last child would
  // become its own sibling.
  Link(*newParent, newParent->lastChild, nullptr);
}

void ENTBASE::LinkAsFirstChild(ENTBASE* newParent) {
  if (!CanLinkUnder(newParent)) return;
  Unlink();
  Link(*newParent, nullptr, newParent->firstChild);
}

bool ENTBASE::CanLinkUnder(const ENTBASE* newParent) const {
  if (!newParent || newParent == this || !IsAlive()) return false;
  // An entity without children cannot be above newParent, so the climb that looks for a cycle is
  // needed only for the others.
  if (!firstChild) return true;
  for (const ENTBASE* ancestor = newParent->parent; ancestor; ancestor = ancestor->parent)
    if (ancestor == this) return false;
  return true;
}

// The entity must have no parent at this point. A null neighbour means that end of the list, and
// the parent's own pointer is set instead.
void ENTBASE::Link(ENTBASE& newParent, ENTBASE* before, ENTBASE* after) {
  parent = &newParent;
  prevSibling = before;
  nextSibling = after;
  (before ? before->nextSibling : parent->firstChild) = this;
  (after ? after->prevSibling : parent->lastChild) = this;
  EntCallTreeChangedHook(*this);
}

// Does not call the tree hook itself: in a move Link calls it once at the new place, and Destroy
// calls it after retiring the entity.
void ENTBASE::Unlink() {
  if (!parent) return;
  EntCursor::Skip(*this, EntCursor::List::kSiblings);
  (prevSibling ? prevSibling->nextSibling : parent->firstChild) = nextSibling;
  (nextSibling ? nextSibling->prevSibling : parent->lastChild) = prevSibling;
  parent = prevSibling = nextSibling = nullptr;
}

void ENTBASE::SetName(std::string_view text) { name = text.substr(0, kMaxNameLength); }

// Copies the name into the given buffer and swaps the two, so nothing is allocated if that buffer
// is large enough. The caller's string is left with the old buffer.
void ENTBASE::AdoptNameStorage(std::string&& storage) {
  storage.assign(name);
  name.swap(storage);
}

bool ENTBASE::SetSourcePath(std::string_view path) {
  if (path.empty()) return false;
  const std::string* const stored = EntInternPath(path);
  sourcePath = stored ? *stored : std::string();
  return stored != nullptr;
}

int ENTBASE::RecalcTree() {
  int result = 0;
  EntVisitAll(this, [&](ENTBASE& entity) { result = entity.Recalc(); });
  return result;
}

void ENTBASE::RecalcChildren() {
  for (ENTBASE& child : Children()) child.RecalcTree();
}

bool ENTBASE::PickTree(ENTPICKQUERY& query) {
  bool result = false;
  EntVisitAll(this, [&](ENTBASE& entity) { result = entity.Pick(query); });
  return result;
}

int ENTBASE::GameEventPre(int code, const GameEventData& data) {
  int result = 0;
  // The assigned result is also the answer to the walk: 0 from an entity keeps the event from its
  // children.
  EntWalk(this, [&](ENTBASE& entity) { return result = entity.GameEvent(code, data); });
  return result;
}

int ENTBASE::DrawSelected() {
  DrawDevOverlay();
  return kVisitChildren;
}

VECTOR3 ENTBASE::CopyPos() const {
  const VECTOR3* const position = GetPos();
  return position ? *position : VECTOR3{};
}

const MAT4& ENTBASE::GetModelMatrix() const { return kIdentity; }
const MAT4& ENTBASE::GetLocalMatrix() const { return kIdentity; }
const MAT4& ENTBASE::GetWorldMatrix() const { return kIdentity; }

// One direction is enough: an entity of category 1 that collides with nothing still collides with
// one whose collide mask contains 1.
bool ENTBASE::CollidesWith(const ENTBASE& other) const {
  return (other.GetCollisionCats() & GetCollideCats()) || (other.GetCollideCats() & GetCollisionCats());
}
