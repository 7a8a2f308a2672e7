/*
 * Compares packed string tables and scrambled rows byte by byte, and checks that faulty sources
 * are refused with a message that points to the fault.
 */
#include "tools/bake/kit/tables.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

TEST(Tables, StringsAreFoundByNumber) {
  // Offsets count bytes from the end of the offset list. Text 0 takes 4 bytes with its closing
  // zero, so text 1, which the source lacks, is an empty string at 4, and text 2 starts at 6. The
  // order of the source lines does not matter.
  const Bytes expected = {3,    0, 0, 0, 0, 0, 0,   0, 4,    0, 0,   0, 6, 0, 0, 0,  // the count and the offsets
                          0xE9, 0, 0, 0, 0, 0, 'a', 0, '\n', 0, 'b', 0, 0, 0};
  EXPECT_EQ(StringTable("strings/Test.txt", "# a note\n2 a\\nb\n\n0 é\n"), expected);
  EXPECT_THROW(StringTable("strings/Test.txt", "1 a\n1 b\n"), std::runtime_error);
  EXPECT_THROW(StringTable("strings/Test.txt", "no number\n"), std::runtime_error);
}

// Each would give the game no text, or texts under the wrong numbers; the fault names the file and the line.
TEST(Tables, StringsThatCannotBeReadAsWrittenFail) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"# only a note\n", "data/strings/Test.txt: it has no texts"},
      {"", "data/strings/Test.txt: it is empty"},
      {"1 a\n2 b", "data/strings/Test.txt:2: its last line has no line end, so it was cut short"},
      {"1 a\n2\tb\n", "data/strings/Test.txt:2: it starts with no string number"},
      {"# note\n12x a\n", "data/strings/Test.txt:2: it starts with no string number"},
      {"65536 a\n", "data/strings/Test.txt:1: it starts with no string number from 0 to 65535"},
      {"99999999999 a\n", "data/strings/Test.txt:1: it starts with no string number"},
      {"1 caf\xE9\n", "data/strings/Test.txt:1: it is not UTF-8"},
      {"1 a\n\n1 b\n", "data/strings/Test.txt:3: the number 1 is taken"},
      {"1 a\x01\n", "data/strings/Test.txt:1: byte 4 is 0x01, which is not text"}};
  for (const auto& [source, fault] : cases) {
    try {
      StringTable("strings/Test.txt", source);
      // Reached only if nothing was thrown.
      ADD_FAILURE() << source;
    } catch (const std::runtime_error& error) {
      // Only the start is compared, so a message may go on with further detail.
      EXPECT_THAT(error.what(), testing::StartsWith(fault)) << source;
    }
  }
}

TEST(Tables, ScrambledRowsCarryNoComments) {
  // Each byte is XORed with the key: '1' is 0x31 and becomes 0xC1. The last byte, 0xFA, is a line
  // end that the source itself did not have.
  EXPECT_EQ(Scrambled(WithoutComments("# id\n1,a"), 0xF0), (Bytes{0xC1, 0xDC, 0x91, 0xFA}));
}

}  // namespace
}  // namespace bake
