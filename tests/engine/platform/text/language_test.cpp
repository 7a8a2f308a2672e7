/*
 * Checks the parts that depend on the player's language: number grouping, the choice of language,
 * the table of texts and the display of times. The current language, the redirected folders and
 * the loaded string table are global state, so tests put them back or let them go out of scope.
 * String tables are built in memory by TableFile, which can also produce damaged ones.
 */
#include "engine/platform/text/language.h"

#include <gtest/gtest.h>

#include "engine/host/key_store.h"
#include "engine/host/paths.h"
#include "engine/platform/text/string_table.h"
#include "engine/platform/text/time_text.h"
#include "tests/support/folders.h"

namespace {

using namespace std::string_view_literals;

// The offsets count bytes from the start of the texts. The count is passed separately so that it
// can contradict them.
Bytes TableFile(int count, std::initializer_list<int> offsets, std::u16string_view texts) {
  ByteWriter file;
  file.I32(count);
  for (const int offset : offsets) file.I32(offset);
  for (const char16_t character : texts) file.U16(character);
  return file.Written();
}

TEST(Language, GroupsDigitsItsOwnWay) {
  // Languages without a rule of their own, and unknown numbers such as 99, use commas. English
  // comes last and so stays set.
  const std::tuple<int, int, std::u16string> cases[] = {{kGerman, 1234567, u"1.234.567"}, {kFrench, 12345, u"12 345"},
                                                        {kNorwegian, 1000, u"1,000"},     {99, -123456, u"-123,456"},
                                                        {kEnglish, 999, u"999"},          {kEnglish, 0, u"0"}};
  for (const auto& [language, number, text] : cases) {
    SlSetLanguage(language);
    EXPECT_EQ(FormatGroupedNumber(number), text);
  }
}

TEST(Language, OfTheDialogIsForcedOrElseTheInstallers) {
  const TempFolder folder;
  host::RedirectProgramFolder(folder.Path().string());
  host::RedirectDocumentsFolder(folder.Path().string());
  EXPECT_EQ(SlLangFromRegistry(), -1);
  EXPECT_EQ(SlLangForDialog(), kEnglish);

  folder.Write("AutoRun.inf", "[Language]\r\nlanguageId=9\r\nappKey=Software\\Game\r\n");
  EXPECT_EQ(SlLangInstalled(), kSwedish);
  // The installer file alone is not enough here: nothing is stored under its appKey yet.
  EXPECT_EQ(SlLangFromRegistry(), -1);
  // Stored values pile up across the cases. The last one shows languageId winning while Installer
  // Language still holds 1040.
  const std::tuple<const char*, const char*, int> choices[] = {
      {"Installer Language", "1043", kEnglish}, {"Installer Language", "1040", kItalian}, {"languageId", "7", kDanish}};
  for (const auto& [name, value, language] : choices) {
    EXPECT_TRUE(host::WriteStoredText("Software\\Game", name, value));
    EXPECT_EQ(SlLangForDialog(), language);
  }

  // The forced language beats the stored values, and the rewritten file must be noticed.
  folder.Write("AutoRun.inf", "[Language]\nforceLanguage=2\nappKey=Software\\Game\n");
  EXPECT_EQ(SlLangForDialog(), kFrench);
  // Undoes the redirection before the folder is gone.
  host::RedirectProgramFolder("");
  host::RedirectDocumentsFolder("");
}

TEST(StringTable, GivesTextsByNumberWhileItLives) {
  const TempFolder folder;
  {
    SLSTRINGTABLE table;
    // Offset 6 skips the three 16-bit units of "Hi" and its terminator. Offset 4 points at that
    // terminator, so text 2 is empty.
    ASSERT_EQ(table.Load(folder.Write("a.dat", AsText(TableFile(3, {6, 0, 4}, u"Hi\0\u20ac5\0"sv)))), 3);
    EXPECT_EQ(SlGetString(0), u"\u20ac5");
    EXPECT_EQ(SlGetString(1), u"Hi");
    for (const int number : {2, 3, -1}) EXPECT_EQ(SlGetString(number), u"");
  }
  EXPECT_EQ(SlGetString(1), u"");
}

TEST(StringTable, IsEmptyAfterABadFile) {
  // The cases cover cut headers, counts that are zero, negative or too large for the file, offsets
  // that are negative, odd or at the end, and texts without a terminator.
  for (const Bytes& file :
       {Bytes(), Bytes{1, 0}, TableFile(0, {}, u""), TableFile(-1, {0}, u"a\0"sv), TableFile(1 << 30, {0}, u"a\0"sv),
        TableFile(2, {0, 4}, u"a\0"sv), TableFile(1, {-2}, u"a\0"sv), TableFile(1, {1}, u"a\0"sv),
        TableFile(2, {0, 4}, u"a\0b"sv), TableFile(1, {0}, u"a")}) {
    SLSTRINGTABLE table;
    // Loading a good table first shows that a failed read also discards the old texts.
    ASSERT_EQ(table.Read(TableFile(1, {0}, u"old\0"sv)), 1);
    EXPECT_EQ(table.Read(file), 0) << testing::PrintToString(file);
    EXPECT_EQ(table.Get(0), u"");
  }
}

TEST(TimeText, ShowsMinutesAndSeconds) {
  // Fractions round up to the next second, hours are dropped, and false leaves out zero minutes.
  EXPECT_EQ(SlFormatMinSec(59.999f, true), "1:00");
  EXPECT_EQ(SlFormatMinSec(0.2f, false), ":01");
  EXPECT_EQ(SlFormatMinSec(3725, true), "2:05");
  // 3725.25 is 3600 + 2 * 60 + 5.25, and a quarter is exact in binary, so the hundredths are
  // exactly 25.
  const SplitTime time = SlSplitTime(3725.25f);
  EXPECT_EQ(std::tuple(time.hours, time.minutes, time.seconds, time.hundredths), std::tuple(1, 2, 5, 25));
}

}  // namespace
