/*
 * Checks the in-game screen against the state of a running round: which readouts a discipline
 * shows, how they follow ammunition, experience and weapon events, and how a server failure takes
 * the whole stage down. The tests write straight into the round, the profile or the HUD, or send
 * events, and then step a frame so that the screen picks the values up. Failures must end in one
 * error screen with the pause lifted and the round's shots counted once. The last tests measure
 * that updating the readouts takes no memory.
 */
#include "engine/entity/game_event_queue.h"
#include "engine/ui/controls/static_text.h"
#include "engine/ui/hud/scope.h"
#include "engine/ui/hud/timed_text.h"
#include "engine/ui/hud/timer.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/shop/buy_results.h"
#include "tests/game/menus/round/round_fixture.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kAlloyArrows = 8100;

class InGameScreen : public RoundFixture {};

TEST_F(InGameScreen, ShowsTheReadoutsOfTheDisciplineFromTheStartOn) {
  // A stage is chosen and its screen opened, but no round has been started, so the readouts stay
  // hidden and Esc opens no pause menu.
  ChooseStage(kDisciplineShotgun);
  game.Open("MenuGameRunning");
  for (auto name : {"Timer", "Score", "TxtAmmoCurrent", "GfxWeaponIconShotgun", "GfxGradientStripTR", "HelpPanel"})
    EXPECT_FALSE(game.IsShown(name)) << name;
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuGameRunning") << "the stage is not ready";

  StartRound(kDisciplineShotgun);
  // The values are set after StartRound and differ from one another, so a readout wired to the
  // wrong one shows.
  Hud().SetAmmoText(0, 7, 30);
  Hud().SetScore(0, 1250, 0);
  Hud().SetWeaponName("Bramble 12");
  Hud().SetAmmoName("12 Gauge Target Load");
  Hud().GetTimer()->value = 95;
  Hud().curStation = 2;
  Hud().maxStation = 5;
  Hud().Announce(u"+12 Xp", u"+5 Gc");
  Hud().AnnounceSecondary(u"Hit the Clay Pigeon! Score +10");
  Hud().ShowCaption(u"Get ready!", 3);
  game.Find("HudCallForBird").RunCommand("Activate");
  game.StepSeconds(0.5f);
  game.Shoot("rounds-hud-shotgun");
  for (auto name : {"Timer", "Score", "GfxWeaponIconShotgun", "GfxWeaponAmmoIconShotgun", "HelpPanel"})
    EXPECT_TRUE(game.IsShown(name)) << name;
  EXPECT_FALSE(game.IsShown("GfxWeaponIconRifle"));
  // The two controls are read as one string, so the check does not depend on which of them holds
  // the slash or the space.
  EXPECT_EQ(game.Text("TxtAmmoCurrent") + game.Text("TxtAmmoTotal"), "7/ 30");
  EXPECT_EQ(game.Text("TxtStationsRemaining"), "2 of 5");

  game.Tap("F1");
  EXPECT_FALSE(game.IsShown("HelpPanel"));
  // Practice is set before the round starts, and the new round must then come up without timer and
  // station count.
  session.practiceMode = true;
  StartRound(kDisciplineRifle);
  for (auto name : {"Timer", "TxtStationsRemaining", "GfxGradientStripTR", "HelpPanel"})
    EXPECT_FALSE(game.IsShown(name)) << name;
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(InGameScreen, WarnsOfLowAmmunition) {
  const struct {
    int discipline;
    int ammo;
    std::string_view warning;
  } cases[] = {
      {kDisciplineRifle, 11, ""},         {kDisciplineRifle, 10, "GfxLowAmmo"},  {kDisciplineRifle, 0, "GfxNoAmmo"},
      {kDisciplineShotgun, 6, ""},        {kDisciplineShotgun, 5, "GfxLowAmmo"}, {kDisciplineBow, 3, ""},
      {kDisciplineBow, 2, "GfxLowArrow"}, {kDisciplineBow, 0, "GfxNoArrow"}};
  // The limits are tested on both sides: the rifle is silent at 11 and warns at 10, the shotgun at
  // 6 and 5, the bow at 3 and 2. At 0 a different picture replaces the low warning. An empty name
  // equals none of the four pictures, so all of them must be hidden.
  for (const auto& [discipline, ammo, warning] : cases) {
    StartRound(discipline);
    round.ammo = ammo;
    game.Step();
    for (auto name : {"GfxLowAmmo", "GfxNoAmmo", "GfxLowArrow", "GfxNoArrow"})
      EXPECT_EQ(game.IsShown(name), name == warning) << name << " with " << ammo << " in " << discipline;
  }
}

TEST_F(InGameScreen, CountsDownToTheNextRank) {
  StartRound(kDisciplineBow);
  // A reference into the profile: writing to it changes the experience but not the ranks, which is
  // why RecalcRanks follows before the frame.
  int& xp = session.profile.xp[kDisciplineBow];
  // The last rank starts at 60,000, so 59,975 leaves 25 to go. Once it is reached, the text names
  // the rank without a countdown.
  for (const auto& [held, text] : {std::pair{59'975, "Rank 10 in 25xp"}, std::pair{60'000, "Rank 10"}}) {
    xp = held;
    session.RecalcRanks();
    game.Step();
    EXPECT_EQ(game.Text("TxtXPInfo"), text);
  }
}

TEST_F(InGameScreen, FollowsTheWeaponsEvents) {
  StartRound(kDisciplineBow);
  round.ammo = 2;
  // The peep sight fades through its colour, so its visibility is read from the alpha byte, 0 to
  // 255, and not from the draw flag.
  const auto peepAlpha = [&] { return game.Find<CTL4BASE>("Peepsight").color >> 24; };
  Broadcast(KVT1_BOWDRAWN);
  Broadcast(KVT1_SHOTLOST);
  Broadcast(KVT1_HEADLOST);
  game.StepSeconds(1);
  game.Shoot("rounds-hud-bow");
  EXPECT_GT(peepAlpha(), 250u);
  EXPECT_TRUE(game.IsShown("GfxLostArrow"));
  EXPECT_TRUE(game.IsShown("TxtHeadLost"));

  // The opposite events arrive together. The peep sight must be nearly clear one frame later,
  // while the two notices are looked at only after 3.1 more seconds.
  for (const int code : {KVT1_BOWRELAXED, KVT1_SHOTFIRED, KVT1_HEADFOUND, KVT1_ZOOMON}) Broadcast(code);
  game.Step();
  EXPECT_LT(peepAlpha(), 5u);
  game.StepSeconds(3.1f);
  game.Shoot("rounds-hud-binoculars");
  EXPECT_FALSE(game.IsShown("GfxLostArrow"));
  EXPECT_FALSE(game.IsShown("TxtHeadLost"));
  EXPECT_TRUE(game.IsShown("Binoculars"));

  Broadcast(KVT1_SCOPEON);
  game.StepSeconds(1);
  EXPECT_EQ(game.Find<HUDSCOPE>("Zoom").Opacity(), 1);
}

TEST_F(InGameScreen, DeveloperReadoutsNeedTheirKeys) {
  StartRound(kDisciplineRifle);
  TakeTheWorldAway();
  game.Create<ENTSCENEVIEW>("View").SetPos({0, 0, 500});  // a view carries the selection flag for the editor
  ENTBASE& selection = game.Create<CTL4STATICTEXT>("Selection");
  // The selection lies 100 units from the camera, which is created without a position of its own,
  // and the view 500 units away.
  selection.SetPos({0, 0, 100});
  game.Tap("F2");
  EXPECT_EQ(game.Text("TxtRange"), "") << "no camera and no selection";
  game.Create<CTL4STATICTEXT>("MainCamera");
  selection.SetFlags(EF_SELECTED);
  game.Step();
  // 100 metres are 109.36 yards. Had the flagged view been taken for the selection, its 500 would
  // read 546.81.
  EXPECT_THAT(game.Text("TxtRange"), HasSubstr("Cam to Target: 109.36"));

  EXPECT_FALSE(game.IsEnabled("BtnDebugPause"));
  // The button starts out disabled; C while LCtrl is held enables it, and the click then works.
  game.Press("LCtrl");
  game.Tap("C");
  game.Release("LCtrl");
  game.ClickOn("BtnDebugPause");
  EXPECT_EQ(game.Screen(), "MenuInGame") << "any pause opens the menu";
}

TEST_F(InGameScreen, AFailedReportClosesEveryScreenOfTheStage) {
  for (const int code : {KVT1_ADDEXPERIENCEFAILED, KVT1_ADDCREDITSFAILED, KVT1_SERVERERROR})
    for (const std::string_view above : {"", "MenuStationOver", "MenuInGame", "MenuBuyResults"}) {
      StartRound(kDisciplineRifle);
      // One shot makes the merge into the career total visible: exactly one more than before means
      // that the round was counted, and counted once.
      round.shotsFired = 1;
      const int careerShots = session.profile.shotsFired;
      // The failure is queued twice, as when two reports fail in a row. The second must neither
      // open another error screen nor count the round again.
      GeQueuePush(code);
      GeQueuePush(code);
      // A purchase hears of the failure before its own answer, and while it awaits that.
      MENUBUYRESULTS::SetItem(kAlloyArrows);
      MENUBUYRESULTS::SetCardPicture(session.tables.items->FindById(kAlloyArrows)->equipment->cardFile);
      MENUBUYRESULTS::SetPayWithGlintcoins();
      MENUBUYRESULTS::SetReturnFlag(false);
      MenuPushOnRoot(above);
      game.Step(2);
      EXPECT_EQ(game.Screen(), "MenuNetworkError") << above;
      EXPECT_THAT(game.Text("MNETxtMessage"), testing::EndsWith(std::to_string(code)));
      EXPECT_EQ(MenuDepth(), 1);
      // The depth speaks for the stack, this for the entity tree: the first child being the last
      // one means that no closed screen is left hanging there.
      EXPECT_EQ(gEngine.menus->FirstChild(), gEngine.menus->LastChild()) << above;
      EXPECT_EQ(session.profile.shotsFired, careerShots + 1);
      EXPECT_FALSE(session.IsPaused());
      EXPECT_FALSE(KVT1MENUBASE::pauseMenuOpen);
    }
}

// As from the pause menu: the stage ends as for a failed report, or its script would play on behind the sign-in.
TEST_F(InGameScreen, AFailedPurchaseEndsTheStageToo) {
  for (const auto& [request, code] : {std::pair{"subtract_player_credits.php", KVT1_TRANSACTIONFAILED},
                                      std::pair{"update_player_inventory.php", KVT1_INVENTORYFAILED}}) {
    SCOPED_TRACE(request);
    StartRound(kDisciplineRifle);
    round.shotsFired = 1;
    const int careerShots = session.profile.shotsFired;
    // Just this request fails. The first pair breaks the payment, the second the step that adds
    // the goods to the inventory.
    service.SetFault(request, server::Fault::kMissing);
    MENUBUYRESULTS::SetItem(session.selectedAmmoItem);
    MENUBUYRESULTS::SetPayWithGlintcoins();
    MENUBUYRESULTS::SetReturnFlag(false);
    MenuPushOnRoot("MenuBuyResults");
    game.WaitFor("MenuNetworkError");
    // Faults stay set until they are cleared, so without this the second pair would still fail at
    // the first pair's request.
    service.ClearFaults();
    // Comparing the first six characters with "86" passes only if the whole text is "86", since a
    // longer one would give more characters.
    EXPECT_EQ(game.Text("MNETxtMessage").substr(0, 6), code == KVT1_TRANSACTIONFAILED ? "Server" : "86");
    EXPECT_EQ(MenuDepth(), 1);
    // The session must have let go of the in-game screen, not merely have another screen on top.
    EXPECT_EQ(session.inGameScreen.Get(), nullptr);
    EXPECT_EQ(session.profile.shotsFired, careerShots + 1);
    EXPECT_FALSE(session.IsPaused());
  }
}

TEST_F(InGameScreen, ASteadyFrameAllocatesNothing) {
  StartRound(kDisciplineRifle);
  // 3 lies in the range where the rifle's low-ammunition warning shows, so the warning belongs to
  // the measured state.
  round.ammo = 3;
  const auto frame = [&] {
    Hud().SetAmmoText(0, 5, 123'456);
    EntUpdateTree(&Hud(), 0.02f);
  };
  // The first frame may allocate, as buffers grow to their size. The counter is created after it
  // and so sees the second frame alone.
  frame();
  const AllocationCounter allocations;
  frame();
  EXPECT_EQ(allocations.Count(), 0);
}

// A station's end moves the counter and the experience on, and the stage script shows the next station's caption; the
// texts grow, and none of them takes memory.
TEST_F(InGameScreen, ItsTextsChangeWithoutAllocating) {
  StartRound(kDisciplineBow);
  game.Step();
  session.profile.xp[kDisciplineBow] = 1;
  session.RecalcRanks();
  Hud().curStation = 11;
  Hud().maxStation = 12;
  // The count is copied out and the counter's scope closed before the checks, so that strings made
  // by the checks are not counted.
  int64_t allocations = 0;
  {
    const AllocationCounter counter;
    game.Step();
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0);
  // One experience point is held, and 400 - 1 leaves 399.
  EXPECT_EQ(game.Text("TxtXPInfo"), "Rank 2 in 399xp");  // rank 2 of the bow is at 400
  // What running a line of script costs in a test is counted apart.
  const auto allocationsOf = [&](std::string_view line) {
    const AllocationCounter counter;
    game.Lua(line);
    return counter.Count();
  };
  // The text becomes a Lua global beforehand, so that creating the string falls outside both
  // measurements.
  game.Lua("Caption = 'Deer break from the woods. Spare the does'");
  // Both lines read the same global, and one of them also shows it. Equal counts mean that showing
  // the caption itself costs nothing.
  EXPECT_EQ(allocationsOf("EntGame.ShowCaption(Caption, 0, 5)"), allocationsOf("local shown = Caption"));
  std::vector<std::u16string> shown;
  // Makes sure the caption really arrived, as a call that did nothing would allocate nothing
  // either.
  for (const HUDCAPTION& caption : EntInstances<HUDCAPTION>()) shown.push_back(caption.Text());
  EXPECT_THAT(shown, testing::Contains(u"Deer break from the woods. Spare the does"));
}

}  // namespace
