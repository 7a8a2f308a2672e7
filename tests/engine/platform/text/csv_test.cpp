/*
 * Checks how CSV text is split into rows and cells and how typed reads move through them. Cells
 * renders a whole file as one string, so a case shows both structure and content.
 */
#include "engine/platform/text/csv.h"

#include <gtest/gtest.h>

#include "tests/support/folders.h"

namespace {

SLCSVFILE Opened(std::string_view text, int key = 0) {
  SLCSVFILE file;
  // The temporary folder lasts only for this statement, so Open must have read everything.
  EXPECT_TRUE(file.Open(TempFolder().Write("a.csv", text), key));
  return file;
}

// Each cell in angle brackets, and a slash between rows.
std::string Cells(SLCSVFILE file) {
  std::string cells;
  do {
    while (const auto cell = file.ReadCell(12)) cells += "<" + *cell + ">";
    cells += "/";
  } while (file.NextLine());
  // Drops the slash after the last row.
  cells.pop_back();
  return cells;
}

TEST(Csv, SplitsRowsIntoCells) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {R"(a,"b,c","say ""hi""")", R"(<a><b,c><say "hi">)"},
      {"a,,\nb,\r\nc", "<a><>/<b><>/<c>"},
      {R"("",x)", "<><x>"},
      {"\"two\r\nlines\",b\nc", "<two\nlines><b>/<c>"},
      {"a\"b,c", "<ab><c>"},
      {"more than twelve,b", "<more than tw><b>"},
      {"\"never closed", "<never closed>"},
  };
  for (const auto& [text, cells] : cases) EXPECT_EQ(Cells(Opened(text)), cells);
  // The scrambled text contains no comma, so descrambling must come before splitting.
  EXPECT_EQ(Cells(Opened("`-c", 1)), "<a><b>");
  EXPECT_FALSE(SLCSVFILE().Open("no such file"));
}

TEST(Csv, SkipsQuotedNewlinesAndMarksMissingCells) {
  SLCSVFILE file = Opened("\"a\nb\",c\nskipped,12,true,no,0.5,2\n");
  ASSERT_TRUE(file.NextLine() && file.SkipCell());
  int number = 0;
  bool yes = false, no = true;
  VECTOR3 vector;
  // The vector finds only 0.5 and 2 left, and its missing third cell becomes -1.
  EXPECT_TRUE(file.ReadInt(number) && file.ReadBool(yes) && file.ReadBool(no) && file.ReadVector3(vector));
  EXPECT_EQ(std::tuple(number, yes, no, vector), std::tuple(12, true, false, VECTOR3{0.5f, 2, -1}));
  // Failed reads still overwrite their targets, with -1 and false.
  EXPECT_FALSE(file.ReadInt(number) || file.ReadBool(yes));
  EXPECT_EQ(std::tuple(number, yes), std::tuple(-1, false));
  file.Rewind();
  EXPECT_EQ(file.ReadString(), "a\nb");
}

}  // namespace
