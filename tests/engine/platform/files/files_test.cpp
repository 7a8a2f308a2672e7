/*
 * Covers path splitting, the data folder, the user's files and the checksum. The file tests work
 * in temporary folders: the program or documents folder is redirected just while the root is being
 * set, and later calls go on using that root. Contents are then read back through the folder
 * helper, past the code under test.
 */
#include <gtest/gtest.h>

#include "engine/host/paths.h"
#include "engine/platform/files/crc.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/files/user_files.h"
#include "tests/support/folders.h"

TEST(PathText, SplitsIntoFolderTitleAndExtension) {
  const struct {
    const char *path, *folder, *title, *found, *changed;
  } cases[] = {
      {"Data\\Fonts\\Arial.abc", "Data\\Fonts\\", "Arial", ".abc", "Data\\Fonts\\Arial.dds"},
      {"/a/b.c.tga", "/a/", "b.c", ".tga", "/a/b.c.dds"},
      {"dir.x\\file", "dir.x\\", "file", ".x\\file", "dir.x\\file.dds"},
      {"D:name", "D:", "name", "", "D:name.dds"},
      {".tga", "", "", "", ".dds"},
      {"", "", "", "", ".dds"},
  };
  for (const auto& [path, folder, title, found, changed] : cases) {
    EXPECT_EQ(SlGetDirectory(path), folder);
    EXPECT_EQ(SlGetFileTitle(path), title);
    EXPECT_EQ(SlStripExt(path), std::string(folder) + title);
    // SlFindExt takes the last dot even when it belongs to a folder, so "dir.x\file" gives
    // ".x\file", while stripping and changing treat that path as having no extension.
    EXPECT_EQ(SlFindExt(path), found);
    // The doubled dot of "..dds" shrinks to one.
    EXPECT_EQ(SlSetExt(path, "..dds"), changed);
  }
}

TEST(DataPath, IsTheFolderOfAFileOrElseDataBesideTheProgram) {
  SLDATAPATH root;
  root.SetPath("D:\\x\\y\\model.md3");
  EXPECT_EQ(root.Make("tex.dds"), "D:\\x\\y\\tex.dds");

  const TempFolder install;
  host::RedirectProgramFolder(install.Path().string());
  // The folder is settled here, so changing the redirect on the next line does not move the root.
  root.SetPath();
  host::RedirectProgramFolder("");
  // The folders have to exist before the file can be saved into them.
  SlMakeDirsForFile(root.Make("Worlds\\Lake\\a.ini"));
  ASSERT_EQ(SlSaveFile(root.Make("Worlds\\Lake\\a.ini"), AsBytes("ABC")), 0);
  EXPECT_EQ(install.Read("Data/Worlds/Lake/a.ini"), "ABC");
  // The file is found in spite of the other letter case, and its text arrives in lower case.
  EXPECT_EQ(SlLoadTextFile(root.Make("worlds\\lake\\A.INI"), 0x120), "abc");
  EXPECT_FALSE(SlLoadFile(root.Make("")));
}

TEST(UserFiles, AreReadOnlyAtTheirExactSize) {
  const TempFolder home;
  host::RedirectDocumentsFolder((home / "Documents").string());
  // This also makes the folder, for the write below succeeds without further preparation. The
  // second name takes no part in the path.
  SlUserRootInit("Fernhollow", "Saves");
  host::RedirectDocumentsFolder("");

  ASSERT_EQ(SlUserFileWrite("slot", Bytes{1, 2, 3}), 0);
  EXPECT_EQ(home.Read("Documents/Fernhollow/slot"), "\1\2\3");
  EXPECT_EQ(SlUserFileSize("slot"), 3);
  Bytes exact(3), longer(4, 9);
  EXPECT_EQ(SlUserFileRead("slot", exact), 0);
  EXPECT_EQ(exact, (Bytes{1, 2, 3}));
  // A buffer of the wrong size is refused before anything is copied: the four nines survive.
  EXPECT_EQ(SlUserFileRead("slot", longer), -1);
  EXPECT_EQ(longer, Bytes(4, 9));

  // A write makes no folders of its own.
  EXPECT_EQ(SlUserFileWrite("missing\\slot", exact), -1);
  SlUserFileDelete("slot");
  EXPECT_FALSE(SlUserFileExists("slot"));
  // A missing file has size 0, just like an empty one, so only SlUserFileExists tells them apart.
  EXPECT_EQ(SlUserFileSize("slot"), 0);
}

TEST(Crc, GivesTheCheckValuesOfItsPolynomial) {
  EXPECT_EQ(SlCrc32(0, AsBytes("123456789")), 0x89A1897F);
  EXPECT_EQ(SlCrc32(0xFFFFFFFF, AsBytes("123456789")), 0x0376E6E7u);
  // The first argument is the running value; with no bytes it comes back as it was, so a sum can
  // be carried on from piece to piece.
  EXPECT_EQ(SlCrc32(7, {}), 7u);
}
