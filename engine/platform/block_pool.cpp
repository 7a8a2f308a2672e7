/*
 * Recycles blocks of one size through a list whose links lie in the free blocks themselves, the
 * last given being the first taken.
 */
#include "engine/platform/block_pool.h"

#include <new>
#include <utility>

BlockPool::~BlockPool() {
  while (free) ::operator delete(std::exchange(free, free->next));
}

void BlockPool::Reserve(size_t count) {
  while (blocks < count) {
    // Give lists only blocks of exactly blockSize, so that is passed even where Size() is larger.
    Give(::operator new(Size()), blockSize);
    ++blocks;
  }
}

void* BlockPool::Take(size_t size) {
  if (size != blockSize) return ::operator new(size);
  if (!free) {
    ++blocks;
    return ::operator new(Size());
  }
  return std::exchange(free, free->next);
}

void BlockPool::Give(void* block, size_t size) {
  if (!block) return;
  if (size != blockSize) return ::operator delete(block);
  free = ::new (block) FreeBlock{free};
}
