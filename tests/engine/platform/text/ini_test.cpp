/*
 * Checks the INI reader, which keeps one open file and one current section as global state. A test
 * opens text, selects a section and then reads values from it; a section opened for its lines is
 * independent of that state. The cases pin down how loosely names are matched, so tightening the
 * search would change results.
 */
#include "engine/platform/text/ini.h"

#include <gtest/gtest.h>

#include "engine/platform/text/value_text.h"
#include "tests/support/folders.h"

namespace {

class Ini : public testing::Test {
 protected:
  ~Ini() override { SlIniClose(); }

  void Open(std::string_view text) {
    // Each text goes to the same path, and opening an already open path would keep the old text.
    SlIniClose();
    ASSERT_EQ(SlIniOpen(folder.Write("a.ini", text)), 0);
  }

  TempFolder folder;
};

TEST_F(Ini, MatchesHeadersAndKeysAsSubstrings) {
  // A key is found wherever x= occurs, even in pos.x=1 or after a semicolon, but not with a space
  // before the equals sign. The first match decides: if it is empty, the default is returned and
  // the search ends. A bracket ends the section only when it starts a line, leading blanks aside.
  const struct {
    const char *text, *section, *value;
  } cases[] = {
      {"[A]\r\nx= \t12 13 \r\n", "A", "12 13"},
      {"[A]x=1", "A", "1"},
      {"[A]\npos.x=1\nx=2", "A", "1"},
      {"[A]\n; x=1\nx=2", "A", "1"},
      {"[A]\nx =1\nX=2", "A", "none"},
      {"[A]\nx= \r\nx=2", "A", "none"},
      {"[a]\nx=1", "A", "none"},
      {"[A]\n \t[B]\nx=1", "A", "none"},
      {"[A]\ny=[B]\nx=1", "A", "1"},
      {"; see [A]\nx=1\n[A]\nx=2", "A", "1"},
      {"[[A]]\nx=1", "A", "1"},
      {"[A]\nx=1\n[A[0]]\nx=2", "A[0]", "2"},
      {"[]\nx=1", "", "1"},
  };
  for (const auto& [text, section, value] : cases) {
    Open(text);
    SlIniSection(section);
    EXPECT_EQ(SlIniGetString("x", "none"), value) << text;
  }
}

TEST_F(Ini, ConvertsAndCutsValues) {
  Open("[A]\na=0x1F\nb=0X1f\nc=1e3\nd=-0x10\ne=0xFFFFFFFF\nf=" + std::string(3000, 'x'));
  EXPECT_EQ(SlIniGetInt("a", 7), 7);
  ASSERT_EQ(SlIniSection("A"), 0);
  // Parsing stops at the first unusable character, so 1e3 gives 1 and -0x10 gives 0. The default 7
  // is for missing keys only.
  for (const auto& [key, value] : {std::pair{"a", 31}, {"b", 31}, {"c", 1}, {"d", 0}, {"e", -1}, {"z", 7}})
    EXPECT_EQ(SlIniGetInt(key, 7), value) << key;
  EXPECT_EQ(SlIniGetFloat("c", 0), 1000);
  EXPECT_EQ(SlIniGetFloat("a", 7), 0);
  EXPECT_EQ(SlIniGetString("f", "").size(), 2047u);
  EXPECT_EQ(SlIniGetString("z", "fallback", 4), "fall");
  // A failed selection also drops the current section, so key a is no longer found.
  EXPECT_EQ(SlIniSection("B"), -1);
  EXPECT_FALSE(SlIniFindValue("a"));
}

TEST_F(Ini, DoesNotReloadTheSamePath) {
  Open("[A]\nx=1");
  SlIniSection("A");
  const std::string path = folder.Write("a.ini", "[A]\nx=2");
  // Paths are compared without case. The result 1 means still open: the old text and section
  // remain.
  EXPECT_EQ(SlIniOpen((folder / "A.INI").string()), 1);
  EXPECT_EQ(SlIniGetInt("x", 0), 1);
  EXPECT_EQ(SlIniOpen(path + ".missing"), -1);
  // The failed open has closed the previous file, which is why the next open loads again.
  EXPECT_EQ(SlIniSection("A"), -1);
  EXPECT_EQ(SlIniOpen(path), 0);
}

// The key 0x101 acts like 1, so only its low byte counts.
TEST_F(Ini, Descrambles) {
  // "[A]x=1" with the lowest bit of each byte flipped.
  ASSERT_EQ(SlIniOpenXor(folder.Write("a.dat", "Z@\\y<0"), 0x101), 0);
  SlIniSection("A");
  EXPECT_EQ(SlIniGetInt("x", 0), 1);
}

TEST_F(Ini, EnumeratesSectionsEvenOfOneName) {
  Open("[A]\nx=1\n[A]\nx=2\n[Longer]\n[Broken\n]");
  SlIniFirstSection();
  for (const int x : {1, 2}) {
    EXPECT_EQ(SlIniNextSection(), "A");
    // Enumerating also selects the section, which is how the second of two equal names is reached.
    EXPECT_EQ(SlIniGetInt("x", 0), x);
  }
  EXPECT_EQ(SlIniNextSection(4), "Long");
  EXPECT_FALSE(SlIniNextSection());
}

TEST_F(Ini, ReadsTheLinesOfASectionWhateverIsOpenedMeanwhile) {
  Open("[A]\r\n\r\n  one \r\ntoo long\nthree\n[B]\n[C]last");
  SlIniSection("B");
  // While B is selected, B and the earlier A can be opened but the later C cannot; C opens after
  // SlIniFirstSection.
  EXPECT_FALSE(SlIniSectionOpen("C"));
  EXPECT_TRUE(SlIniSectionOpen("B"));
  SLINISECTION first = SlIniSectionOpen("A").value();
  SlIniFirstSection();
  SLINISECTION last = SlIniSectionOpen("C").value();
  Open("");
  // Blank lines are skipped and leading blanks removed, but the carriage return stays. A line over
  // 5 characters loses its rest, and the end keeps giving empty text.
  for (auto line : {"one \r", "too l", "three", "", ""}) EXPECT_EQ(SlIniSectionReadLine(first, 5), line);
  for (auto line : {"last", ""}) EXPECT_EQ(SlIniSectionReadLine(last), line);
}

TEST(ValueText, PrintsAndParses) {
  for (const auto& [value, text] : {std::pair{1.5f, "1.5"}, {200.0f, "200.0"}, {-0.05f, "-0.05"}, {1e-9f, "0.0"}})
    EXPECT_EQ(SlFormatFloat(value), text);
  // Digits beyond eight push out the first ones, leaving the low 32 bits.
  for (const auto& [text, value] :
       {std::pair{"0xG1", 1}, {"x1F", 31}, {"0x", 0}, {"1\xe4", 0}, {"123456789", 0x23456789}})
    EXPECT_EQ(SlParseHex(text), value) << text;
  // Other backslashes are simply dropped, so two of them before an n still make a newline.
  EXPECT_EQ(SlUnescapeNewlines("a\\nb\\tn\\\\n\\"), "a\nbtn\n");
}

}  // namespace
