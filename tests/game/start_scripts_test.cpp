// The scripts of the start, spoiled in a copy of the installation: whatever they fail on, the player gets one box that
// names the file and says that the installation is damaged, and the game ends, instead of a black window that waits
// for ever. A failure that still leaves a screen that leads on lets the game go on.

#include <gmock/gmock.h>

#include "engine/ui/menu/menu_stack.h"
#include "tests/harness/harness.h"
#include "tests/support/folders.h"

namespace {

using testing::HasSubstr;

constexpr std::string_view kRepair = "The installation is damaged. The launcher repairs it";

std::string Installed(std::string_view file) { return ReadWholeFile(InstallFolder() / "Data" / file); }

std::string Screen() { return MenuTop() ? MenuTop()->GetClassName() : "none"; }

TEST(StartScripts, ThatFailOrOpenNoWayOnEndTheGameWithTheFileNamed) {
  const struct {
    const char* file;
    std::string text;
    const char* named;
  } kCases[] = {
      {"Startup.lua", "nothing.here = 1", "/program/Data/Startup.lua:1: attempt to index global 'nothing'"},
      {"Startup.lua", Installed("Startup.lua").substr(0, Installed("Startup.lua").find("local function BindHeldKey")),
       "/program/Data/Startup.lua: the start ran to its end and opened no screen"},
      {"Menu/FirstMenu.lua", "x = = 1", "/program/Data/Menu/FirstMenu.lua:1: unexpected symbol near '='"},
      {"Menu/FirstMenu.lua", "-- nothing yet",
       "/program/Data/Menu/FirstMenu.lua: the start ran to its end and opened no screen"},
      {"Menu/FirstMenu.lua", "EntGame.PushMenu('MenuTitleCard')",
       "/program/Data/Menu/FirstMenu.lua: the start's first screen, MenuTitleCard, leads nowhere: the title card was "
       "given no script"},
      {"Menu/TitleCard.lua", "function Start(card)", "/program/Data/Menu/TitleCard.lua:1: "},
      {"Menu/TitleCard.lua", "-- the logo", "/program/Data/Menu/TitleCard.lua: it has no function Start"},
      {"Menu/TitleCard.lua", "function Start(card) boom.x = 1 end",
       "/program/Data/Menu/TitleCard.lua:1: attempt to index global 'boom'"},
      {"Menu/TitleCard.lua", "function Start(card) Entity.SetString(card, 'nextClass', 'Music') end",
       "/program/Data/Menu/TitleCard.lua: it names no screen to open after the title card (nextClass \"Music\")"},
  };
  for (const auto& [file, text, named] : kCases) {
    SCOPED_TRACE(std::string(file) + ": " + text.substr(0, 40));
    Harness game({.files = {{file, text}}, .menus = true});
    game.Step(2);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_THAT(game.Messages()[0].text, HasSubstr(named));
    EXPECT_THAT(game.Messages()[0].text, HasSubstr(kRepair));
    EXPECT_THAT(game.Log(), HasSubstr(named));
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Game().exitCode, 1);
  }
}

// A first script that waits is judged once it has ended.
TEST(StartScripts, ThatWaitAreJudgedWhenTheyEnd) {
  {
    Harness game({.files = {{"Startup.lua", "Script.WaitFrame(3)\n" + Installed("Startup.lua")}}, .menus = true});
    game.Step(6);
    EXPECT_THAT(game.Messages(), testing::IsEmpty());
    EXPECT_EQ(Screen(), "MenuTitleCard");
    EXPECT_TRUE(game.IsRunning());
  }
  Harness game({.files = {{"Startup.lua", "Script.WaitFrame(3) Game.CreateEntityTree()"}}, .menus = true});
  game.Step(2);
  EXPECT_TRUE(game.IsRunning());
  game.Step(3);
  ASSERT_EQ(game.Messages().size(), 1u);
  EXPECT_THAT(game.Messages()[0].text, HasSubstr("/program/Data/Startup.lua: the start ran to its end and opened no"));
  EXPECT_FALSE(game.IsRunning());
}

