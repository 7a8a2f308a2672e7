#include "engine/ui/controls/slider.h"
#include "tests/game/menus/round/round_fixture.h"

namespace {

using testing::IsEmpty;

class PauseMenu : public RoundFixture {
 protected:
  enum Card { kResume, kAmmunition, kOptions, kLeave };

  PauseMenu() {
    StartRound(kDisciplineRifle);
    game.Tap("Esc");
  }
};

TEST_F(PauseMenu, StopsTheGameUntilItIsLeft) {
  EXPECT_EQ(game.Screen(), "MenuInGame");
  EXPECT_TRUE(session.IsPaused());
  game.Shoot("rounds-pause");
  game.ChooseCard(kOptions);
  EXPECT_EQ(game.Screen(), "MenuOptions");
  EXPECT_EQ(EntFindName(gEngine.root, "TxtMenuTitle"), nullptr);
  game.Shoot("rounds-options-in-stage");
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuInGame");
  EXPECT_TRUE(session.IsPaused());
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuGameRunning");
  EXPECT_FALSE(session.IsPaused());
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(PauseMenu, SellsAmmunitionOnItsCardAlone) {
  EXPECT_FALSE(game.IsShown("BtnBuyUseSilver"));
  game.ChooseCard(kAmmunition);
  EXPECT_EQ(game.Screen(), "MenuInGame");
  EXPECT_EQ(game.Text("TxtAmmoOwned"), "30");
  game.Shoot("rounds-pause-ammo");

  const ItemInfo& item = *session.tables.items->FindById(session.selectedAmmoItem);
  game.ClickOn("BtnBuyUseSilver");
  EXPECT_EQ(game.Screen(), "MenuBuyResults");
  EXPECT_TRUE(game.WaitUntil([&] { return round.ammo == 30 + item.lot; }));
  EXPECT_TRUE(session.IsPaused());
}

TEST_F(PauseMenu, OffersNoPurchaseWithoutAPrice) {
  auto& item = const_cast<ItemInfo&>(*session.tables.items->FindById(session.selectedAmmoItem));
  item.silverPrice = 0;
  game.TurnToCard(kAmmunition);
  EXPECT_TRUE(game.IsShown("BtnBuyUseGold"));
  EXPECT_FALSE(game.IsShown("BtnBuyUseSilver"));
  game.ClickOn("BtnBuyUseSilver");
  EXPECT_EQ(game.Screen(), "MenuInGame");
}

TEST_F(PauseMenu, LeavingTheEventStillReportsTheRound) {
  round.score = 77;
  game.ChooseCard(kLeave);
  game.Shoot("rounds-leave-event");
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuInGame");
  game.Tap("Enter");
  game.ClickOn("BtnLeaveYes");
  EXPECT_EQ(game.Screen(), "MenuMain");
  EXPECT_EQ(MenuDepth(), 1);
  EXPECT_FALSE(session.IsPaused());
  EXPECT_EQ(session.currentDiscipline, kNoDiscipline);
  EXPECT_TRUE(game.WaitUntil([&] { return service.CountRequests("add_player_score.php") == 1; }));

  game.Open("MenuOptions");
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuMain") << "the pause is over";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

class OptionsScreen : public RoundFixture {
 protected:
  void Drag(std::string_view slider, float from, float to) {
    const RECTF bar = game.Find<CTL4SLIDER2>(slider).hitRect;
    const auto moveTo = [&](float share) {
      game.MoveMouseTo(ToInt(FltLerp(bar.left, bar.right, share)), ToInt(bar.top) + 5);
      game.Step();
    };
    moveTo(from);
    game.Press("MouseLeft");
    game.Step();
    moveTo(to);
    game.Release("MouseLeft");
    game.Step();
  }
};

TEST_F(OptionsScreen, VolumesApplyAtOnceAndTheRestOnLeaving) {
  Settings& settings = session.settings;
  settings.layerDetail = 7;
  game.Open("MenuOptions");
  Drag("SliderMusic", 0.9f, 0.25f);
  EXPECT_NEAR(settings.volMusic, 0.25f, 0.01f);
  game.Shoot("rounds-options-audio");

  game.TurnToCard(1);
  EXPECT_TRUE(game.Find<CTL4BASE>("RadLevel2").checked) << "an unknown level counts as low";
  game.ClickOn("RadLevel1");
  game.ClickOn("ChkReflectionObjects");
  Drag("SliderVisDistance", 0.1f, 0.75f);
  game.Shoot("rounds-options-video");
  game.TurnToCard(2);
  Drag("SliderSensitivity", 0.5f, 0.6f);
  game.Shoot("rounds-options-controls");
  game.TurnToCard(3);
  game.Shoot("rounds-options-credits");
  EXPECT_TRUE(settings.reflObjects);

  game.ClickOn("BtnNavigateOk");
  EXPECT_EQ(game.Screen(), "MenuMain");
  EXPECT_NEAR(settings.volMusic, 0.25f, 0.01f) << "the hidden slider under the sensitivity";
  EXPECT_NEAR(settings.visDist, 0.75f, 0.01f);
  EXPECT_NEAR(settings.sensitivity[0], 0.6f, 0.01f);
  EXPECT_EQ(settings.layerDetail, 1);
  EXPECT_FALSE(settings.reflObjects);
  EXPECT_TRUE(settings.reflTerrain);
  game.Open("MenuOptions");
  EXPECT_TRUE(game.IsShown("TextScroll")) << "it opens on the last card";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(OptionsScreen, OnlyTheSaveButtonWritesTheFile) {
  const auto savedSway = [] {
    Settings saved;
    saved.LoadText("Config.ini");
    return saved.foliageSway;
  };
  session.settings.foliageSway = true;
  session.SaveConfig();
  game.Open("MenuOptions");
  game.TurnToCard(1);
  game.ClickOn("ChkFoliageSway");
  game.Tap("Esc");
  EXPECT_TRUE(savedSway());
  game.Open("MenuOptions");
  game.ClickOn("BtnSaveOptions");
  EXPECT_FALSE(savedSway());
}

}  // namespace
