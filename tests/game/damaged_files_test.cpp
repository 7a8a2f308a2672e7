// The game's own files, spoiled as a failing disk spoils them, in a copy of the installation: each is named in the log
// and to the player, and nothing goes on as if it were whole.

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/host/events.h"
#include "engine/platform/files/user_files.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/world/view/scene_view.h"
#include "game/session/records/user_folder.h"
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

// From the start of the program through the menus to the pro shop of Meadow Range, the first archery stage.
void ChooseMeadowRange(MenuDriver& game) {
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
}

// The screens on top, each once for as long as it stays, until this one or until so much play has passed.
std::vector<std::string> ScreensUntil(MenuDriver& game, std::string_view last, float seconds = 30) {
  std::vector<std::string> screens = {game.Screen()};
  game.StepUntil(
      [&] {
        if (screens.back() != game.Screen()) screens.push_back(game.Screen());
        return game.Screen() == last;
      },
      seconds);
  return screens;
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
    ChooseMeadowRange(game);
    const Profile before = game.Session().profile;
    game.ClickOn("BtnNavigatePlay");
    game.WaitFor("MenuLoadScript");
    game.Step(3);
    ASSERT_TRUE(game.WaitUntil([&] { return !gCursorSuppressed; }, 120));
    game.Tap("Space");

    const std::vector<std::string> screens = ScreensUntil(game, "MenuMain");
    EXPECT_EQ(screens.back(), "MenuMain") << testing::PrintToString(screens);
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

constexpr std::string_view kMeadowScript = "Maps/Meadow/MeadowRange.lua";

// Every station is played by this, in place of the stage's own way of playing it.
std::string PlayedBy(std::string whole, std::string_view play) {
  constexpr std::string_view kOwnPlay = "play = Targets.OneArrowEach";
  const size_t at = whole.find(kOwnPlay);
  if (at == std::string::npos) throw std::runtime_error("MeadowRange.lua no longer plays its stations as it did");
  return whole.replace(at, kOwnPlay.size(), "play = " + std::string(play));
}

struct ScriptDamage {
  const char* name;
  std::string (*damage)(std::string whole);
  const char* caption;  // of the script's own box
  const char* message;  // Lua's, in that box
  bool failsInPlay;     // after the round has started
};

const ScriptDamage kScriptDamages[] = {
    // The cut falls inside the first station's caption, on line 12.
    {"cut to half its length", [](std::string whole) { return whole.substr(0, whole.size() / 2); }, "Syntax Error",
     ":12: unfinished string near '<eof>'", false},
    // Lua names no token near the error, for the token is the byte 0.
    {"zeroed", [](std::string whole) { return std::string(whole.size(), '\0'); }, "Syntax Error",
     ":1: unexpected symbol", false},
    {"an error on its first line", [](std::string whole) { return "local boom = nil; boom.field = 1\n" + whole; },
     "LuaScript Runtime Error", ":1: attempt to index local 'boom' (a nil value)", false},
    {"an error a second into the first station",
     [](std::string whole) {
       return PlayedBy(whole, "function() Stage.Wait(1); local boom = nil; boom.field = 1 end");
     },
     "LuaScript Runtime Error", "attempt to index local 'boom' (a nil value)", true},
    // As between two stations.
    {"an error while the screen is faded to black",
     [](std::string whole) {
       return PlayedBy(whole,
                       "function() local fader = Stage.Find('MasterFader'); Entity.SetFloat(fader, 'fadeRate', 4); "
                       "Entity.SetFloat(fader, 'fadeTarget', 1); Stage.Wait(1); local boom = nil; boom.field = 1 end");
     },
     "LuaScript Runtime Error", "attempt to index local 'boom' (a nil value)", true},
};

// The first box whose caption is this and whose text holds this, after the one given; none is the end.
std::vector<host::Message>::const_iterator FindBox(const std::vector<host::Message>& boxes,
                                                   std::vector<host::Message>::const_iterator from,
                                                   std::string_view caption, std::string_view text) {
  return std::find_if(from, boxes.end(), [&](const host::Message& box) {
    return (caption.empty() || box.caption == caption) && box.text.find(text) != std::string::npos;
  });
}

// Meadow Range with its script damaged, or failing once the round is under way: the script's own box comes first, and
// then the stage is given up as one whose files are damaged. The player is back at the main menu, nothing of the
// round has been reported, and the profile file is the same to the byte once the game has ended.
TEST(DamagedStageScript, ShowsItsErrorAndIsNotPlayed) {
  constexpr const char* kReportsOfARound[] = {"add_player_score.php", "add_player_credits.php", "add_player_exp.php",
                                              "update_player_inventory.php"};
  for (const ScriptDamage& damage : kScriptDamages) {
    SCOPED_TRACE(damage.name);
    TestService service;
    const TempFolder documents;
    std::string profileFile;
    std::string profileBefore;
    {
      MenuDriver game(service, {.files = {{std::string(kMeadowScript), damage.damage(Installed(kMeadowScript))}},
                                .documents = documents / "Documents"});
      ChooseMeadowRange(game);
      ENTKVT1GAME& session = game.Session();
      ASSERT_EQ(session.SaveProfile(), 0);
      profileFile = SlUserFileRealPath(ProfileSlotPath(session.settings.loginName, session.settings.curProfileSlot));
      profileBefore = ReadWholeFile(profileFile);
      std::vector<int> reportsBefore;
      for (const char* report : kReportsOfARound) reportsBefore.push_back(service.CountRequests(report));

      game.ClickOn("BtnNavigatePlay");
      game.WaitFor("MenuLoadScript");
      // The player clicks on once the world is there, or when it is long in coming.
      game.WaitUntil([&] { return !gCursorSuppressed; }, 60);
      if (game.Screen() == "MenuLoadScript") game.Tap("Space");
      const std::vector<std::string> screens = ScreensUntil(game, "MenuMain");

      EXPECT_EQ(screens.back(), "MenuMain") << testing::PrintToString(screens);
      EXPECT_EQ(std::ranges::count(screens, "MenuGameRunning") > 0, damage.failsInPlay)
          << testing::PrintToString(screens);
      EXPECT_THAT(screens, testing::Not(testing::Contains(testing::AnyOf("MenuPostStage", "MenuRoundOver"))));
      const std::vector<host::Message>& boxes = game.Messages();
      const auto scriptBox = FindBox(boxes, boxes.begin(), damage.caption, damage.message);
      const auto abandonBox =
          scriptBox == boxes.end() ? boxes.end() : FindBox(boxes, scriptBox + 1, {}, "This stage cannot be played");
      EXPECT_TRUE(scriptBox != boxes.end()) << Boxes(game);
      EXPECT_TRUE(abandonBox != boxes.end()) << Boxes(game);
      if (abandonBox != boxes.end()) {
        EXPECT_THAT(abandonBox->text, HasSubstr("Maps\\Meadow\\MeadowRange.lua: "));
        EXPECT_THAT(abandonBox->text, HasSubstr(damage.message));
      }
      EXPECT_TRUE(game.Log().find("cannot be played") != std::string::npos);
      // The main menu is not left behind a black screen.
      game.StepSeconds(1);
      EXPECT_EQ(game.Find<ENTSCENEVIEW>("MasterFader").fadeAlpha, 0);
      for (size_t i = 0; i < std::size(kReportsOfARound); ++i)
        EXPECT_EQ(service.CountRequests(kReportsOfARound[i]), reportsBefore[i]) << kReportsOfARound[i];

      host::PostEvent({.type = host::Event::Type::kClose});
      game.Step(2);
      EXPECT_FALSE(game.IsRunning());
      EXPECT_EQ(game.Game().exitCode, 0);
    }
    EXPECT_EQ(ReadWholeFile(profileFile), profileBefore);
  }
}

// A script that fails once its round is in the hands of the end screens takes nothing from the player: the round
// ends and is counted as any other.
TEST(DamagedStageScript, FailingAfterItsRoundHasEndedLosesNothing) {
  TestService service;
  // The stations end at once, for they have nothing left to shoot at.
  const std::string script = PlayedBy(Installed(kMeadowScript), "function(station) station.targets = {} end") +
                             "\nlocal boom = nil; boom.field = 1\n";
  MenuDriver game(service, {.files = {{std::string(kMeadowScript), script}}});
  ChooseMeadowRange(game);
  game.ClickOn("BtnNavigatePlay");
  game.WaitFor("MenuLoadScript");
  ASSERT_TRUE(game.WaitUntil([&] { return !gCursorSuppressed; }, 120));
  game.Tap("Space");
  const std::vector<std::string> screens = ScreensUntil(game, "MenuRoundOver", 60);
  EXPECT_EQ(screens.back(), "MenuRoundOver") << testing::PrintToString(screens);
  EXPECT_THAT(screens, testing::Contains("MenuPostStage"));
  EXPECT_TRUE(FindBox(game.Messages(), game.Messages().begin(), "LuaScript Runtime Error",
                      "attempt to index local 'boom' (a nil value)") != game.Messages().end())
      << Boxes(game);
  EXPECT_TRUE(FindBox(game.Messages(), game.Messages().begin(), {}, "cannot be played") == game.Messages().end())
      << Boxes(game);
  EXPECT_EQ(game.Session().profile.xp[kDisciplineBow], 4 * ENTKVT1GAME::kStationXp);
}

}  // namespace
