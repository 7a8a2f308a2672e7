#pragma once

#include <cstdint>

// Counts the calls of operator new that this thread makes while it lives. Compiling a shader makes some, so draw one
// frame first. Under the address and thread sanitisers the count stays 0.
class AllocationCounter {
 public:
  AllocationCounter();
  int64_t Count() const;
  // False in the sanitised builds, whose counts stay 0: a test that wants to see an allocation asks this first.
  static bool Counts();

 private:
  [[maybe_unused]] int64_t start = 0;
};
