#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kCacheLineBytes = 64;

// Asks the cache for memory that is about to be written, so that fetching it overlaps whatever the caller does
// meanwhile. It is only a hint: nothing is read, and an address that is not mapped does no harm.
inline void PrefetchForWrite(const void* first, size_t bytes) {
  const uintptr_t begin = reinterpret_cast<uintptr_t>(first);
  for (uintptr_t line = begin & ~(kCacheLineBytes - 1); line < begin + bytes; line += kCacheLineBytes)
    __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
}
