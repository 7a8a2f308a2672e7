#include "tools/bake/kit/tables.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(Tables, StringsAreFoundByNumber) {
  const Bytes expected = {3,    0, 0, 0, 0, 0, 0,   0, 4,    0, 0,   0, 6, 0, 0, 0,  // the count and the offsets
                          0xE9, 0, 0, 0, 0, 0, 'a', 0, '\n', 0, 'b', 0, 0, 0};
  EXPECT_EQ(StringTable("# a note\n2 a\\nb\n\n0 é\n"), expected);
  EXPECT_THROW(StringTable("1 a\n1 b\n"), std::runtime_error);
  EXPECT_THROW(StringTable("no number\n"), std::runtime_error);
}

TEST(Tables, ScrambledRowsCarryNoComments) {
  EXPECT_EQ(Scrambled(WithoutComments("# id\n1,a"), 0xF0), (Bytes{0xC1, 0xDC, 0x91, 0xFA}));
}

}  // namespace
}  // namespace bake
