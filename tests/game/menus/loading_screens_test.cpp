/*
 * Runs the loading screens frame by frame and checks what a player sees: a title card's fades, the
 * stage's intro and controls cards, and the valley behind the sign-in. The fixture opens a screen
 * on an emptied menu stack, fills in its properties or the session, and then advances game time by
 * hand. The stage tests share one Lua file that counts its own runs, so a script loaded twice
 * shows up as a number. Game time passes only in the stepping calls, so the expected values depend
 * on their order and lengths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/entity/game_event_codes.h"
#include "engine/ui/controls/static_graphic.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/world/view/scene_view.h"
#include "tests/game/menus/menu_driver.h"

namespace {

class LoadingScreens : public testing::Test {
 protected:
  // Open already runs one frame, so the durations are set on a live screen, and Start comes after
  // them to run the card with these values. The hold is fixed at 1 second: fades of 1 and 1 make a
  // card of 3 seconds.
  void ShowTitleCard(float fadeIn, float fadeOut, std::string_view next) {
    game.Open("MenuTitleCard");
    MenuTop()->SetPropFloat("fadeInDuration", fadeIn);
    MenuTop()->SetPropFloat("holdDuration", 1);
    MenuTop()->SetPropFloat("fadeOutDuration", fadeOut);
    MenuTop()->SetPropString("nextClass", next);
    MenuTop()->Start();
  }
  // The alpha is the top byte of the colour: 0xFF000000 shifted right by 24 gives 255.
  int LogoAlpha() { return static_cast<int>(game.Find<CTL4STATICGRAPHIC>("Logo").color >> 24); }

  // The score of 5 is a leftover from an earlier round, there to be cleared by the loading. The
  // session is filled before Open, because Open already runs the screen's first frame.
  void StartStage(int category) {
    game.Session().eventCategory = category;
    game.Session().SetStageScriptPath("Count.lua");
    game.Session().LocalPlayerState().summary.score = 5;
    game.Open("MenuLoadScript");
  }
  bool IsReady() { return game.Session().gameFlags & GF_READYTOSTART; }

  // The driver is constructed from the service, so the service has to be declared first; it then
  // also outlives the driver.
  TestService service;
  MenuDriver game{service, {.files = {{"Count.lua", "runs = (runs or 0) + 1"}}}};
};

}  // namespace

TEST_F(LoadingScreens, ATitleCardFadesInHoldsAndFadesOut) {
  ShowTitleCard(1, 1, "MenuLogout");
  // The samples fall at 0, 0.5, 1, 1.5, 2 and 2.5 seconds: two in the fade-in, three at full
  // strength from its end to the end of the hold, one halfway through the fade-out. The tolerance
  // of 15 absorbs the frame length.
  for (const int alpha : {0, 127, 255, 255, 255, 140}) {
    EXPECT_NEAR(LogoAlpha(), alpha, 15);
    game.StepSeconds(0.5f);
  }
  // The loop has used up 3.0 seconds, the whole card; the extra 0.2 leaves room for the change of
  // screen.
  game.StepSeconds(0.2f);
  EXPECT_EQ(game.Screen(), "MenuLogout");
  EXPECT_EQ(MenuDepth(), 1);

  ShowTitleCard(0, 0, "MenuLogout");
  EXPECT_EQ(LogoAlpha(), 255);
  game.StepSeconds(1.1f);
  EXPECT_EQ(game.Screen(), "MenuLogout");
}

TEST_F(LoadingScreens, AKeySkipsATitleCardThatLeadsToAScreen) {
  for (const std::string next : {"", "NoSuchClass", "Music", "MenuLogout"}) {
    ShowTitleCard(1, 1, next);
    game.Tap("Space");
    // With the first three names there is no screen to go to, so the key must leave the card
    // standing.
    EXPECT_EQ(game.Screen(), next == "MenuLogout" ? next : "MenuTitleCard");
  }
}

TEST_F(LoadingScreens, TheStageLoadsOnceAndStartsAfterAClick) {
  StartStage(kCategoryArchery);
  // The script must not run in the first frames, so that the intro card is drawn before the load:
  // Open made one frame, this is the second, and the third runs the script.
  game.Step();
  EXPECT_EQ(game.Eval("runs"), "nil");
  game.Step();
  EXPECT_EQ(game.Eval("runs"), "1");
  game.Shoot("menus-stage-intro");
  game.StepSeconds(6.1f);
  EXPECT_FALSE(game.IsShown("ClientArea"));
  EXPECT_TRUE(gCursorSuppressed);

  // The intro has gone by itself after its time, yet the cursor stays suppressed until the world
  // reports that it is loaded.
  gEngine.root->GameEventPre(GE_WORLDLOADED);
  EXPECT_FALSE(gCursorSuppressed);
  game.Shoot("menus-stage-controls");
  game.Click(100, 100);
  // The click starts a fade rather than the stage: at 0.4 seconds the fader is above 0.7 and the
  // stage not ready, at 0.7 seconds it is ready and the screen has closed.
  game.StepSeconds(0.4f);
  EXPECT_FALSE(IsReady());
  EXPECT_GT(game.Find<ENTSCENEVIEW>("MasterFader").fadeAlpha, 0.7f);
  game.StepSeconds(0.3f);
  EXPECT_TRUE(IsReady());
  EXPECT_EQ(MenuDepth(), 0);
  EXPECT_EQ(game.Eval("runs"), "1");
}

TEST_F(LoadingScreens, AnEarlyClickStillClearsTheSummaryAndFreesTheCursor) {
  // With two categories set at once the shotgun panel wins over the rifle's. The key then comes
  // after a single frame, before the script has run.
  StartStage(kCategoryTrap | kCategoryRifle);
  EXPECT_EQ(game.Find<CTL4STATICGRAPHIC>("ClientArea").textureName, "Menu\\Kvt1IntroPanelShotgun.dds");
  game.Tap("Space");
  game.StepSeconds(0.7f);
  EXPECT_TRUE(IsReady());
  EXPECT_FALSE(gCursorSuppressed);
  EXPECT_EQ(game.Session().LocalPlayerState().summary.score, 0);
}

// Each weapon is worked with keys of its own, so each sport has its own card of them.
TEST_F(LoadingScreens, EachSportShowsTheControlsOfItsWeapon) {
  const struct {
    int category;
    std::string_view intro, controls;
  } cases[] = {
      {kCategoryArchery, "Menu\\Kvt1IntroPanelArchery.dds", "Menu\\Kvt1IntroPanelControlsArchery.dds"},
      {kCategoryRifle, "Menu\\Kvt1IntroPanelRifle.dds", "Menu\\Kvt1IntroPanelControlsRifle.dds"},
      {kCategorySkeet, "Menu\\Kvt1IntroPanelShotgun.dds", "Menu\\Kvt1IntroPanelControlsShotgun.dds"},
      {kCategoryTrap, "Menu\\Kvt1IntroPanelShotgun.dds", "Menu\\Kvt1IntroPanelControlsShotgun.dds"},
      {0, "", "Menu\\Kvt1IntroPanelControls.dds"},
  };
  for (const auto& c : cases) {
    StartStage(c.category);
    game.Step();
    EXPECT_EQ(game.Find<CTL4STATICGRAPHIC>("ClientArea").textureName, c.intro) << c.category;
    EXPECT_EQ(game.Find<CTL4STATICGRAPHIC>("ControlsArea").textureName, c.controls) << c.category;
    MenuRemove(MenuTop());
  }
  EXPECT_THAT(game.Problems(), testing::IsEmpty()) << "every card is baked";
}

// The valley behind the sign-in is drawn whole from its first frame: its ground in place, where a world that had not
// had its first update showed white below the horizon.
TEST(FirstLoading, TheSignInOpensOnAWholeValley) {
  TestService service;
  MenuDriver game(service, {.draw = true, .menus = true});
  const auto whiteShare = [&] {
    // The grid has 35 rows of 160 points, 5600 samples in all, so the limit of 0.05 allows fewer
    // than 280 white ones. A point is white when red, green and blue all exceed 240.
    int white = 0, samples = 0;
    for (int y = 400; y < 680; y += 8)
      for (int x = 0; x < 1280; x += 8, ++samples)
        if (const uint32_t p = game.Pixel(x, y);
            ((p >> 16) & 0xFF) > 240 && ((p >> 8) & 0xFF) > 240 && (p & 0xFF) > 240)
          ++white;
    return static_cast<float>(white) / static_cast<float>(samples);
  };
  // The cap of 2000 frames ends the loop if the sign-in never comes, and the assertion after it
  // then reports the screen reached.
  for (int i = 0; i < 2000 && game.Screen() != "MenuLogin"; ++i) {
    game.Step();
    EXPECT_LT(whiteShare(), 0.05f) << game.Screen() << " frame " << i;
  }
  ASSERT_EQ(game.Screen(), "MenuLogin");
  for (int i = 0; i < 3; ++i, game.Step()) EXPECT_LT(whiteShare(), 0.05f) << "sign-in frame " << i;
}
