/*
 * Checks the files that hold profiles and settings: their byte layout, their checksums, their
 * folders, and what is left when a save is interrupted. The fixture points the user root at a
 * temporary folder, so names given to Save and Load end up under "User" there, where tests read
 * the raw bytes, alter them and load them again. Profiles and the settings image are binary and
 * carry a checksum, which a test must recompute after a change that is meant to be accepted; the
 * settings text has none.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/entity/engine_state.h"
#include "engine/host/clock.h"
#include "engine/host/paths.h"
#include "engine/platform/files/crc.h"
#include "engine/platform/files/user_files.h"
#include "game/session/records/profile.h"
#include "game/session/records/settings.h"
#include "game/session/records/user_folder.h"
#include "game/session/tables/stage_table.h"
#include "tests/support/folders.h"

namespace {

using namespace testing;

int32_t IntAt(const std::string& file, size_t offset) { return ByteReader(AsBytes(file).subspan(offset)).I32(); }

class SavedRecords : public Test {
 protected:
  // The redirection must come before SlUserRootInit, so that the user root is set up inside the
  // temporary folder.
  SavedRecords() {
    host::RedirectDocumentsFolder(folder.Path().string());
    SlUserRootInit("User", "Saves");
    gEngine.dataPath = (InstallFolder() / "Data/").string();
  }
  // The redirection and the data path are global and would outlive the test. This body runs before
  // the folder member is destroyed.
  ~SavedRecords() override {
    host::RedirectDocumentsFolder("");
    gEngine.dataPath.clear();
  }

  std::string Read(const std::string& name) const { return folder.Read("User/" + name); }
  void Write(const std::string& name, std::string_view contents) const { folder.Write("User/" + name, contents); }

  TempFolder folder;
};

TEST_F(SavedRecords, AProfileLiesAtItsOffsets) {
  Profile profile;
  profile.name = u"A name of more than fifteen";
  profile.SetAchievementEarned(49);
  profile.SetBestScore(39, 77);
  profile.AddShotgunXp(500);
  profile.specialClaysHit = 9;
  profile.AddItem(8100, 12, 1000, 31, 2);
  profile.UnlockAllStages();
  *profile.FirstStageCard(kCategorySkeet) = 5;
  profile.savedOnce = true;
  ASSERT_EQ(profile.Save(ProfileSlotPath("hunter", 0)), 0);

  std::string file = Read("hunter/save01.sav");
  ASSERT_EQ(file.size(), 23812u);
  // The name starts at 20 in 16-bit characters, so the first int holds 'A' and a space. Offset 48
  // holds the fifteenth character and the terminator: longer names are cut. Inventory entries take
  // 20 bytes from 3008, and the last one, 3008 + 999 * 20 = 22988, is empty with item -1. The last
  // two arguments of AddItem lie in the file in reverse order, 2 before 31.
  const std::pair<size_t, int> fields[] = {
      {0, 0x12345678}, {4, 23812}, {12, 1},         {20, 0x00200041}, {48, ' '},  {2344, 1},    {2504, 77},
      {2512, 500},     {2528, 1},  {2536, 1000},    {2540, 1000},     {3004, 9},  {3008, 8100}, {3012, 12},
      {3020, 2},       {3024, 31}, {22988, -1},     {22996, 1000},    {23364, 1}, {23368, 0},   {23604, 0x01010101},
      {23616, 1},      {23620, 5}, {23632, 0x0101}, {23640, 1},       {23644, 0}};
  for (const auto& [offset, value] : fields) EXPECT_EQ(IntAt(file, offset), value) << offset;
  const uint32_t crc = IntAt(file, 8);
  // replace changes the file in place, so the stored checksum had to be read first.
  EXPECT_EQ(crc, SlCrc32(0, AsBytes(file.replace(8, 4, 4, '\0'))));
}

TEST_F(SavedRecords, AProfileKeepsReservedBytesAndRefusesDamage) {
  Profile saved;
  saved.AddItem(1000, 1, 1000, 7, 3);
  saved.Save("a.sav");
  std::string file = Read("a.sav");
  // A byte that no field uses. With the checksum renewed the file is valid, and the byte has to
  // survive a load and a save.
  file[23700] = 42;
  const uint32_t crc = SlCrc32(0, AsBytes(file.replace(8, 4, 4, '\0')));
  std::memcpy(&file[8], &crc, 4);
  Write("a.sav", file);

  Profile loaded;
  ASSERT_TRUE(loaded.Load("a.sav"));
  EXPECT_TRUE(loaded.IsItemEquipped(1000));
  loaded.Save("b.sav");
  EXPECT_TRUE(Read("b.sav") == file);

  // One flipped bit in the first byte, the checksum, the contents and the last byte. The valid
  // flag must fall as well, although an earlier load had set it.
  for (const size_t offset : {0, 8, 2536, 23811}) {
    std::string damaged = file;
    damaged[offset] ^= 1;
    Write("a.sav", damaged);
    EXPECT_FALSE(loaded.Load("a.sav") || loaded.valid) << offset;
  }
  // The first 23812 bytes are still good; the extra one alone is reason to refuse.
  Write("a.sav", file + "x");
  EXPECT_FALSE(loaded.Load("a.sav"));
}

TEST_F(SavedRecords, AProfileFollowsTheServiceInventory) {
  Profile profile;
  profile.AddItem(1000, 1, 1000, 1, 0);
  profile.AddItem(9000, 40, 1000, 2, 0);
  profile.rank = {4, 5, 6};
  profile.ResetForSync();
  EXPECT_THAT(profile.rank, Each(1));
  EXPECT_EQ(profile.inventory[2].flags, 0);

  const InventoryEntry fromService[] = {{9000, 33, 1000, 0, 2}, {5000, 1, 1000, 0, 3}};
  profile.CopyInventory(fromService);
  // The service's list replaces the old one: item 1000 is not in it and goes, and the count of
  // 9000 becomes 33 instead of 40.
  EXPECT_FALSE(profile.HasItem(1000));
  EXPECT_EQ(*profile.FindItem(9000), (InventoryEntry{9000, 33, 1000, 3, 2}));
  EXPECT_TRUE(profile.HasItem(5000) && !profile.IsItemEquipped(5000));

  // Two items are held already, so 998 more fill the 1000 places and the last one is turned away.
  for (int item = 1; item <= 999; ++item) profile.AddItem(item, 1, 1000, 0, 0);
  EXPECT_TRUE(profile.HasItem(998) && !profile.HasItem(999));
}

TEST_F(SavedRecords, AProfileIgnoresIndicesOutOfRange) {
  Profile profile;
  profile.Save("before.sav");
  // 50 is the first index past the achievements. 1 << 30 times four bytes wraps to 0 in 32 bits,
  // so a check made after scaling would let it through.
  for (const int index : {-1, 50, 1 << 30}) {
    profile.SetBestScore(index, 5);
    profile.SetAchievementEarned(index);
    EXPECT_FALSE(profile.GetBestScore(index) || profile.IsAchievementEarned(index));
  }
  // Comparing whole files also finds a write that strayed into another field, which the getters
  // would not show.
  profile.Save("after.sav");
  EXPECT_TRUE(Read("before.sav") == Read("after.sav"));
}

TEST_F(SavedRecords, EveryLoginNameGetsAFolderOfItsOwnInTheUserRoot) {
  // These try to leave the root, to look like another name once escaped, to be empty, or to
  // outgrow a file name. The two rows of slashes differ only in length and must still get
  // different folders, and "config.ini" must not stand in the way of the settings file saved
  // below.
  const std::string names[] = {"../x",
                               "..\\x",
                               "..%2fx",
                               "..",
                               ".",
                               "",
                               "/tmp/x",
                               "a\"'&#",
                               "Zo\xC3\xAB",
                               "config.ini",
                               std::string(255, '/'),
                               std::string(254, '/')};
  for (const std::string& name : names) EXPECT_EQ(Profile().Save(ProfileSlotPath(name, 4)), 0) << name;
  EXPECT_EQ(Settings().SaveText("Config.ini"), 0);

  size_t saves = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (file.path().filename() != "save05.sav") continue;
    ++saves;
    // Two levels up must be the user root: neither outside it nor deeper inside.
    EXPECT_EQ(file.path().parent_path().parent_path(), folder / "User");
  }
  // Names that shared a folder would have overwritten each other's save and left fewer files.
  EXPECT_EQ(saves, std::size(names));
  // A harmless name stays readable, unchanged.
  EXPECT_EQ(UserFolderName("ann.lee@example.org"), "ann.lee@example.org");
}

TEST_F(SavedRecords, AKillDuringASaveLeavesWholeFiles) {
  Profile profile;
  Settings settings;
  const auto save = [&] {
    settings.language = ++profile.hits;
    profile.Save("a.sav");
    settings.SaveText("Config.ini");
    settings.SaveImage("Config.dat");
  };
  // All three files must exist before the first child, which may be killed before it has saved
  // anything.
  save();
  // The growing delay lets the kill fall at different points of the three saves.
  for (uint32_t delayMs = 0; delayMs < 25; ++delayMs) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) save();
    host::Sleep(delayMs);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing writes while the files are read.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(profile.Load("a.sav"));
    EXPECT_EQ(settings.LoadImage("Config.dat"), 0);
    EXPECT_THAT(Read("Config.ini"), HasSubstr("absoluteAiming=FALSE"));
  }
}

TEST_F(SavedRecords, TheSettingsImageIsCheckedFromByte16On) {
  Settings settings;
  settings.curProfileSlot = 3;
  settings.InsertScore(1, 39, 70, u"B");
  settings.InsertScore(1, 39, 90, u"A");
  // Outside the table, so it must be ignored.
  settings.InsertScore(2, 40, 90, u"nowhere");
  ASSERT_EQ(settings.SaveImage("Config.dat"), 0);
  std::string file = Read("Config.dat");
  ASSERT_EQ(file.size(), 16916u);
  // A was inserted after B but has the higher score, so it comes first: 90 at 15984 and 70 one
  // entry of 40 bytes later, at 16024.
  const std::pair<size_t, int> fields[] = {{40, 3},         {52, 0x3F000000}, {72, 0x010101},     {144, 0x3F000000},
                                           {15984, 90},     {15992, 'A'},     {16024, 70},        {16188, 1},
                                           {16224, 0x0100}, {16228, 2},       {16232, 0x69676F4C}};
  for (const auto& [offset, value] : fields) EXPECT_EQ(IntAt(file, offset), value) << offset;

  Settings loaded;
  // Byte 4 lies before the checked part, so the image still loads. Byte 40 lies within it and
  // holds the profile slot: that load fails, and the slot stays 3 instead of becoming 1.
  file[4] = 1;
  Write("Config.dat", file);
  EXPECT_EQ(loaded.LoadImage("Config.dat"), 0);
  EXPECT_EQ(loaded.topScores[1][39][1].name, u"B");
  file[40] = 1;
  Write("Config.dat", file);
  EXPECT_EQ(loaded.LoadImage("Config.dat"), -1);
  EXPECT_EQ(loaded.curProfileSlot, 3);
}

TEST_F(SavedRecords, TheImageForgetsAPlainPasswordAndStrayText) {
  Settings().SaveImage("Config.dat");
  std::string file = Read("Config.dat");
  // The length is passed because the text has a zero in the middle, at which a plain string would
  // end. Loading must stop at that zero, and the next save must wipe the remains behind it too.
  file.replace(16493, 18, std::string("hazel-twig\0hazel-t", 18));  // as an older version left it
  file.replace(16904, 12, "Maps\\Pond\\St");
  // The checksum itself, at byte 8, lies outside the range it covers, so it needs no zeroing here.
  const uint32_t crc = SlCrc32(0, AsBytes(file).subspan(16));
  std::memcpy(&file[8], &crc, 4);
  Write("Config.dat", file);

  Settings settings;
  ASSERT_EQ(settings.LoadImage("Config.dat"), 0);
  EXPECT_EQ(settings.password, "hazel-twig");
  settings.SaveImage("Config.dat");
  file = Read("Config.dat");
  EXPECT_EQ(file.substr(16493, 260), std::string(260, '\0'));
  EXPECT_EQ(file.substr(16904), std::string(12, '\0'));
}

TEST_F(SavedRecords, NewSettingsHaveTopScoresAboveBronze) {
  const int bronze = StageInfoTable::Acquire()->GetAt(0)->bronze;
  const Settings settings;
  // Each entry gets a band of 200 points: the first lies 1000 to 1199 above bronze, the next 800
  // to 999, so the list always descends.
  int lowest = 1000;
  for (const Settings::TopScore& entry : settings.topScores[1][0]) {
    EXPECT_THAT(entry.score - bronze, AllOf(Ge(lowest), Lt(lowest + 200)));
    EXPECT_EQ(entry.name, u"TEST");
    lowest -= 200;
  }
}

TEST_F(SavedRecords, TheSettingsTextDecidesEveryKeyAndKeepsOthers) {
  Settings settings;
  settings.volSfx = 0.1f;
  // A missing file is reported with -1, yet it still resets the settings: 0.1 returns to the
  // default of 0.7.
  EXPECT_EQ(settings.LoadText("Config.ini"), -1);
  EXPECT_EQ(settings.volSfx, 0.7f);
  EXPECT_EQ(settings.loginName, "");

  // The first section is not the game's own and has to survive the save. Keys count from 1, so
  // invertCont4 is invertCont[3].
  Write("Config.ini", "[Vornic Config]\nwindowed=1\n[Settings]\nvolMusic=0.2\ninvertCont4=1\n");
  EXPECT_EQ(settings.LoadText("Config.ini"), 0);
  settings.perfectCasts = true;
  EXPECT_EQ(settings.SaveText("Config.ini"), 0);
  EXPECT_THAT(Read("Config.ini"), HasSubstr("windowed=1"));
  Settings loaded;
  loaded.LoadText("Config.ini");
  EXPECT_EQ(loaded.volMusic, 0.2f);
  EXPECT_TRUE(loaded.invertCont[3] && loaded.perfectCasts);
}

TEST_F(SavedRecords, ThePasswordIsStoredSealedAndOnlyOnRequest) {
  Write("Config.ini", "[Settings]\nsavePassword=1\npassword=hazel-twig\n");
  Settings settings;
  settings.LoadText("Config.ini");
  EXPECT_EQ(settings.password, "hazel-twig");

  // Remembering comes first, so the second pass must also remove the password that the first one
  // stored.
  for (const bool remember : {true, false}) {
    settings.savePassword = remember;
    settings.SaveText("Config.ini");
    settings.SaveImage("Config.dat");
    EXPECT_THAT(Read("Config.ini") + Read("Config.dat"), Not(HasSubstr("hazel")));
    Settings fromText, fromImage;
    fromText.LoadText("Config.ini");
    fromImage.LoadImage("Config.dat");
    EXPECT_THAT((std::array{fromText.password, fromImage.password}), Each(remember ? "hazel-twig" : ""));
  }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

TEST_F(SavedRecords, TheNextStartRemovesTheDraftOfASaveThatWasKilled) {
  Profile profile;
  profile.hits = 1;
  ASSERT_EQ(profile.Save("hunter\\save01.sav"), 0);
  const fs::path playerFolder = folder / "User" / "hunter";
  // Counts the files that a save writes to before it renames them into place.
  const auto drafts = [&] {
    int count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "User"))
      count += entry.path().filename().string().starts_with(".saving-");
    return count;
  };

  // Saves large enough to be caught in the middle; the kill may still come just after one has been renamed.
  for (int attempt = 0; attempt < 10 && drafts() == 0; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // 64 MiB take long enough to write for the parent to see the draft and kill the child before
      // the rename.
      const Bytes large(64 << 20);
      for (;;) (void)SlUserFileWrite("hunter\\Large.bin", large);
    }
    while (drafts() == 0) host::Sleep(1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  ASSERT_EQ(drafts(), 1);

  // Stands for the next start of the game: setting up the root again clears drafts away and leaves
  // finished saves alone.
  SlUserRootInit("User", "Saves");
  EXPECT_EQ(drafts(), 0);
  EXPECT_TRUE(profile.Load("hunter\\save01.sav"));
  EXPECT_TRUE(fs::exists(playerFolder / "save01.sav"));
}

}  // namespace
