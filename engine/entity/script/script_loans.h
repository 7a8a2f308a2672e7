#pragma once

#include <cstddef>
#include <map>
#include <utility>

#include "engine/entity/ent_ref.h"

// The objects other than entities that scripts may point at. A script's light userdata counts as a T only while a T
// at that address is on loan, so no script can reach freed memory or take one kind of object for another.
class ScriptLoans {
 public:
  // A part of an entity, on loan until that entity is destroyed.
  template <class T>
  void LendPart(T& part, ENTBASE& owner) {
    Add(KeyOf<T>(&part), &owner);
  }
  // An object on loan until it has been taken back as often as it was lent.
  template <class T>
  void Lend(T& object) {
    Add(KeyOf<T>(&object), nullptr);
  }
  template <class T>
  void TakeBack(T& object) {
    Remove(KeyOf<T>(&object));
  }

  template <class T>
  T* Find(void* pointer) const {
    return Holds(KeyOf<T>(pointer)) ? static_cast<T*>(pointer) : nullptr;
  }

 private:
  using Key = std::pair<const void*, const void*>;  // the address and the kind

  struct Loan {
    EntRef<ENTBASE> owner;
    int count = 0;  // for those without an owner

    bool IsLive() const { return count > 0 || owner; }
  };

  template <class T>
  static inline char kindTag = 0;

  template <class T>
  static Key KeyOf(const void* address) {
    return {address, &kindTag<std::remove_const_t<T>>};
  }

  void Add(Key key, ENTBASE* owner);
  void Remove(Key key);
  bool Holds(Key key) const;

  std::map<Key, Loan> loans;
  size_t sweepAt = 0;
};
