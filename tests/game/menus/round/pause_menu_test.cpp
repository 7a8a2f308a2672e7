/*
 * Works the pause menu and the options screen from inside a round and checks what they change: the
 * pause itself, the purchase of ammunition, leaving the event, and the settings. The pause tests
 * begin with the menu already open over a rifle round, and the cards are reached by index through
 * the driver. Opening and closing matter here, since the pause must last through the options
 * screen and end with the menu. In the options, volumes act during the drag, the other settings on
 * leaving, and the file changes only through the save button.
 */
#include "engine/ui/controls/card_stack.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/static_graphic.h"
#include "game/menus/developer/overlay.h"
#include "tests/game/menus/round/round_fixture.h"

namespace {

using testing::IsEmpty;

class PauseMenu : public RoundFixture {
 protected:
  // The values are the cards' positions in the stack, 0 to 3, and are passed on as indexes; a
  // reordered stack needs a reordered enum.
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
  // Opened from a stage, the options screen comes without the menu title.
  EXPECT_EQ(EntFindName(gEngine.root, "TxtMenuTitle"), nullptr);
  game.Shoot("rounds-options-in-stage");
  // The first Esc goes back to the pause menu with the game still stopped; the second one closes
  // that and resumes the round.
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
  // The purchase is answered by the service in its own time, so the ammunition is waited for. The
  // bought lot must reach the running round: 30 held plus one lot.
  EXPECT_TRUE(game.WaitUntil([&] { return round.ammo == 30 + item.lot; }));
  EXPECT_TRUE(session.IsPaused());
}

// The ammunition card is the card picture of the ammunition's equipment row, with the owned amount over it.
TEST_F(PauseMenu, TheAmmunitionCardIsTheAmmunitionsOwnCard) {
  const auto pictures = [&] {
    std::vector<std::string> textures;
    const auto& stack = game.Find<CTL4CARDSTACK1>("CardStack");
    // The pictures are collected in the order of the card's children. ElementsAre compares the
    // order too, so the overlay has to come after the card it covers.
    for (const CTL4STATICGRAPHIC& picture : stack.GetCard(kAmmunition)->Children<CTL4STATICGRAPHIC>())
      textures.push_back(picture.textureName);
    return textures;
  };
  const ItemInfo& item = *session.tables.items->FindById(session.selectedAmmoItem);
  ASSERT_EQ(item.equipment->cardFile, "Menu\\ItemCards\\Shop\\CardAmmo22.dds");
  EXPECT_THAT(pictures(), testing::ElementsAre("Menu\\ItemCards\\Shop\\CardAmmo22.dds",
                                               "Menu\\ItemCards\\Kvt1OwnedAmtOverlay.dds"));

  // The menu is closed, the category changed and the menu opened again, so that its cards are
  // filled for a stage without a weapon.
  game.Tap("Esc");
  session.eventCategory = -1;  // no weapon, so no ammunition
  game.Tap("Esc");
  EXPECT_THAT(pictures(), testing::ElementsAre("Menu\\Controls\\UiCard.dds"));
}

TEST_F(PauseMenu, OffersNoPurchaseWithoutAPrice) {
  // The lookup gives a const row. The cast changes that row in place, so the menu meets the test's
  // prices in the table it reads.
  auto& item = const_cast<ItemInfo&>(*session.tables.items->FindById(session.selectedAmmoItem));
  struct Case {
    int zelcoins, glintcoins;
    bool byZelcoins, byGlintcoins;
  };
  // No Glintcoin price is 0, and the table's default is -1. Zelcoins may be 0: a gift.
  const Case cases[] = {{10, 0, true, false}, {10, -1, true, false}, {-1, 5, false, true}, {0, 1, true, true}};
  for (const auto& [zelcoins, glintcoins, byZelcoins, byGlintcoins] : cases) {
    SCOPED_TRACE(testing::Message() << zelcoins << " " << glintcoins);
    // Gold in the fields and control names means Zelcoins, silver means Glintcoins.
    item.goldPrice = zelcoins;
    item.silverPrice = glintcoins;
    // Turning away and back makes the card take up the new prices; without it the buttons would
    // still show the case before.
    game.TurnToCard(kResume);
    game.TurnToCard(kAmmunition);
    EXPECT_EQ(game.IsShown("BtnBuyUseGold"), byZelcoins);
    EXPECT_EQ(game.IsShown("TxtGoldCount2"), byZelcoins);
    EXPECT_EQ(game.IsShown("BtnBuyUseSilver"), byGlintcoins);
    EXPECT_EQ(game.IsShown("TxtSilverCount2"), byGlintcoins);
  }
  // The last case left the Glintcoin button showing at a price of 1. The price now drops to 0 with
  // the card still turned up, and a click must not buy at it.
  item.silverPrice = 0;
  game.ClickOn("BtnBuyUseSilver");
  // Nor does the id of the hidden button buy, when it comes from elsewhere.
  MenuTop()->HandleInput({.type = SLEV_CONTROL, .value = 2007, .extra = CTLN_CLICKED});
  // A purchase would open its result screen; the frame gives that a chance to happen before the
  // check.
  game.Step();
  EXPECT_EQ(game.Screen(), "MenuInGame");
}

TEST_F(PauseMenu, WithoutAmmunitionItsCardSellsNothing) {
  game.Tap("Esc");
  session.eventCategory = -1;  // no weapon, so no ammunition
  game.Tap("Esc");
  ASSERT_EQ(game.Screen(), "MenuInGame");
  game.ChooseCard(kAmmunition);
  for (const char* control : {"BtnBuyUseGold", "BtnBuyUseSilver", "TxtGoldCount2", "TxtSilverCount2"})
    EXPECT_FALSE(game.IsShown(control)) << control;
  game.Shoot("rounds-pause-no-ammo");
  // The messages go straight to the screen, past the hidden buttons, so the handler itself has to
  // refuse them.
  for (const int id : {2006, 2007}) MenuTop()->HandleInput({.type = SLEV_CONTROL, .value = id, .extra = CTLN_CLICKED});
  game.Step();
  EXPECT_EQ(game.Screen(), "MenuInGame");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// The overlay's buttons have the same ids as the pause menu's.
TEST_F(PauseMenu, ItsChoicesDoNotTurnTheOverlay) {
  const auto& overlay = game.Find<MENUDEBUG>("MenuDebug");
  // The key is held while D is tapped, which brings up the overlay on page 1.
  game.Press("Crl");
  game.Tap("D");
  game.Release("Crl");
  game.Step();
  ASSERT_EQ(overlay.Page(), 1);
  // Three cards are chosen in turn, each sending its id. Had the overlay listened to one of them,
  // its page would have changed from 1.
  game.ChooseCard(kOptions);
  game.Tap("Esc");
  game.ChooseCard(kLeave);
  game.Tap("Esc");
  game.ChooseCard(kResume);
  EXPECT_EQ(game.Screen(), "MenuGameRunning");
  EXPECT_EQ(overlay.Page(), 1);
  EXPECT_TRUE(overlay.active);
}

TEST_F(PauseMenu, LeavingTheEventStillReportsTheRound) {
  // A score of its own gives the round something to report when the player leaves.
  round.score = 77;
  game.ChooseCard(kLeave);
  game.Shoot("rounds-leave-event");
  // Esc withdraws the question but stays in the pause menu with the leave card turned up, so Enter
  // alone asks again.
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuInGame");
  game.Tap("Enter");
  game.ClickOn("BtnLeaveYes");
  EXPECT_EQ(game.Screen(), "MenuMain");
  EXPECT_EQ(MenuDepth(), 1);
  EXPECT_FALSE(session.IsPaused());
  EXPECT_EQ(session.currentDiscipline, kNoDiscipline);
  // The report is sent in the background and has to arrive although the round's screens are
  // already closed.
  EXPECT_TRUE(game.WaitUntil([&] { return service.CountRequests("add_player_score.php") == 1; }));

  game.Open("MenuOptions");
  // During a pause Esc leads from the options to the pause menu. Here it must lead to the main
  // menu, which shows that no trace of the pause is left.
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuMain") << "the pause is over";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

class OptionsScreen : public RoundFixture {
 protected:
  // Drags by shares of the bar's width: on a bar from 200 to 400, a share of 0.25 is x = 250. The
  // pointer keeps 5 pixels below the top edge.
  void Drag(std::string_view slider, float from, float to) {
    const RECTF bar = game.Find<CTL4SLIDER2>(slider).hitRect;
    const auto moveTo = [&](float share) {
      game.MoveMouseTo(ToInt(FltLerp(bar.left, bar.right, share)), ToInt(bar.top) + 5);
      game.Step();
    };
    moveTo(from);
    game.Press("MouseLeft");
    // A frame passes between press, move and release, so the slider sees them one after the other
    // and not as a single jump.
    game.Step();
    moveTo(to);
    game.Release("MouseLeft");
    game.Step();
  }
};

TEST_F(OptionsScreen, VolumesApplyAtOnceAndTheRestOnLeaving) {
  Settings& settings = session.settings;
  // 7 is a level the screen has no button for; it tests what is marked then.
  settings.layerDetail = 7;
  settings.reflObjects = true;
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
  // The box was clicked on the video card, but the setting keeps its old value until the screen is
  // left.
  EXPECT_TRUE(settings.reflObjects);

  game.ClickOn("BtnNavigateOk");
  EXPECT_EQ(game.Screen(), "MenuMain");
  // The volume was dragged to 0.25 before the sensitivity went to 0.6. A value near 0.6 here would
  // mean that the drag had also moved the slider of a card turned away.
  EXPECT_NEAR(settings.volMusic, 0.25f, 0.01f) << "the hidden slider under the sensitivity";
  EXPECT_NEAR(settings.visDist, 0.75f, 0.01f);
  EXPECT_NEAR(settings.sensitivity[0], 0.6f, 0.01f);
  EXPECT_EQ(settings.layerDetail, 1);
  EXPECT_FALSE(settings.reflObjects);
  // This one was not touched, so leaving the screen must not change it along with its neighbour.
  EXPECT_TRUE(settings.reflTerrain);
  game.Open("MenuOptions");
  EXPECT_TRUE(game.IsShown("TextScroll")) << "it opens on the last card";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(OptionsScreen, OnlyTheSaveButtonWritesTheFile) {
  // Reads the file into fresh settings, so the answer comes from the disk and not from the
  // session.
  const auto savedSway = [] {
    Settings saved;
    saved.LoadText("Config.ini");
    return saved.foliageSway;
  };
  // Puts a known true into the file, so that a later false can only come from the save button.
  session.settings.foliageSway = true;
  session.SaveConfig();
  game.Open("MenuOptions");
  game.TurnToCard(1);
  game.ClickOn("ChkFoliageSway");
  game.Tap("Esc");
  EXPECT_TRUE(savedSway());
  // The box is not clicked again, yet the save below writes false: the Esc kept the change in the
  // session and merely left the file alone.
  game.Open("MenuOptions");
  game.ClickOn("BtnSaveOptions");
  EXPECT_FALSE(savedSway());
}

}  // namespace
