/*
 * Takes blocks from a pool and gives them back, watching addresses and the block count to tell
 * reuse from new memory. Requests of another size go round the pool.
 */
#include "engine/platform/block_pool.h"

#include <gmock/gmock.h>

namespace {

TEST(BlockPool, GivesBackWhatWasReturnedAndMakesBlocksOnlyWhenNoneIsFree) {
  BlockPool pool(48);
  pool.Reserve(2);
  EXPECT_EQ(pool.Blocks(), 2u);
  void* const first = pool.Take(48);
  void* const second = pool.Take(48);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.Blocks(), 2u);

  // Once both are out, a third is made and kept.
  void* const third = pool.Take(48);
  EXPECT_EQ(pool.Blocks(), 3u);
  pool.Give(second, 48);
  EXPECT_EQ(pool.Take(48), second);
  // Reserve counts the blocks that are out as well as the free ones: three exist, so asking for
  // two adds none.
  pool.Reserve(2);  // there are more already
  EXPECT_EQ(pool.Blocks(), 3u);
  for (void* block : {first, second, third}) pool.Give(block, 48);
}

TEST(BlockPool, OtherSizesComeFromTheHeap) {
  BlockPool pool(48);
  pool.Reserve(1);
  for (size_t size : {1u, 47u, 49u, 4096u}) {
    void* const block = pool.Take(size);
    ASSERT_NE(block, nullptr) << size;
    // Writing the last byte shows that the block really has the size asked for.
    static_cast<char*>(block)[size - 1] = 1;
    pool.Give(block, size);
    EXPECT_EQ(pool.Blocks(), 1u) << size;
  }
}

TEST(BlockPool, BlocksSmallerThanALinkStillHoldOne) {
  // A free block stores the link to the next one, so one-byte blocks have to be made larger
  // inside.
  BlockPool pool(1);
  pool.Reserve(3);
  void* const block = pool.Take(1);
  pool.Give(block, 1);
  EXPECT_EQ(pool.Take(1), block);
  pool.Give(block, 1);
}

}  // namespace
