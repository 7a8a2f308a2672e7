#include "tests/render_support/allocation_counter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZER_OWNS_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_OWNS_HEAP
#endif
#endif

namespace {
thread_local int64_t tAllocations = 0;
}

AllocationCounter::AllocationCounter() : start(tAllocations) {}

#ifdef SANITIZER_OWNS_HEAP

// Replacing operator new would blind the sanitiser to mismatched deletes, and its hook cannot tell new from the
// driver's malloc. So a sanitised build counts nothing.
int64_t AllocationCounter::Count() const { return 0; }

bool AllocationCounter::Counts() { return false; }

#else

int64_t AllocationCounter::Count() const { return tAllocations - start; }

bool AllocationCounter::Counts() { return true; }

// The array and nothrow forms call these.
void* operator new(std::size_t size) {
  ++tAllocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
