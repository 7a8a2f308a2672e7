/*
 * Walks a new player through the shop menus, from the choice of sport to the loadout, and checks
 * what is offered, what a purchase costs and how failures are told. Tests click buttons by name
 * and then wait, since purchases, conversions and scores are answered by a test service while
 * frames go by. Prices, ranks and ownership are changed in the session's own tables and profile,
 * and the wanted item is set on the menu classes, before the screen that shows them is opened.
 * Balances are checked against the starting coins plus whatever a test grants.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/entity/entity.h"
#include "engine/entity/game_event_codes.h"
#include "engine/host/text.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/props/static_object.h"
#include "engine/ui/controls/card_stack.h"
#include "engine/ui/controls/static_graphic.h"
#include "game/menus/shop/accessory_select.h"
#include "game/menus/shop/buy_item.h"
#include "game/menus/shop/prices.h"
#include "generated/table_keys.h"
#include "tests/game/menus/menu_driver.h"
#include "tests/support/folders.h"

namespace {

using server::Fault;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kSapling = 3013;
constexpr int kThornwood = 3014;
constexpr int kThreePinSight = 4158;
// The balances expected below rest on these prices: 500 - 360 leaves 140 Glintcoins.
constexpr int kFivePinSight = 4200;  // rank 2; 40 Zelcoins or 360 Glintcoins
constexpr int kQuiver = 5000;
constexpr int kAlloyArrows = 8100;  // 12 for 36 Glintcoins
constexpr int kMeadowRange = 10000;
constexpr int kWoodlandTrail = 10006;

// A new player, who has 50 Zelcoins and 500 Glintcoins.
class Shop : public ::testing::Test {
 protected:
  Shop() { game.SignIn(); }

  // The stage selection opens on its second card, which rank 2 unlocks.
  void ChooseSport(int category = kCategoryArchery, int discipline = kDisciplineBow, int rank = 2) {
    session.eventCategory = category;
    session.currentDiscipline = discipline;
    // The rank changes in the local profile alone, and before the screen opens, because the locks
    // on the cards depend on it.
    session.profile.rank[discipline] = rank;
    game.Open("MenuStageSelect");
  }
  // Suits buttons whose screen comes only after an answer of the service, as well as those that
  // change it at once.
  void Go(std::string_view button, std::string_view screen) {
    game.ClickOn(button);
    game.WaitFor(screen);
  }
  // Rifles have a loadout screen of their own, so tests with a gun pass "MenuLoadoutGun".
  void GoToLoadout(std::string_view screen = "MenuLoadout") {
    Go("BtnNavigateNext", "MenuWeaponSelect");
    Go("BtnNavigateNext", screen);
  }
  // A control that never appears ends only this helper, not the test. The two extra frames let the
  // screen settle before a click or a picture.
  void WaitUntilShown(std::string_view control) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown(control); })) << control;
    game.Step(2);
  }
  // On failure the text that stood there instead is printed.
  void WaitForText(std::string_view control, std::string_view text) {
    EXPECT_TRUE(game.WaitUntil([&] { return game.Text(control) == text; })) << game.Text(control);
  }
  // No frame passes, so no answer of the service can arrive.
  void ClickAtOnce(int id) { MenuTop()->HandleInput({.type = SLEV_CONTROL, .value = id, .extra = CTLN_CLICKED}); }
  // Sends an event from the root with empty data, so a test can feign an answer of the service at
  // a moment of its choosing.
  void Broadcast(int code) { gEngine.root->GameEventPre(code, {}); }

  // Gives write access to the session's own table, so a change holds for screens opened later in
  // the test. The id must be in the table: once a test has overwritten an item's id, the old one
  // no longer finds it.
  ItemInfo& Item(int id) { return const_cast<ItemInfo&>(*FindShopItem(*session.tables.items, id)); }
  CTL4CARDSTACK1& Cards() { return game.Find<CTL4CARDSTACK1>("CardStack"); }
  std::string Picture(std::string_view control) { return game.Find<CTL4STATICGRAPHIC>(control).textureName; }
  // The first picture of each card.
  std::vector<std::string> CardPictures() {
    std::vector<std::string> pictures;
    for (int card = 0; card < Cards().num; ++card)
      for (const CTL4STATICGRAPHIC& picture : Cards().GetCard(card)->Children<CTL4STATICGRAPHIC>()) {
        // A card without a picture adds nothing, so the list can be shorter than the stack.
        pictures.push_back(picture.textureName);
        break;
      }
    return pictures;
  }
  // Badges stay on the card and are switched by their draw flag. A hidden badge therefore gives
  // false, while a texture that no picture on the card has is a mistake in the test and throws.
  bool IsBadgeShown(int card, std::string_view texture) {
    for (const CTL4STATICGRAPHIC& picture : Cards().GetCard(card)->Children<CTL4STATICGRAPHIC>())
      if (picture.textureName.find(texture) != std::string::npos) return picture.TestFlags(EF_DRAW);
    throw std::runtime_error("no such badge");
  }
  // The choices are kept by the class and not by an open menu, so they are made before Open.
  // Returning to the bow is what makes Esc lead to MenuLoadout.
  void OpenAccessoryShop(int type, int parent) {
    MENUACCESSORYSELECT::SetItemType(type);
    MENUACCESSORYSELECT::SetParentItem(parent);
    MENUACCESSORYSELECT::SetReturnToBow(true);
    game.Open("MenuAccessorySelect");
  }

  // The order of these members matters: the driver is built on the service, and the session is a
  // reference into the driver. They are destroyed in reverse.
  TestService service;
  MenuDriver game{service};
  ENTKVT1GAME& session = game.Session();
};

TEST_F(Shop, TheRoadFromSportToStageRemembersWhatWasChosen) {
  // From here on the log holds this walk alone, which is what Problems() judges further down.
  game.ClearLog();
  ChooseSport();
  EXPECT_EQ(game.Text("TxtEventName"), "Woodland Trail");
  WaitForText("TxtScore", "My Top Score: -");
  // The score goes straight into the accounts, past the client, and before Meadow Range's card is
  // turned up, so that it is there when the card asks.
  service.Accounts().Answer("add_player_score.php",
                            {{"pid", std::to_string(session.playerId)}, {"t", "1"}, {"e", "10000"}, {"s", "87"}});
  game.TurnToCard(0);
  WaitForText("TxtScore", "My Top Score:  87");
  game.Shoot("shop-stages");
  Go("BtnLeaderboard", "MenuLeaderboard");
  game.Open("MenuStageSelect");
  // Without the memory of the last card it would open on the second one again.
  EXPECT_EQ(Cards().current, 0);

  Go("BtnNavigateNext", "MenuWeaponSelect");
  EXPECT_EQ(session.selectedStage->guid, kMeadowRange);
  // The card is remembered for each category: archery has moved to 0, while rifle still has its
  // default of 1.
  EXPECT_EQ(*session.profile.FirstStageCard(kCategoryArchery), 0);
  EXPECT_EQ(*session.profile.FirstStageCard(kCategoryRifle), 1);
  EXPECT_EQ(Cards().num, 3);
  game.Shoot("shop-weapons");

  Go("BtnNavigateNext", "MenuLoadout");
  EXPECT_EQ(game.Text("TxtWeaponName"), "SAPLING RECURVE");
  EXPECT_EQ(game.Text("TxtAmmoCount"), "12");
  EXPECT_EQ(session.selectedAmmoItem, kAlloyArrows);
  EXPECT_FALSE(game.IsShown("Quiver"));
  EXPECT_THAT(game.Problems(), IsEmpty());

  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuWeaponSelect");
  // The loadout's own scene must go when the player leaves it.
  EXPECT_EQ(EntFindName(gEngine.root, "InsetWorld"), nullptr);
}

TEST_F(Shop, StagesStandInOrderOfRankAndALockedOneCannotBeHad) {
  Item(kMeadowRange).silverRank = 3;
  // Emptying the inventory entry makes the stage one that the player does not own, without a word
  // to the service.
  session.profile.FindItem(kMeadowRange)->item = kNoItem;
  ChooseSport();
  EXPECT_EQ(game.Text("TxtEventName"), "Meadow Range");  // the first in the table, but now the second card
  // Two texts of "?" joined: a locked stage does not tell its price in either coin.
  EXPECT_EQ(game.Text("TxtGoldCount2") + game.Text("TxtSilverCount2"), "??");
  EXPECT_EQ(game.Text("TxtRank2"), "Requires Rank: 3");
  for (const char* button : {"BtnBuyUseGold", "BtnBuyUseSilver", "BtnNavigateNext", "BtnLeaderboard"})
    EXPECT_FALSE(game.IsEnabled(button)) << button;
  game.Shoot("shop-stage-locked");
  // The key is tried as well as the button, since it must not get round the lock.
  game.Tap("Enter");
  EXPECT_EQ(game.Screen(), "MenuStageSelect");

  game.Open("MenuStageSelect", kWoodlandTrail);
  // Woodland Trail asks for a lower rank than the 3 just given to Meadow Range, so it now comes
  // first.
  EXPECT_EQ(Cards().current, 0);
  EXPECT_TRUE(game.IsShown("GfxSale"));
  // A stage marked as not complete cannot be entered, even with its card in front.
  const_cast<StageInfo*>(session.selectedStage)->complete = false;
  game.Tap("Enter");
  EXPECT_EQ(game.Screen(), "MenuStageSelect");
}

// Each stage's panel shows a map of its own, and one that has none shows the panel that all share.
TEST_F(Shop, EveryStageShowsItsOwnRouteMap) {
  std::set<std::string> seen;
  for (const StageInfo& stage : session.tables.stages->Records()) {
    SCOPED_TRACE(stage.guid);
    session.eventCategory = stage.eventCategory;
    game.Open("MenuStageSelect", stage.guid);
    // The checks below speak of this stage's panel, so they are pointless if another one was
    // opened.
    ASSERT_EQ(session.selectedStage->guid, stage.guid);
    EXPECT_EQ(Picture("InfoPanel"), stage.hintTexFile);
    // The name alone would also match when the picture could not be loaded.
    EXPECT_TRUE(game.Find<CTL4STATICGRAPHIC>("InfoPanel").Texture()) << stage.hintTexFile;
    EXPECT_TRUE(seen.insert(stage.hintTexFile).second) << stage.hintTexFile << " is another stage's";
  }
  // Meadow Range is the first record. Its map is cleared after the loop, which needs the name
  // still in place.
  const_cast<StageInfo&>(session.tables.stages->Records()[0]).hintTexFile.clear();
  session.eventCategory = kCategoryArchery;
  game.Open("MenuStageSelect", kMeadowRange);
  EXPECT_EQ(Picture("InfoPanel"), "Menu\\Shop\\ShopPanelEvents.dds");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Shop, AStageThatWasBoughtOpensAgainOnItsCard) {
  // Bought for 20 of the 50 Zelcoins, which leaves the 30 checked at the end.
  Item(kMeadowRange).goldPrice = 20;
  session.profile.FindItem(kMeadowRange)->item = kNoItem;
  ChooseSport();
  game.TurnToCard(0);
  EXPECT_FALSE(game.IsShown("BtnLeaderboard"));
  game.Shoot("shop-stage-for-sale");
  Go("BtnBuyUseGold", "MenuBuyResults");
  WaitUntilShown("BtnOk");
  Go("BtnOk", "MenuStageSelect");
  EXPECT_EQ(Cards().current, 0);
  EXPECT_EQ(game.Text("TxtEventName"), "Meadow Range");
  EXPECT_TRUE(game.IsEnabled("BtnNavigateNext"));
  EXPECT_TRUE(game.IsEnabled("BtnLeaderboard"));
  EXPECT_FALSE(game.IsShown("BtnBuyUseGold"));
  EXPECT_EQ(session.profile.zelcoins, 30);
}

TEST_F(Shop, MissingRowsAndEmptyListsLeaveOnlyTheWayBack) {
  // The stage's row no longer finds its item under the old id, so its card is left out and one
  // remains.
  Item(kMeadowRange).id = 1;
  ChooseSport();
  EXPECT_EQ(Cards().num, 1);
  EXPECT_EQ(game.Text("TxtEventName"), "Woodland Trail");

  // No stage has this category, so the screens open with nothing to show and nothing chosen.
  session.eventCategory = -1;
  session.selectedStage = nullptr;
  for (const char* screen : {"MenuStageSelect", "MenuWeaponSelect"}) {
    game.Open(screen);
    for (const char* button : {"BtnBuyUseGold", "BtnBuyUseSilver", "BtnNavigateNext"})
      EXPECT_FALSE(game.IsEnabled(button)) << screen << button;
    game.Tap("Enter");
    EXPECT_EQ(game.Screen(), screen);
  }
  for (const char* screen : {"MenuLoadout", "MenuLoadoutGun"}) {
    game.Open(screen);
    // Play must do nothing here: BtnBack can be clicked next only if the loadout is still open.
    game.ClickOn("BtnNavigatePlay");
    Go("BtnBack", "MenuWeaponSelect");
  }
}

TEST_F(Shop, AccessoriesStandInOrderOfRankAndOtherwiseInTheTablesOrder) {
  Item(4158).silverRank = 2;  // the three-pin sight comes first in the table
  Item(4200).silverRank = 2;
  // The seven-pin sight moves to the front with rank 1. The other two tie at rank 2 and must keep
  // the table's order, three before five, so the sort has to be stable.
  Item(4210).silverRank = 1;
  ChooseSport();
  OpenAccessoryShop(kItemSight, kSapling);
  EXPECT_THAT(CardPictures(), testing::ElementsAre(HasSubstr("SevenPin"), HasSubstr("ThreePin"), HasSubstr("FivePin")));

  Item(4200).id = 1;  // its equipment row now has no item
  OpenAccessoryShop(kItemSight, kSapling);
  EXPECT_THAT(CardPictures(), testing::ElementsAre(HasSubstr("SevenPin"), HasSubstr("ThreePin")));
}

TEST_F(Shop, AnAccessoryShopWithNothingToSellOnlyLeadsBack) {
  ChooseSport();
  OpenAccessoryShop(8999, 0);  // ammunition that nothing is made for, and that there must be
  EXPECT_EQ(Cards().num, 0);
  for (const char* button : {"BtnBuyUseGold", "BtnBuyUseSilver", "BtnNavigateNext"})
    EXPECT_FALSE(game.IsEnabled(button)) << button;
  game.Shoot("shop-empty");
  game.Tap("Enter");
  // The commands are sent past the disabled buttons, so the menu itself has to withstand them with
  // no card to act on.
  for (const int id : {KVT1SHOPMENU::kBuyWithZelcoins, KVT1SHOPMENU::kBuyWithGlintcoins, C_SELECT}) ClickAtOnce(id);
  game.Step();
  EXPECT_EQ(game.Screen(), "MenuAccessorySelect");
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuLoadout");
}

namespace {

// The design tables are stored with each byte changed by the same key, which undoes itself.
std::string Unscrambled(std::string text) {
  for (char& c : text) c = static_cast<char>(c ^ kTableKey);
  return text;
}
std::string InstalledTable(std::string_view name) {
  // The line break keeps the first appended row from running into the table's last line.
  return Unscrambled(ReadWholeFile(InstallFolder() / "Data" / name)) + "\n";
}

}  // namespace

// Does without the Shop fixture, because the longer tables must be handed to the driver when it is
// built.
TEST(AccessoryShop, ShowsNoMoreThanAHundredCards) {
  std::string items = InstalledTable("ItemsData.dat");
  std::string equipment = InstalledTable("EquipmentData.dat");
  // Makes 120 quivers, 20 more than the limit. Each needs a row in both tables under the same id,
  // or it gets no card.
  for (int id = 20000; id < 20120; ++id) {
    items += Format("%i,5,Quiver,Quiver,,0,1,1,20,1,180,1,20,20,,0,-1\n", id);
    equipment += Format(
        "%i,0,0,0,Models\\Accessories\\Quiver.md3,Menu\\ItemCards\\Shop\\PanelQuiver.dds,"
        "Menu\\ItemCards\\Shop\\CardQuiver.dds,\n",
        id);
  }
  TestService service;
  MenuDriver game(service,
                  {.files = {{"ItemsData.dat", Unscrambled(items)}, {"EquipmentData.dat", Unscrambled(equipment)}}});
  game.SignIn();
  game.Session().eventCategory = kCategoryArchery;
  game.Session().currentDiscipline = kDisciplineBow;
  MENUACCESSORYSELECT::SetItemType(kItemQuiver);
  MENUACCESSORYSELECT::SetParentItem(kSapling);
  MENUACCESSORYSELECT::SetReturnToBow(true);
  game.Open("MenuAccessorySelect");
  const auto& cards = game.Find<CTL4CARDSTACK1>("CardStack");
  EXPECT_EQ(cards.num, 100);
  // Card 99 is the last of the hundred. Going further down must stay there, and the card must
  // still be for sale.
  game.TurnToCard(99);
  game.Tap("ExDown");
  EXPECT_EQ(cards.current, 99);
  EXPECT_TRUE(game.IsEnabled("BtnBuyUseGold"));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Shop, BuysAndFitsASight) {
  ChooseSport();
  GoToLoadout();
  Go("BtnSights", "MenuAccessorySelect");
  ASSERT_EQ(Cards().num, 3);  // and none for "no sight"
  EXPECT_FALSE(game.IsShown("BtnBuyUseSilver"));
  game.TurnToCard(1);
  // A sight must be owned before it can be chosen.
  EXPECT_FALSE(game.IsEnabled("BtnNavigateNext"));
  game.Shoot("shop-sights");

  Go("BtnBuyUseSilver", "MenuBuyResults");
  WaitUntilShown("BtnOk");
  game.Shoot("shop-bought");
  // It arrives when the purchase has already succeeded, so it must not turn the result into a
  // failure.
  Broadcast(KVT1_TRANSACTIONFAILED);  // of a refresh in the background
  Go("BtnOk", "MenuAccessorySelect");
  EXPECT_EQ(Cards().current, 1);
  // 500 - 360 = 140 Glintcoins, and the 50 Zelcoins are untouched.
  EXPECT_EQ(game.Text("TxtSilverCount"), "140");
  EXPECT_EQ(game.Text("TxtGoldCount"), "50");
  // One is all that a player may have.
  EXPECT_FALSE(game.IsShown("BtnBuyUseSilver"));
  EXPECT_FALSE(game.IsShown("BtnBuyUseGold"));
  EXPECT_EQ(game.Text("TxtRank2"), "Rank: 2");
  EXPECT_TRUE(IsBadgeShown(1, "Kvt1CardPurchased"));
  EXPECT_FALSE(IsBadgeShown(1, "Kvt1CardBuyNow"));
  EXPECT_TRUE(IsBadgeShown(2, "Kvt1CardLocked"));

  Go("BtnNavigateNext", "MenuLoadout");
  EXPECT_TRUE(session.profile.IsItemEquipped(kFivePinSight));
  EXPECT_FALSE(session.profile.IsItemEquipped(kThreePinSight));
  const auto& sight = game.Find<STATICOBJECT>("Sight");
  EXPECT_THAT(sight.modelFile, HasSubstr("SightFivePin"));
  // Rules out that the next comparison holds merely because both positions are zero.
  EXPECT_NE(sight.pos, VECTOR3());
  EXPECT_EQ(sight.pos, game.Find<STATICOBJECT>("Bow").model->GetNodePos("AttachPointSight"));
  EXPECT_THAT(Picture("ImgSights"), HasSubstr("CardSightFivePin"));
}

TEST_F(Shop, AQuiverCanBeTakenOffAgain) {
  ChooseSport();
  GoToLoadout();
  Go("BtnQuivers", "MenuAccessorySelect");
  // Unlike sights, quivers have a card for "none" in front, so the first real quiver is card 1.
  EXPECT_EQ(Cards().current, 0);
  game.Shoot("shop-none");
  game.TurnToCard(1);
  Go("BtnBuyUseGold", "MenuBuyResults");
  WaitUntilShown("BtnOk");
  Go("BtnOk", "MenuAccessorySelect");
  Go("BtnNavigateNext", "MenuLoadout");
  EXPECT_TRUE(game.IsShown("Quiver"));
  game.StepSeconds(2);
  game.Shoot("shop-bow");

  Go("BtnQuivers", "MenuAccessorySelect");
  EXPECT_EQ(Cards().current, 1);
  // Choosing the empty card takes the quiver off and returns to the loadout with no purchase.
  game.ChooseCard(0);
  game.WaitFor("MenuLoadout");
  EXPECT_FALSE(session.profile.IsItemEquipped(kQuiver));
  EXPECT_THAT(Picture("ImgQuivers"), HasSubstr("QuiverNone"));
}

TEST_F(Shop, AmmunitionAddsUpWhileALotStaysBelowTheLimit) {
  // This 36 is a number of arrows, not the price. The player has 12, and 12 + 12 = 24 is below it,
  // so one lot can be bought.
  Item(kAlloyArrows).max = 36;
  ChooseSport();
  GoToLoadout();
  Go("BtnArrows", "MenuAccessorySelect");
  game.Shoot("shop-arrows");
  Go("BtnBuyUseSilver", "MenuBuyResults");
  WaitUntilShown("BtnOk");
  Go("BtnOk", "MenuAccessorySelect");
  EXPECT_FALSE(game.IsShown("BtnBuyUseSilver"));  // 24 + 12 is not below 36
  Go("BtnBack", "MenuLoadout");
  EXPECT_EQ(game.Text("TxtAmmoCount"), "24");
}

TEST_F(Shop, WarnsOfTooLittleAmmunition) {
  ChooseSport(kCategoryRifle, kDisciplineRifle);  // Running Steel asks for 20
  // One short of the 20 asked for, which must bring the warning.
  session.profile.FindItem(9000)->quantity = 19;
  GoToLoadout("MenuLoadoutGun");
  game.StepSeconds(2);
  game.Shoot("shop-gun");
  Go("BtnNavigatePlay", "MenuAmmoWarn");
  game.Shoot("shop-ammo-warning");
  Go("BtnBackToShop", "MenuLoadoutGun");
  Go("BtnAmmo", "MenuAccessorySelect");
  EXPECT_EQ(game.Text("TxtMenuTitle"), "AMMO");
  game.Shoot("shop-ammo");

  // Exactly 20 is enough: the same button now goes on without the warning.
  session.profile.FindItem(9000)->quantity = 20;
  Go("BtnBack", "MenuLoadoutGun");
  Go("BtnNavigatePlay", "MenuLoadScript");
}

TEST_F(Shop, SaysHowMuchIsMissingAndLeadsToTheExchangeAndBack) {
  ChooseSport();
  Go("BtnNavigateNext", "MenuWeaponSelect");
  game.TurnToCard(1);  // 150 Zelcoins or 1350 Glintcoins
  game.Shoot("shop-weapon-for-sale");
  Go("BtnBuyUseGold", "MenuBuyResults");
  WaitUntilShown("BtnGetZelcoins");
  // 150 - 50 = 100 Zelcoins are missing; for Glintcoins further down it is 1350 - 500 = 850.
  EXPECT_THAT(game.Text("TxtMsgWarnZelcoins"), HasSubstr("you need 100 more"));
  game.Shoot("shop-too-poor");
  Go("BtnCancel", "MenuWeaponSelect");

  Go("BtnBuyUseSilver", "MenuBuyResults");
  WaitUntilShown("BtnConvert");
  EXPECT_THAT(game.Text("TxtMsgWarnGlintcoins"), HasSubstr("you need 850 more"));
  game.Shoot("shop-too-poor-glintcoins");
  Go("BtnConvert", "MenuConvert");
  Go("BtnDone", "MenuWeaponSelect");
  // The detour through the exchange comes back to the same weapon, which is still not bought.
  EXPECT_EQ(Cards().current, 1);
  EXPECT_FALSE(session.profile.HasItem(kThornwood));
}

TEST_F(Shop, EveryFailureOfAPurchaseEndsInAMessageAndAWayOn) {
  // Owned arrows have their entry updated and a first quiver is added, so it takes both shelves to
  // reach both inventory requests.
  const struct {
    const char* request;
    const char* shelf;  // the player has arrows, but no quiver
    const char* button;
  } kCases[] = {{"subtract_player_zelcoins.php", "BtnArrows", "BtnBuyUseGold"},
                {"subtract_player_credits.php", "BtnArrows", "BtnBuyUseSilver"},
                {"update_player_inventory.php", "BtnArrows", "BtnBuyUseSilver"},
                {"get_player_inventory.php", "BtnArrows", "BtnBuyUseSilver"},
                {"add_player_inventory.php", "BtnQuivers", "BtnBuyUseGold"}};
  // Some passes pay before a later request fails, so Zelcoins are topped up for the fifteen
  // purchases. Glintcoins need no grant: nine lots of arrows at 36 come to 324 at most, out of
  // 500.
  service.Accounts().GrantZelcoins("hunter", "secret", 1000);
  for (const auto& [request, shelf, button] : kCases)
    for (const Fault fault : {Fault::kMissing, Fault::kRubbish, Fault::kCut}) {
      SCOPED_TRACE(Format("%s, fault %i", request, static_cast<int>(fault)));
      ChooseSport();
      GoToLoadout();
      Go(shelf, "MenuAccessorySelect");
      // The view makes this compare the characters; two plain pointers would compare addresses.
      // Card 0 of the quivers is "none", which cannot be bought.
      game.TurnToCard(shelf == std::string_view("BtnQuivers") ? 1 : 0);
      // Set just before the click, so that the way to the shelf is not disturbed.
      service.SetFault(request, fault);
      Go(button, "MenuNetworkError");
      EXPECT_EQ(MenuDepth(), 1);
      service.ClearFaults();
    }
}

TEST_F(Shop, ADroppedPurchaseIsAFailure) {
  ChooseSport();
  GoToLoadout();
  Go("BtnArrows", "MenuAccessorySelect");
  service.SetFault("subtract_player_credits.php", Fault::kStall);
  // This request stalls and keeps the client busy. The purchase that follows uses another
  // endpoint, without a fault, so what fails it is being dropped.
  ASSERT_TRUE(session.client.RequestDebit(0, 1));
  Go("BtnBuyUseGold", "MenuNetworkError");
  service.ClearFaults();
}

TEST_F(Shop, TheConfirmationCardSellsOnlyForARealPrice) {
  MENUBUYITEM::SetItem(kQuiver);
  MENUBUYITEM::SetCardPicture(Item(kQuiver).equipment->cardFile);
  game.Open("MenuBuyItem");
  game.Shoot("shop-confirm");
  // Neither 0 nor a negative number counts as a price, so Glintcoins are not offered and the
  // message names Zelcoins alone.
  for (const int price : {0, -1}) {
    Item(kQuiver).silverPrice = price;
    game.Open("MenuBuyItem");
    EXPECT_FALSE(game.IsShown("BtnConfirmSilver"));
    EXPECT_EQ(game.Text("TxtMessage"), "Purchase with Zelcoins.");
    // Sent straight to the menu, with the Glintcoin button hidden; the message must not move.
    ClickAtOnce(5);
    EXPECT_EQ(game.Text("TxtMessage"), "Purchase with Zelcoins.");
  }
  MENUBUYITEM::SetItem(kThornwood);  // 150 Zelcoins
  MENUBUYITEM::SetCardPicture(
      std::ranges::find(session.tables.weapons->Records(), kThornwood, &WeaponInfo::guid)->thumbFile);
  game.Open("MenuBuyItem");
  // The way back is set on the open menu itself, so it has to follow Open, unlike the item and its
  // picture.
  MenuTop()->SetReturnMenu("MenuMain");
  game.ClickOn("BtnConfirmGold");
  WaitForText("TxtMessage", "Insufficient funds.");
  WaitUntilShown("BtnOK1");
  EXPECT_FALSE(game.IsShown("BtnConfirmGold"));
  game.Shoot("shop-confirm-too-poor");
  Go("BtnOK1", "MenuMain");

  MENUBUYITEM::SetItem(kQuiver);
  MENUBUYITEM::SetCardPicture(Item(kQuiver).equipment->cardFile);
  game.Open("MenuBuyItem");
  MenuTop()->SetReturnMenu("MenuMain");
  game.ClickOn("BtnConfirmGold");
  WaitUntilShown("BtnOK");
  game.Shoot("shop-confirmed");
  Go("BtnOK", "MenuMain");
  EXPECT_TRUE(session.profile.IsItemEquipped(kQuiver));
  // 50 - 20 for the quiver. The refused weapon before it cost nothing.
  EXPECT_EQ(session.profile.zelcoins, 30);
}

TEST_F(Shop, TheSpecialOfferOpensOnItsWeapon) {
  ChooseSport();
  game.Open("MenuWeaponOffers");
  game.Shoot("shop-offer");
  Go("BtnOfferView", "MenuWeaponSelect");
  EXPECT_EQ(Cards().current, 2);
  EXPECT_TRUE(game.IsShown("GfxSale"));
  game.Shoot("shop-weapon-on-offer");
  game.TurnToCard(0);
  EXPECT_FALSE(game.IsShown("GfxSale"));
  // Looking at the offer, and turning away from it, must not change the weapon in use.
  EXPECT_TRUE(session.profile.IsItemEquipped(kSapling));
}

TEST_F(Shop, ConvertsInStepsAndHoldsStillMeanwhile) {
  // The grant is made on the service, so the session learns of the 120 only through the request
  // for balances.
  service.Accounts().GrantZelcoins("hunter", "secret", 70);
  session.client.RequestBalances();
  game.Open("MenuConvert");
  const std::string prompt = game.Text("TxtStatus");
  WaitForText("TxtZelcoinAmount", "120");
  // Balances that arrive unasked must not be taken for the result of a conversion.
  EXPECT_EQ(game.Text("TxtStatus"), prompt);
  EXPECT_FALSE(game.IsEnabled("BtnZelcoinsAdd"));
  EXPECT_FALSE(game.IsEnabled("BtnConvert2"));
  // A step is 50 Zelcoins at 9 Glintcoins each. Two clicks go from 120 to 20 and from 500 to 500 +
  // 100 * 9 = 1,400; the third would pass below zero and does nothing.
  for (int click = 0; click < 3; ++click) game.ClickOn("BtnZelcoinsSubtract");
  EXPECT_EQ(game.Text("TxtZelcoinAmount"), "20");
  EXPECT_EQ(game.Text("TxtGlintcoinAmount"), "1,400");
  game.ClickOn("BtnZelcoinsAdd");
  game.Shoot("shop-convert");

  // Both commands go in without a frame between them. The amount must still be 70 afterwards, as
  // it may not change while a conversion runs.
  ClickAtOnce(3006);
  ClickAtOnce(3005);
  // The debit alone does not finish a conversion: the screen stays locked until the Glintcoins are
  // credited too.
  Broadcast(KVT1_DEBITOK);  // half of it
  for (const char* button : {"BtnZelcoinsAdd", "BtnZelcoinsSubtract", "BtnConvert2", "BtnDone"})
    EXPECT_FALSE(game.IsEnabled(button)) << button;
  EXPECT_EQ(game.Text("TxtStatus"), "Transaction Processing");
  EXPECT_EQ(game.Text("TxtZelcoinAmount"), "70");
  WaitForText("TxtStatus", "Transaction Succeeded");
  // 500 + 50 * 9 = 950, for the one step left after BtnZelcoinsAdd.
  WaitForText("TxtSilverCount", "950");
  EXPECT_EQ(session.profile.zelcoins, 70);
}

TEST_F(Shop, AFailedConversionSaysSoAndShowsTheTrueBalance) {
  game.Open("MenuConvert");
  // With the client busy the conversion cannot even be sent, so the failure must show at once.
  game.OccupyTheClient(service);
  game.ClickOn("BtnZelcoinsSubtract");
  game.ClickOn("BtnConvert2");
  EXPECT_EQ(game.Text("TxtStatus"), "Transaction Failed") << "a dropped request is no wait";
  EXPECT_TRUE(game.IsEnabled("BtnDone"));
  EXPECT_TRUE(game.IsEnabled("BtnConvert2"));
  service.ClearFaults();
  // Frees the client, so that the requests below are really sent.
  session.client.StopThreads();

  for (const auto& [request, left] :
       {std::pair{"subtract_player_zelcoins.php", "50"}, {"add_player_credits.php", "0"}}) {
    game.Open("MenuConvert");
    service.SetFault(request, Fault::kMissing);
    game.ClickOn("BtnZelcoinsSubtract");
    game.ClickOn("BtnConvert2");
    WaitForText("TxtStatus", "Transaction Failed");
    WaitForText("TxtGlintcoinAmount", "500");
    EXPECT_EQ(game.Text("TxtZelcoinAmount"), left);
    EXPECT_TRUE(game.IsEnabled("BtnDone"));
    service.ClearFaults();
  }
}

}  // namespace

// The select button is disabled on a locked stage and enabled again on an owned one, while the pointer rests on it:
// a click there must choose the stage without the pointer having to move first.
TEST_F(Shop, SelectTakesAClickUnderTheRestingPointerOnceItIsEnabledAgain) {
  // Rank 1 leaves the second card, on which the screen opens, locked.
  ChooseSport(kCategoryArchery, kDisciplineBow, 1);
  const CTL4BASE& select = game.Find<CTL4BASE>("BtnNavigateNext");
  game.MoveMouseTo(ToInt((select.hitRect.left + select.hitRect.right) / 2),
                   ToInt((select.hitRect.top + select.hitRect.bottom) / 2));
  // The frame lets the button meet the pointer while it is still disabled, which is the state
  // under test.
  game.Step();
  ASSERT_FALSE(select.enabled) << "the stage of the second card asks for rank 2";
  game.TurnToCard(0);
  ASSERT_TRUE(select.enabled);
  // Pressed where the pointer already rests; ClickOn would not make that plain.
  game.Tap("MouseLeft");
  game.Step();
  EXPECT_EQ(game.Screen(), "MenuWeaponSelect");
}
