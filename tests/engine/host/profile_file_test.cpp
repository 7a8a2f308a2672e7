/*
 * Looks names up in a small ini file and compares the bytes of an edited one after saving.
 */
#include "engine/host/profile_file.h"

#include <gtest/gtest.h>

#include "tests/support/folders.h"

TEST(ProfileFile, ReadsWholeNamesInAnyCase) {
  const TempFolder folder;
  const host::ProfileFile file(
      folder.Write("a.ini", "loose=0\n [ Video ] \n; width=1\nmaxwidth=2\n Width = 3 \nwidth=4\nnone=\n[video]\nx=5"));
  // The first match wins, 3 over the later 4, and "maxwidth" does not pass for "width". A second
  // [video] section is not merged in, so "x" stays unknown.
  EXPECT_EQ(file.Get("VIDEO", "width"), "3");
  EXPECT_EQ(file.Get("video", "none"), "");
  for (auto key : {"loose", "x", "; width", "idth"}) EXPECT_FALSE(file.Get("video", key)) << key;
}

TEST(ProfileFile, ChangesOnlyWhatIsSet) {
  const TempFolder folder;
  host::ProfileFile file(folder.Write("a.ini", "; note\r\n[One]\r\nA = 1\r\nb = 2\r\n\r\n[Two]\r\nc=3"));
  file.Set("one", "a", "10");
  file.Set("one", "new", "first");
  file.Set("ONE", "new", "second");
  file.Set("Three", "text", "x\n[Two]");
  ASSERT_TRUE(file.Save());
  // A changed line takes the new spelling, a new key goes above the section's closing blank line,
  // and a line break in a value becomes a space, so it cannot open a section.
  EXPECT_EQ(folder.Read("a.ini"),
            "; note\r\n[One]\r\na=10\r\nb = 2\r\nnew=second\r\n\r\n[Two]\r\nc=3\r\n[Three]\r\ntext=x [Two]\r\n");
}
