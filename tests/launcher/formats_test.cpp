/*
 * Checks the launcher's parsers, text helpers and download progress on small inputs whose results
 * can be worked out by hand. The tests share no state, and those that need files write them into
 * temporary folders of their own. FieldsAre matches struct members by position, so adding or
 * moving a member means changing the expected lists too.
 */
#include <gmock/gmock.h>

#include "launcher/host/installation.h"
#include "launcher/page/web_ui.h"
#include "launcher/update/checksum.h"
#include "launcher/update/file_server_connection.h"
#include "launcher/update/manifest.h"
#include "tests/support/folders.h"

namespace launcher {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Manifest, FindsItsFieldsByScanning) {
  // The MajorVersion line gives no entry, 010 is read as octal 8, and the fourth number of
  // old.txt, a 0, comes out as nullopt. The byte 0xFF ends the text, so neither 'x' nor 'unread'
  // is listed.
  EXPECT_THAT(ParseManifest("'MajorVersion' 3 1\n"
                            "'Data\\a b.dds' 4294967295 1 0 4000000000 77 'note' 3\r\n"
                            "'b.txt',010,5,0,12,''\n"
                            "'old.txt' 0 0 0 0 0 '' 9\n"
                            "'x' 1\xFF'unread' 1 1 0 0 1 ''"),
              ElementsAre(FieldsAre("Data\\a b.dds", 4294967295, true, 0, 4000000000, 77, "note", 3),
                          FieldsAre("b.txt", 8, false, 5, std::nullopt, 12, "", 0),
                          FieldsAre("old.txt", 0, false, 0, std::nullopt, 0, "", 9)));
  for (const char* empty : {"", "'MajorVersion' 1", "'unclosed"}) EXPECT_TRUE(ParseManifest(empty).empty()) << empty;
}

TEST(WordSum, AddsWholeWordsAndCountsTheRest) {
  const TempFolder folder;
  EXPECT_EQ(WordSum(folder.Write("empty", "")), 0u);
  // The first four bytes make the little-endian word 0x04030201; the byte left over adds 1 for
  // being there, not its value 5.
  EXPECT_EQ(WordSum(folder.Write("five", "\1\2\3\4\5")), 0x04030202u);
  EXPECT_EQ(WordSum(folder.Write("wraps", std::string(4 * 10001 + 3, '\xFF'))), 3u - 10001u);
  // An empty file sums to 0 as well, so a missing file or a folder must count as different even
  // when 0 is expected.
  EXPECT_TRUE(FileChecksumDiffers(folder / "missing", 0));
  EXPECT_TRUE(FileChecksumDiffers(folder.Path(), 0));
}

TEST(Installation, FindsNamesInAnyCaseAndRefusesWhatLeavesIt) {
  const TempFolder folder, outside;
  folder.Write("Data/File.txt", "");
  std::filesystem::create_symlink(outside.Path(), folder / "Out");
  std::filesystem::create_symlink(outside / "none", folder / "dangling");
  Installation installation(folder.Path());
  EXPECT_EQ(installation.Locate("data\\\\.\\FILE.TXT"), folder / "Data/File.txt");
  EXPECT_EQ(installation.Locate("DATA/New/x"), folder / "Data/New/x");
  // Here out\x reaches the link Out in another case, dangling is a link to nothing, and 300
  // letters exceed the 255 bytes that Linux file systems commonly allow for a name.
  const std::string refused[] = {"..\\x",  "Data/../../x", "/etc/x",   "\\x",
                                 "C:\\x",  "a\nb",         "",         ".",
                                 "Data\\", "out\\x",       "dangling", std::string(300, 'a')};
  for (const std::string& name : refused) EXPECT_FALSE(installation.Locate(name)) << name;
}

TEST(LaunchText, HoldsAFileAndThreeTokens) {
  EXPECT_THAT(LaunchText::Parse("", false), FieldsAre("launch.qyb", true, false));
  EXPECT_THAT(LaunchText::Parse("launch.qyb 1", true), FieldsAre("launch.qyb", true, false));
  // With false as the second argument the last flag is the third number after the name; with true
  // it is the second, so "a.qyb 0 1" with false leaves it unset.
  EXPECT_THAT(LaunchText::Parse("launch.qyb 1 0 1", false), FieldsAre("launch.qyb", true, true));
  EXPECT_THAT(LaunchText::Parse("\"a b.QYB\" 0 1", true), FieldsAre("a b.QYB", false, true));
  EXPECT_THAT(LaunchText::Parse("a.qyb 0 1", false), FieldsAre("a.qyb", false, false));
  EXPECT_EQ(LaunchText::Parse("launch 1", false).fileName, "");
}

