#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class ENTBASE;
struct ENTCLASSNODE;

// One static record per class, made by ENT_CLASS. The base links form the inheritance chain.
struct ENTCLASSDESC {
  // ECF_SELECTABLE | ECF_DRAW | ECF_DRAWDEV | ECF_MOVE | ECF_DRAWOVERLAY
  static constexpr uint32_t kInitialFlags = 0x1F;

  // Whether this is that class or derived from it.
  bool IsKindOf(const ENTCLASSDESC& other) const { return this == &other || (base && base->IsKindOf(other)); }

  const char* cppName = "";  // "ENTVIEWPORT"
  const ENTCLASSDESC* base = nullptr;
  const char* name = "";             // "Viewport", as scripts and files know it; empty for a class that is only a base
  uint32_t flags = kInitialFlags;    // ECF_*; each registration starts them afresh
  ENTBASE* firstInstance = nullptr;  // the newest entity of exactly this class
  ENTCLASSNODE* node = nullptr;      // while the class is registered
};

// Whether the entity is of that class or of one derived from it. False for null.
bool EntIsKindOf(const ENTCLASSDESC& desc, const ENTBASE* entity);

// The record of a class that has its ENT_CLASS line.
template <class T>
ENTCLASSDESC& EntClassDescOf() {
  static_assert(std::is_same_v<typename T::Self, T>, "The class lacks ENT_CLASS or ENT_BASE_CLASS");
  return T::classDesc;
}

// The only downcast: null for null and for an entity of another kind.
template <class T>
T* EntCast(ENTBASE* entity) {
  return EntIsKindOf(EntClassDescOf<T>(), entity) ? static_cast<T*>(entity) : nullptr;
}
template <class T>
const T* EntCast(const ENTBASE* entity) {
  return EntCast<T>(const_cast<ENTBASE*>(entity));
}

// Names one entity for good: no later entity has the same id. The default names none.
struct EntId {
  uint32_t slot = 0;
  uint32_t serial = 0;
};

EntId EntIdOf(const ENTBASE* entity);
// How many entities live, in any tree or none.
int EntLiveCount();
// Null once the entity is destroyed.
ENTBASE* EntFromId(EntId id);
// Room for ids of so many entities more than live now, so that issuing them allocates nothing. For what a stage makes
// while it plays, reserved while it loads.
void EntReserveIds(size_t count);
// For ENTBASE, at the start and the end of its life.
EntId EntIssueId(ENTBASE& entity);
void EntRevokeId(EntId id);

// The light userdata that stands for an entity in scripts. It is no address: EntFromHandle takes any value, and gives
// null for all but the handle of a live entity. Null stands for null.
void* EntToHandle(const ENTBASE* entity);
ENTBASE* EntFromHandle(const void* handle);

// The only way to keep another entity. It is used like a pointer, and reads null once that entity is destroyed.
// Declaring one needs only a forward declaration of T.
template <class T>
class EntRef {
 public:
  EntRef() = default;
  EntRef(std::nullptr_t) {}
  EntRef(T* entity) : id(EntIdOf(entity)) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> EntRef(const EntRef<Derived>& other) : EntRef(other.Get()) {}

  T* Get() const { return static_cast<T*>(EntFromId(id)); }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void* Handle() const { return EntToHandle(EntFromId(id)); }
  // An entity of another kind is none.
  void SetHandle(const void* handle) { *this = EntCast<T>(EntFromHandle(handle)); }

 private:
  EntId id;
};
