#pragma once

#include <type_traits>

#include "engine/entity/ent_ref.h"

// A place in a list of entities that stays good whatever is destroyed or moved. The next entity is chosen before the
// current one is visited, so what the last one adds behind itself is not visited. Lives on the stack only.
// The inline members are defined in ent_base.h.
class EntCursor {
 public:
  enum class List { kSiblings, kInstances };

  inline EntCursor(ENTBASE* first, List list);
  inline ~EntCursor();
  EntCursor(const EntCursor&) = delete;
  EntCursor& operator=(const EntCursor&) = delete;
  static void* operator new(size_t) = delete;

  // Null at the end.
  ENTBASE* Current() const { return current; }
  inline void Advance();

  // Moves every cursor that would come to the entity next past it, before the entity leaves the list.
  static void Skip(const ENTBASE& leaving, List list);

 private:
  static constinit inline EntCursor* innermost = nullptr;

  ENTBASE* current = nullptr;
  ENTBASE* next = nullptr;
  EntCursor* outer = nullptr;
  List list = List::kSiblings;
};

// The entities of kind T in a list, for one range-based for. The loop may destroy any entity.
template <class T>
class EntRange {
 public:
  struct End {};
  struct Iterator {
    T& operator*() const { return *static_cast<T*>(range.cursor.Current()); }
    bool operator!=(End) const { return range.cursor.Current() != nullptr; }
    void operator++() {
      range.cursor.Advance();
      range.SkipOtherKinds();
    }

    EntRange& range;
  };

  EntRange(ENTBASE* first, EntCursor::List list) : cursor(first, list) { SkipOtherKinds(); }

  Iterator begin() { return {*this}; }
  End end() { return {}; }

 private:
  void SkipOtherKinds() {
    if constexpr (!std::is_same_v<T, ENTBASE>)
      while (cursor.Current() && !EntCast<T>(cursor.Current())) cursor.Advance();
  }

  EntCursor cursor;
};