TEST(LaunchFile, TakesValuesUpToAnyKindOfLineEnd) {
  LaunchFile file;
  // SUBURL ends at a backslash and an n written as two characters, UPDATEURL at the byte 0xFF, and
  // GUID at a real line end.
  ASSERT_TRUE(file.Parse("x SUBURL=beta\\nUPDATEURL=host:81\xFF GUID=a b\r\nFORCE=1"));
  EXPECT_THAT(file, FieldsAre("", "host:81", "beta", "a b", false, false, false, true, false));
  EXPECT_EQ(file.ProductPath(), "/beta/a-b/");
  EXPECT_FALSE(LaunchFile().Parse("GUID=\nKEEP=1"));
}

TEST(Texts, FollowTheThreeLettersBeforeTheLineEnd) {
  EXPECT_EQ(LanguageFromText("GER\n"), Language::kGerman);
  EXPECT_EQ(LanguageFromText("language spa\n"), Language::kSpanish);
  for (const char* english : {"GER\r\n", "GER", ""}) EXPECT_EQ(LanguageFromText(english), Language::kEnglish);
}

TEST(Texts, HaveTheSamePlaceholdersInEveryLanguage) {
  const auto placeholders = [](int slot, int language) {
    const std::string text = LauncherText(Text(slot), Language(language));
    std::string found = text.empty() ? "empty" : "";
    for (size_t at = 0; (at = text.find('%', at)) != text.npos;) found += text[++at];
    return found;
  };
  for (int slot = 0; slot < 33; ++slot)
    for (int language = 1; language < 5; ++language)
      EXPECT_EQ(placeholders(slot, language), placeholders(slot, 0)) << slot;
}

TEST(Texts, CannotBreakOutOfARequestOrThePage) {
  EXPECT_EQ(EncodeServerPath("a b\\c\r\n\xE9"), "a%20b/c%0D%0A\xE9");
  // The bytes E9 and 80 are not valid UTF-8 here and are read as Windows-1252, é and €; the last é
  // is UTF-8 already and stays.
  EXPECT_EQ(EscapeForPage("<b>'\\\n\xE9\x80é"), "&#60;b&#62;&#39;&#92;&#10;é€é");
}

TEST(ReplyHeader, EndsOnlyAtTheBlankLineHoweverItIsSplit) {
  const std::string reply =
      "# x\r\nhttp/1.1 206 Partial\r\nHTTP/1.1 404\r\nCONTENT-LENGTH: 0\r\nX: " + std::string(509, 'x') +
      "\r\nConnection: Close\r\n\r\nbody";
  // The range stops short of the four bytes of the body, so the first piece lacks at least the
  // header's last line feed and cannot complete it.
  for (size_t split = 0; split < reply.size() - 4; ++split) {
    ReplyHeader header;
    std::string_view first = std::string_view(reply).substr(0, split), second = std::string_view(reply).substr(split);
    header.Read(first);
    ASSERT_FALSE(header.complete);
    header.Read(second);
    ASSERT_TRUE(header.complete && header.status == 206 && header.contentLength == 0u && header.closeAfter) << split;
    ASSERT_EQ(second, "body");
  }
}

TEST(Progress, ReportsTwiceASecondAndCountsPastFourGigabytes) {
  struct : UpdateListener {
    void StatusReport(const std::string& text, ReportKind, int value) override {
      heard.push_back(text + "=" + std::to_string(value));
    }
    std::vector<std::string> heard;
  } listener;
  DlgDownload progress(DlgBase(listener, Language::kEnglish), 8ull << 30);
  const Clock::time_point start = Clock::now();
  progress.ProgressAdvance(0, start);
  progress.ProgressAdvance(1 << 30, start + 499ms);
  // Now 2 GiB have come in 32.768 seconds, which is 65536000 bytes a second or 64000 KB/s, and the
  // other 6 GiB need 98 seconds. The call at 499 ms reported nothing, but its bytes count.
  progress.ProgressAdvance(1 << 30, start + 32768ms);
  EXPECT_THAT(listener.heard,
              ElementsAre("Downloaded 0.00 of 8192.00 MB=0", "Downloaded 2048.00 of 8192.00 MB=25",
                          "Estimated Time Remaining:: 1 min 38 secs=98", "Transfer Rate:: 64000.00 KB/s=65536"));
}

}  // namespace
}  // namespace launcher
