/*
 * Writes fields into bytes, reads them back, and checks that a failed read is remembered.
 */
#include "engine/platform/byte_stream.h"

#include <gtest/gtest.h>

TEST(ByteStream, WritesLittleEndianFieldsAndReadsThemBack) {
  ByteWriter out;
  out.U16(0x0201);
  out.F32(1);
  // The width includes the closing zero, so three bytes hold just "lo".
  out.Text("long", 3);
  out.WideText(u"€", 2);
  EXPECT_EQ(out.Written(), (Bytes{1, 2, 0, 0, 0x80, 0x3F, 'l', 'o', 0, 0xAC, 0x20, 0, 0}));

  ByteReader in(out.Written());
  EXPECT_EQ(in.U16(), 0x0201);
  EXPECT_EQ(in.F32(), 1);
  EXPECT_EQ(in.Text(3), "lo");
  EXPECT_EQ(in.WideText(2), u"€");
  EXPECT_TRUE(in.Ok());
}

TEST(ByteStream, ReadPastTheEndFailsForGood) {
  ByteReader in(AsBytes("abc"));
  EXPECT_FALSE(in.Holds(-1, 1));
  EXPECT_FALSE(in.Holds(2, 2));
  EXPECT_EQ(in.U32(), 0u);
  // The four-byte read failed on three bytes; now even one byte reads as 0, though "a" was never
  // consumed.
  EXPECT_EQ(in.U8(), 0);
  EXPECT_FALSE(in.Ok());
}
