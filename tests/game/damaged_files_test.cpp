// The game's own files, spoiled as a failing disk spoils them, in a copy of the installation: each is named in the log
// and to the player, and nothing goes on as if it were whole.

#include <gmock/gmock.h>

#include <random>

#include "engine/ui/hud/mouse_cursor.h"
#include "tests/game/menus/menu_driver.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Spoiling {
  const char* name;
  std::string (*spoil)(std::string whole);
};

constexpr Spoiling kSpoilings[] = {
    {"cut to half its length", [](std::string whole) { return whole.substr(0, whole.size() / 2); }},
    {"zeroed", [](std::string whole) { return std::string(whole.size(), '\0'); }},
    {"random bytes",
     [](std::string whole) {
       std::mt19937 bytes(7);
       for (char& c : whole) c = static_cast<char>(bytes());
       return whole;
     }},
    // The bracket of the first section, or the first byte of a file that has none in plain text: the first row's id.
    {"one byte flipped",
     [](std::string whole) {
       const size_t bracket = whole.find('[');
       char& byte = whole[bracket == std::string::npos ? 0 : bracket];
       byte = static_cast<char>(~byte);
       return whole;
     }},
};

std::string Installed(std::string_view file) { return ReadWholeFile(InstallFolder() / "Data" / file); }

std::string Spoiled(std::string_view file, const Spoiling& spoiling) { return spoiling.spoil(Installed(file)); }

std::string Boxes(Harness& game) {
  std::string texts;
  for (const host::Message& message : game.Messages()) texts += message.text + "\n";
  return texts;
}

// The game cannot go on without any of them: it says which is damaged, and ends with a failure.
TEST(DamagedTables, EndTheGameWithTheirNamesInTheLogAndInAMessage) {
  for (const char* file :
       {"WeaponData.dat", "ItemsData.dat", "StageData.dat", "AnimalData.ini", "ScoringIBO.ini", "EquipmentData.dat"}) {
    for (const Spoiling& spoiling : kSpoilings) {
      SCOPED_TRACE(std::string(file) + " " + spoiling.name);
      Harness game({.files = {{file, Spoiled(file, spoiling)}}});
      game.Step(2);
      EXPECT_THAT(game.Log(), HasSubstr("damaged table file "));
      EXPECT_THAT(game.Log(), HasSubstr(std::string(file) + ": "));
      EXPECT_THAT(Boxes(game), HasSubstr(std::string(file) + ": "));
      EXPECT_FALSE(game.IsRunning());
      EXPECT_EQ(game.Game().exitCode, 1);
    }
  }
}

// The screen cannot be built: the player is told which file, and the game ends instead of showing a dead screen.
TEST(DamagedLayouts, EndTheGameWithTheirNamesInTheLogAndInAMessage) {
  constexpr struct {
    const char* file;
    const char* screen;
  } kLayouts[] = {{"Menu/MenuLogin.ini", "MenuLogin"}, {"Menu/MenuTest.ini", "MenuMain"}};
  for (const auto& [file, screen] : kLayouts) {
    for (const Spoiling& spoiling : kSpoilings) {
      SCOPED_TRACE(std::string(file) + " " + spoiling.name);
      Harness game({.files = {{file, Spoiled(file, spoiling)}}});
      MenuPushOnRoot(screen);
      game.Step(2);
      std::string named(file);
      std::ranges::replace(named, '/', '\\');
      EXPECT_THAT(game.Log(), HasSubstr("damaged entity file "));
      EXPECT_THAT(game.Log(), HasSubstr(named + ": "));
      EXPECT_THAT(Boxes(game), HasSubstr(named + ": "));
      EXPECT_FALSE(game.IsRunning());
      EXPECT_EQ(game.Game().exitCode, 1);
    }
  }
}

// The bytes that the profile would be saved as.
std::string ImageOf(Profile profile, const Harness& game, std::string_view name) {
  EXPECT_EQ(profile.Save(name), 0);
  return ReadWholeFile(game.UserFolder() / name);
}

// Meadow Range, the first archery stage, with its entity file spoiled: the player hears of it, the round is not
// played, scored nor shown as complete, and the player is back at the main menu with the profile as it was.
TEST(DamagedStage, IsNotPlayedAndGoesBackToTheMenus) {
  for (const Spoiling& spoiling : kSpoilings) {
    SCOPED_TRACE(spoiling.name);
    TestService service;
    MenuDriver game(service,
                    {.files = {{"Maps/Meadow/MeadowRange.ini", Spoiled("Maps/Meadow/MeadowRange.ini", spoiling)}}});
    game.SignIn();
    game.ChooseCard(1);
    game.WaitFor("MenuEvents");
    game.ChooseCard(0);
    game.WaitFor("MenuStageSelect");
    game.TurnToCard(0);
    game.ClickOn("BtnNavigateNext");
    game.WaitFor("MenuWeaponSelect");
    game.ClickOn("BtnNavigateNext");
    game.WaitFor("MenuLoadout");
    const Profile before = game.Session().profile;
    game.ClickOn("BtnNavigatePlay");
    game.WaitFor("MenuLoadScript");
    game.Step(3);
    ASSERT_TRUE(game.WaitUntil([&] { return !gCursorSuppressed; }, 120));
    game.Tap("Space");

    std::vector<std::string> screens;
    const bool back = game.StepUntil(
        [&] {
          if (screens.empty() || screens.back() != game.Screen()) screens.push_back(game.Screen());
          return game.Screen() == "MenuMain";
        },
        30);
    EXPECT_TRUE(back) << testing::PrintToString(screens);
    EXPECT_THAT(screens, testing::Not(testing::Contains(testing::AnyOf("MenuPostStage", "MenuRoundOver"))));
    EXPECT_THAT(game.Log(), HasSubstr("damaged entity file "));
    EXPECT_THAT(game.Log(), HasSubstr("Maps\\Meadow\\MeadowRange.ini: "));
    EXPECT_THAT(game.Log(), HasSubstr("cannot be played"));
    EXPECT_THAT(Boxes(game), HasSubstr("This stage cannot be played"));
    EXPECT_THAT(Boxes(game), HasSubstr("MeadowRange.ini: "));
    EXPECT_EQ(ImageOf(game.Session().profile, game, "after.sav"), ImageOf(before, game, "before.sav"));
    EXPECT_TRUE(game.IsRunning());
  }
}

}  // namespace
