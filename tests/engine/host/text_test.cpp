/*
 * Checks number parsing at its limits and text conversion between UTF-8 and UTF-16, broken input
 * included.
 */
#include "engine/host/text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

TEST(Text, ParsesTheDecimalNumberAtTheStart) {
  const struct {
    const char* text;
    int whole;
    float real;
  } cases[] = {{" \t-12.5e1x", -12, -125},
               {"+.5", 0, 0.5f},
               {"", 0, 0},
               {"0x10", 0, 0},
               {"inf", 0, 0},
               {"-nan", 0, 0},
               {"--1", 0, 0},
               {"1e99", 1, FLT_MAX},
               {"99999999999", INT_MAX, 99999999999.f},
               {"-99999999999", INT_MIN, -99999999999.f}};
  for (const auto& c : cases) {
    // The whole number stops at the "e" that the real one reads on through: "1e99" gives 1 and
    // FLT_MAX.
    EXPECT_EQ(ParseInt(c.text), c.whole) << c.text;
    EXPECT_EQ(ParseFloat(c.text), c.real) << c.text;
  }
}

TEST(Text, ConvertsUtf8BothWaysAndKeepsStrayBytes) {
  EXPECT_EQ(FromUtf8("aé€😀"), u"aé€😀");
  EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
  // A byte that starts no valid sequence becomes the character of the same number: E9 before "t"
  // is é, the overlong C0 80 gives two characters, and the cut-off E2 gives â.
  EXPECT_EQ(FromUtf8("\xE9t\xC0\x80\xE2"), u"étÀ\u0080â");
}
