#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ENTBASE;

// Storage for the names of the creatures of one class that come and go while a stage plays: made while it loads,
// lent to each new creature and taken back from each that goes, so that naming one allocates nothing.
class NameStock {
 public:
  // So many more, each with room for the longest name.
  void Add(size_t count);
  // At the creature's Init; nothing when none is left.
  void Lend(ENTBASE& creature);
  // At the end of the creature's life; kept while there is room for it.
  void TakeBack(ENTBASE& creature);
  void Clear() { spare.clear(); }

 private:
  std::vector<std::string> spare;
};

// The stock of one class, which is never destroyed, like the class's memory pool.
template <class T>
NameStock& NamesOf() {
  static NameStock& names = *new NameStock;
  return names;
}
