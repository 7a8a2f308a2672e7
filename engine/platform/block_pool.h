#pragma once

#include <cstddef>

// Memory for objects of one size, which it keeps for the next of them when one goes: after the first of each in a
// stage, or after Reserve, making one allocates nothing. A class takes its memory from here through operator new and
// delete of its own. It gives nothing back until it ends, so it suits objects of which only a few live at once.
class BlockPool {
 public:
  explicit BlockPool(size_t blockSize) : blockSize(blockSize) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  // So many blocks in all, free or taken.
  void Reserve(size_t count);
  // A block of the pool's size; any other size comes from the heap and must be given back with that size.
  void* Take(size_t size);
  void Give(void* block, size_t size);

  size_t Blocks() const { return blocks; }

 private:
  // A free block holds the link to the next one.
  struct FreeBlock {
    FreeBlock* next;
  };

  static constexpr size_t kMinimumSize = sizeof(FreeBlock);

  size_t Size() const { return blockSize < kMinimumSize ? kMinimumSize : blockSize; }

  size_t blockSize = 0;
  size_t blocks = 0;
  FreeBlock* free = nullptr;
};

// The pool of one class, which is never destroyed: the last of its objects may go after the program's statics.
template <class T>
BlockPool& PoolOf() {
  static BlockPool& pool = *new BlockPool(sizeof(T));
  return pool;
}