// The card's script fails after it has named the next screen: its box shows, and the card leads on.
TEST(StartScripts, ThatFailButLeaveAWayOnShowTheirBoxAndGoOn) {
  Harness game(
      {.files = {{"Menu/TitleCard.lua",
                  "function Start(card) Entity.SetString(card, 'nextClass', 'MenuLoading') error('late') end"}},
       .menus = true});
  ASSERT_EQ(game.Messages().size(), 1u);
  EXPECT_EQ(game.Messages()[0].caption, "LuaScript Runtime Error");
  EXPECT_THAT(game.Messages()[0].text, HasSubstr("/program/Data/Menu/TitleCard.lua:1: late"));
  game.Tap("Space");
  EXPECT_EQ(Screen(), "MenuLoading");
  EXPECT_TRUE(game.IsRunning());
}

// A library's complaint lets the script go on: its box shows as it does anywhere, and the start goes on.
TEST(StartScripts, ThatALibraryComplainsAboutShowTheComplaintAndGoOn) {
  constexpr std::string_view kComplaint = "Entity.Command(nil, 'Start')\n";
  for (const char* file : {"Menu/FirstMenu.lua", "Menu/TitleCard.lua"}) {
    SCOPED_TRACE(file);
    Harness game({.files = {{file, std::string(kComplaint) + Installed(file)}}, .menus = true});
    game.Step(2);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_EQ(game.Messages()[0].caption, "Entity Does Not Exist");
    EXPECT_THAT(game.Messages()[0].text, testing::Not(HasSubstr(kRepair)));
    EXPECT_EQ(Screen(), "MenuTitleCard");
    game.Tap("Space");
    EXPECT_EQ(Screen(), "MenuLoading");
    EXPECT_TRUE(game.IsRunning());
  }
}

// System.DoFile in the start stops it as dofile does: the one box names the file that it could not load or run.
TEST(StartScripts, ThatDoAFileThatFailsEndTheGameWithThatFileNamed) {
  const std::string startup = Installed("Startup.lua");
  const std::string before = startup.substr(0, startup.rfind("dofile("));
  const struct {
    const char* file;
    const char* text;  // none for a file that is not there
    const char* named;
  } kCases[] = {
      {"Menu/Missing.lua", nullptr, "/program/Data/Menu/Missing.lua: No such file or directory"},
      {"Menu/FirstMenu.lua", "x = = 1", "/program/Data/Menu/FirstMenu.lua:1: unexpected symbol near '='"},
      {"Menu/FirstMenu.lua", "nothing.here = 1",
       "/program/Data/Menu/FirstMenu.lua:1: attempt to index global 'nothing'"},
  };
  for (const auto& [file, text, named] : kCases) {
    SCOPED_TRACE(file);
    HarnessOptions options{.files = {{"Startup.lua", before + "System.DoFile(dataPath .. '" + file + "')\n"}},
                           .menus = true};
    if (text) options.files[file] = text;
    Harness game(options);
    game.Step(2);
    ASSERT_EQ(game.Messages().size(), 1u);
    EXPECT_THAT(game.Messages()[0].text, HasSubstr(named));
    EXPECT_THAT(game.Messages()[0].text, HasSubstr(kRepair));
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Game().exitCode, 1);
  }
}

// The script that started the card may name the screen after it; the card is judged once the start has ended.
TEST(StartScripts, ThatNameTheScreenAfterTheCardOnceItStartedLeadOn) {
  const std::string firstMenu =
      Installed("Menu/FirstMenu.lua") + "\nEntity.SetString(card, 'nextClass', 'MenuLoading')\n";
  std::string titleCard = Installed("Menu/TitleCard.lua");
  titleCard.erase(titleCard.find("  Entity.SetString(card, \"nextClass\""));
  titleCard += "end\n";
  Harness game({.files = {{"Menu/FirstMenu.lua", firstMenu}, {"Menu/TitleCard.lua", titleCard}}, .menus = true});
  game.Step(2);
  EXPECT_THAT(game.Messages(), testing::IsEmpty());
  EXPECT_TRUE(game.IsRunning());
  game.Tap("Space");
  EXPECT_EQ(Screen(), "MenuLoading");
}

}  // namespace
