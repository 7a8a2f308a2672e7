/*
 * Checks the display settings dialog with nobody at the screen: which modes it offers and
 * preselects, what it writes to its ini file, and that its banner reader refuses truncated data.
 * The mode cases call a settings object directly. The dialog case goes through a file in a
 * temporary folder, which is replaced between the two runs, so the second run has to read it
 * afresh.
 */
#include "engine/app/dialogs/hw_config.h"

#include <gmock/gmock.h>

#include "engine/render/image/bmp.h"
#include "tests/support/folders.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(DisplayDialog, SelectsTheStoredModeOrOneThatFitsTheDesktop) {
  const std::vector<host::Size> sizes = {{600, 400}, {640, 480}, {800, 600}, {1280, 720}, {1280, 800}};
  const struct {
    host::Size desktop, stored;
    int detail;
    size_t count;
    DisplayMode selected;
  } cases[] = {{{1920, 1080}, {-1, 768}, kMediumDetail, 8, {{1280, 720}, 22}},
               {{1680, 1050}, {-1, 768}, kMediumDetail, 8, {{1280, 800}, 22}},
               {{1366, 768}, {-1, 768}, kLowDetail, 4, {{800, 600}, 23}},
               {{1600, 1200}, {-1, 768}, kHighDetail, 8, {{640, 480}, 22}},
               {{1920, 1080}, {800, 600}, kHighDetail, 8, {{800, 600}, 22}}};
  for (const auto& c : cases) {
    const HwSettings settings{
        .hRes = c.stored.width, .vRes = c.stored.height, .d3dFormat = 22, .defaultDetail = c.detail};
    // Four of the five sizes in two formats make 8 entries; 600x400 is the one left out, since
    // each of the others is selected in some case. Low detail leaves 4 entries and selects format
    // 23 although 22 is stored.
    const ModeList list = settings.ListModes({.desktop = c.desktop, .modes = sizes});
    EXPECT_EQ(list.modes.size(), c.count);
    EXPECT_EQ(list.modes.at(list.selected), c.selected) << c.desktop.width;
  }

  // An empty list has no selected mode to take, so the stored width must survive.
  HwSettings settings{.hRes = 7, .defaultDetail = kHighDetail};
  settings.TakeSelectedMode(settings.ListModes({}));
  EXPECT_EQ(settings.hRes, 7);
  // A size that the display reports twice, at two refresh rates say, is offered once in each format.
  EXPECT_EQ(settings.ListModes({.modes = {{800, 600}, {1024, 768}, {800, 600}}}).modes.size(), 4u);
  std::vector<host::Size> many;
  // 100 widths in two formats would make 200 entries, but the list stops at 120.
  for (int width = 640; width < 740; ++width) many.push_back({width, 480});
  EXPECT_EQ(settings.ListModes({.modes = many}).modes.size(), 120u);
}

TEST(DisplayDialog, StoresItsKeysUnlessItIsSwitchedOff) {
  host::RunUnattended();
  const TempFolder folder;
  HwSettings settings{.configPath = folder.Write("Config.ini", "[Vornic Config]\ndefaultDetail=0\nown=1\n")};
  EXPECT_EQ(SlRunHwConfigDialog(settings), 1);
  EXPECT_THAT(folder.Read("Config.ini"),
              AllOf(HasSubstr("own=1"), HasSubstr("d3dFormat=23"), HasSubstr("windowed=TRUE")));

  const std::string off = "[Vornic Config]\nrunHwConfig=FALSE\n";
  folder.Write("Config.ini", off);
  EXPECT_EQ(SlRunHwConfigDialog(settings), 1);
  EXPECT_EQ(folder.Read("Config.ini"), off);
}

TEST(DisplayDialog, ReadsItsBannerButNoCutOne) {
  const std::string file = ReadWholeFile(InstallFolder() / "Data/ConfigBanner.bmp");
  EXPECT_EQ(ReadBmp(AsBytes(file)).value().pixels.size(), 800u * 200);
  // No data, a cut inside the headers, and a file that lacks just its last byte.
  for (size_t size : {size_t{0}, size_t{20}, file.size() - 1}) EXPECT_FALSE(ReadBmp(AsBytes(file).first(size)));
}

}  // namespace
