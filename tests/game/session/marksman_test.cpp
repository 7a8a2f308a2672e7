// A marksman plays whole stages through the program, from the loading screen to the main menu: one who never misses,
// and the same one with his aim set off to one side.

#include <algorithm>
#include <charconv>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/shooter_player.h"
#include "game/player/shots/arrow.h"
#include "game/player/shots/ballistics.h"
#include "game/player/shots/bullet.h"
#include "game/player/targets/tactical_target.h"
#include "game/player/weapons/bow.h"
#include "game/wildlife/animals/animal.h"
#include "tests/game/menus/menu_driver.h"
#include "tests/game/session/stage_entry.h"
#include "tests/game/wildlife/shotgun_marksman.h"
#include "tests/support/folders.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kMeadowRange = 10000;
constexpr int kWoodlandTrail = 10006;
constexpr int kValleyBoards = 10100;
constexpr int kLongLight = 10102;
constexpr int kCleanRound = 1;  // the achievement of a round without illegal hits
constexpr float kStepSeconds = 0.02f;
// A bullet or an arrow leaves about a frame after the trigger is pulled.
constexpr float kTriggerDelay = 0.03f;
// How far ahead of a sliding plate the aim waits for it.
constexpr float kAmbushSeconds = 2.5f;

// Where a projectile from `position` crosses the upright plane through `centre` that faces it.
VECTOR3 CrossingPoint(VECTOR3 position, VECTOR3 velocity, VECTOR3 centre) {
  constexpr float kFrame = 4 / 700.0f;
  const VECTOR3 towards = Vec3Normalize(VECTOR3{centre.x - position.x, 0, centre.z - position.z});
  const float range = Vec3Dot(centre - position, towards);
  const VECTOR3 start = position;
  for (int frame = 0; frame < 5000; ++frame) {
    const VECTOR3 before = position;
    FlyProjectile(position, velocity, Mat4FromDir(Vec3Normalize(velocity)), kFrame);
    const float after = Vec3Dot(position - start, towards);
    if (after >= range) {
      const float from = Vec3Dot(before - start, towards);
      return Vec3Lerp(before, position, (range - from) / (after - from));
    }
  }
  return position;
}

// A field of the first row of a reply of the service, such as "+++1|400\r\n"; -1 when there is none.
int Field(const std::string& reply, int index) {
  size_t start = reply.find_first_not_of('+');
  for (int field = 0; field < index && start != std::string::npos; ++field) start = reply.find('|', start) + 1;
  int value = -1;
  if (start != std::string::npos && start != 0)
    std::from_chars(reply.data() + start, reply.data() + reply.size(), value);
  return value;
}

class Marksman : public testing::Test {
 protected:
  explicit Marksman(HarnessOptions options = {}) : game(service, std::move(options)) {}

  void EnterStage(int guid, int ammo = 40, std::string_view script = {}) { ::EnterStage(game, guid, ammo, script); }

  // Until the round is over and the main menu is back. Between stations it clicks the table away.
  void PlayToTheEnd() {
    for (float seconds = 0; seconds < 1500; seconds += kStepSeconds) {
      const std::string screen = game.Screen();
      if (screen == "MenuMain") return;
      if (screen == "MenuStationOver" || screen == "MenuLoadScript" || screen == "MenuRoundOver" ||
          screen == "MenuRoundOverLeaderboard" || screen == "MenuRankUp") {
        ClickThrough(screen);
        continue;
      }
      const bool playing = screen == "MenuGameRunning" || screen.empty();
      if (shotgunner && playing)
        shotgunner->TakeAim(kStepSeconds);
      else if (playing)
        Shoot();
      game.Step();
    }
    FAIL() << "the round never ended, at " << game.Screen();
  }

  void ClickThrough(const std::string& screen) {
    ReleaseAll();
    if (shotgunner) shotgunner->Rest();
    if (screen == "MenuRankUp") {
      ++rankUps;
      return game.ClickOn("BtnRankUpContinue");
    }
    if (screen == "MenuRoundOver" || screen == "MenuRoundOverLeaderboard") {
      game.WaitUntil([&] { return !session.client.IsReporting(); });
      return game.Tap("Enter");
    }
    game.Click(100, 100);
    game.StepSeconds(0.2f);
  }

  // Aims at the first target that is open to a hit until its shot would strike the middle, and then shoots.
  void Shoot() {
    auto* player = EntFind<ENTSHOOTERPLAYER>(gEngine.root, "Player1");
    if (!player || session.inputEntity != player || !player->weapon) return ReleaseAll();
    Steady(*player);
    ENTTACTICALTARGET* target = NextTarget();
    if (!target) return ReleaseAll();
    if (target != aimedAt) {
      aimedAt = target;
      lastTurn = {};
      ambush.reset();
      lastCentre.reset();
      lastVelocity = {};
    }
    const VECTOR3 centre = target->GetWorldMatrix().Position();
    const VECTOR3 velocity = lastCentre ? (centre - *lastCentre) / kStepSeconds : VECTOR3{};
    // Along its track at an even speed, once it has swung up.
    const bool steady = Vec3Length(velocity - lastVelocity) < 0.01f;
    lastCentre = centre;
    lastVelocity = velocity;
    const bool moving = target->behavior == BEH_SLIDE && Vec3Length(velocity) > 0.2f;
    if (!moving) ambush.reset();
    if (!zooming) {
      game.Press("MouseRight");
      zooming = true;
      return;
    }
    if (firing) {
      game.Release("MouseLeft");
      firing = false;
      // A weapon that was not ready yet has not fired.
      if (session.LocalPlayerState().shotsFired == shotsBefore) return;
      // The bow must be let down before it can be drawn again.
      if (EntCast<ENTWEAPON1BOW>(player->weapon.Get())) ReleaseAll();
      shotAt = target;
      return;
    }

    const ENTKVT1PROJECTILE* ready = ReadyProjectile();
    if (!ready) return;
    // A sliding plate is waited for at a point ahead on its track, and the shot is let go as it comes up to it.
    if (moving && steady && !ambush) ambush = centre + velocity * kAmbushSeconds;
    const VECTOR3 flat = Vec3Normalize(VECTOR3{centre.x - ready->pos.x, 0, centre.z - ready->pos.z});
    const VECTOR3 right = {flat.z, 0, -flat.x};
    const float range = Vec3Length(centre - ready->pos);
    const VECTOR3 point = ambush.value_or(centre) + right * (aimError * range);
    const VECTOR3 miss = CrossingPoint(ready->pos, ready->velocity, point) - point;
    const float aside = Vec3Dot(miss, right) / range;
    const float high = miss.y / range;
    // The aim follows on springs: it is corrected only once it has come to rest, by as much as the last correction
    // turned out to move it.
    const bool settled = Vec3Length(miss - lastMiss) < 0.002f && ++framesSinceTurn > kSettleFrames;
    lastMiss = miss;
    if (ambush) {
      const float flight = range / Vec3Length(ready->velocity) + kTriggerDelay;
      const float ahead = Vec3Dot(*ambush - (centre + velocity * flight), Vec3Normalize(velocity));
      if (ahead <= 0 && Vec3Length(miss) < kNearTheMiddle) return Fire();
      // Too late: wait further on.
      if (ahead < -kNearTheMiddle) ambush.reset();
      if (ahead <= 0) return;
    }
    if (!settled) return;
    if (Vec3Length(miss) < kInTheMiddle) {
      if (!ambush) Fire();
      return;
    }
    const auto learn = [](float& gain, float moved, float turned) {
      if (std::abs(turned) > 1e-3f) gain = std::clamp(moved / turned, 0.2f, 5.0f);
    };
    learn(yawGain, lastAside - aside, lastTurn.first);
    learn(pitchGain, lastHigh - high, lastTurn.second);
    lastTurn = {aside / yawGain, high / pitchGain};
    lastAside = aside;
    lastHigh = high;
    player->yawTarget -= lastTurn.first;
    player->pitchTarget += lastTurn.second;
    framesSinceTurn = 0;
  }

  void Fire() {
    game.Press("MouseLeft");
    firing = true;
    shotsBefore = session.LocalPlayerState().shotsFired;
    lastTurn = {};
  }

  // None while the last shot is still on its way to the only one left.
  ENTTACTICALTARGET* NextTarget() {
    for (ENTTACTICALTARGET& target : EntInstances<ENTTACTICALTARGET>()) {
      const bool open = target.TestFlags(EF_DRAW) && target.allowHit && !target.gotHit;
      const bool standing = target.poppedUp || target.behavior != BEH_POPUP;
      if (open && standing && &target != shotAt.Get()) return &target;
    }
    return nullptr;
  }

  static const ENTKVT1PROJECTILE* ReadyProjectile() {
    for (const ENTKVT1ARROW& arrow : EntInstances<ENTKVT1ARROW>())
      if (!arrow.isFired) return &arrow;
    for (const ENTKVT1BULLET& bullet : EntInstances<ENTKVT1BULLET>())
      if (!bullet.isFired) return &bullet;
    return nullptr;
  }

  // No slop and no sway.
  void Steady(ENTSHOOTERPLAYER& player) {
    player.weapon->perfectAim = true;
    if (auto* camera = EntFind<ENTKVT1CAMERA>(gEngine.root, "MainCamera")) camera->WobbleOff();
  }

  void ReleaseAll() {
    if (zooming) game.Release("MouseRight");
    if (firing) game.Release("MouseLeft");
    zooming = firing = false;
  }

  int ServiceValue(std::string_view endpoint, int field, server::Query query = {}) {
    query.emplace("pid", std::to_string(session.playerId));
    return Field(service.Accounts().Answer(endpoint, query).value_or(""), field);
  }

  // What the round must have paid, in the game and at the service.
  void ExpectPaid(int discipline, int serviceDiscipline, int stage, int score, int coins, int xp) {
    const PLAYERSTATE& round = session.LocalPlayerState();
    EXPECT_EQ(round.summary.score, score);
    EXPECT_EQ(round.summary.glintcoins, coins);
    EXPECT_EQ(round.summary.xp, xp);
    EXPECT_EQ(session.profile.xp[discipline], xp);
    const std::string sport = std::to_string(serviceDiscipline);
    EXPECT_EQ(ServiceValue("get_player_credits.php", 0), server::AccountService::kStartingGlintcoins + coins);
    EXPECT_EQ(ServiceValue("get_player_exp.php", 1, {{"t", sport}}), xp);
    EXPECT_EQ(ServiceValue("get_player_top_score.php", 3, {{"t", sport}, {"s", std::to_string(stage)}}), score);
  }

  // The same for a round whose every target scored 10 or 11, so its score and coins lie within bounds.
  void ExpectPaidWithin(int serviceDiscipline, int stage, int targets, int fewestCoins, int mostCoins, int xp) {
    const PLAYERSTATE& round = session.LocalPlayerState();
    EXPECT_GE(round.summary.score, targets * 10);
    EXPECT_LE(round.summary.score, targets * 11);
    EXPECT_GE(round.summary.glintcoins, fewestCoins);
    EXPECT_LE(round.summary.glintcoins, mostCoins);
    EXPECT_EQ(round.summary.xp, xp);
    EXPECT_EQ(ServiceValue("get_player_top_score.php", 3,
                           {{"t", std::to_string(serviceDiscipline)}, {"s", std::to_string(stage)}}),
              round.summary.score);
  }

  // The quantity of one item in the service's inventory rows, rowid|pid|item|qty|1000.
  int ServiceQuantity(int item) {
    const std::string rows =
        service.Accounts().Answer("get_player_inventory.php", {{"pid", std::to_string(session.playerId)}}).value_or("");
    for (size_t start = 0; start < rows.size();) {
      const size_t end = std::min(rows.find('\n', start), rows.size());
      const std::string row = rows.substr(start, end - start);
      if (Field(row, 2) == item) return Field(row, 3);
      start = end + 1;
    }
    return -1;
  }

  TestService service;
  MenuDriver game;
  ENTKVT1GAME& session = game.Session();
  EntRef<ENTTACTICALTARGET> shotAt;
  static constexpr int kSettleFrames = 10;
  // Metres from the point aimed at. The aim sways a little, so a moving plate is taken with what it is when it comes.
  static constexpr float kInTheMiddle = 0.005f;
  static constexpr float kNearTheMiddle = 0.03f;

  float aimError = 0;  // radians to the right of the target
  int rankUps = 0;     // screens that said so
  std::optional<ShotgunMarksman> shotgunner;

  EntRef<ENTTACTICALTARGET> aimedAt;
  std::optional<VECTOR3> lastCentre;  // of the target aimed at, a frame ago
  VECTOR3 lastVelocity;
  std::optional<VECTOR3> ambush;
  int framesSinceTurn = 0;
  int shotsBefore = 0;
  VECTOR3 lastMiss;
  // How far the aim moves for each radian that it is turned.
  float yawGain = 1;
  float pitchGain = 1;
  std::pair<float, float> lastTurn;  // yaw, pitch
  float lastAside = 0;
  float lastHigh = 0;
  bool zooming = false;
  bool firing = false;
};

// Every shot in the middle gives 11 points. A target pays 10 coins a point, and a point more for each half of the
// range and difficulty factor: 0 below 20 m, 0.5 below 40 m, 1 below 60 m, then 1.5; medium targets add 0.5 and hard
// ones 1. Each station ends with 40 experience for the discipline.
TEST_F(Marksman, ScoresEveryButtOfTheArcheryRange) {
  EnterStage(kMeadowRange);
  PlayToTheEnd();

  // Easy butts at 13.7, 18.3 and 22.9 m: 110, 110, 115. Easy at 22.9, 27.4 and 32.0 m: 3 x 115. Medium at 27.4, 32.0
  // and 36.6 m, factor 1: 3 x 121. Hard at 41.1, 50.3 and 59.4 m, factor 2: 3 x 132.
  constexpr int kCoins = 335 + 345 + 363 + 396;
  // 20 for each arrow on a target.
  constexpr int kXp = 12 * 20 + 4 * 40;
  ExpectPaid(kDisciplineBow, 1, kMeadowRange, 12 * 11, kCoins, kXp);
  EXPECT_EQ(session.profile.GetBestScore(session.stageSlot), 12 * 11);
  EXPECT_TRUE(session.profile.IsAchievementEarned(kCleanRound));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// On the terrace of the autumn lake. The distances are those from the peg to the deer on level ground. A shot at a
// deer's middle lands in its vitals, but their small inner zone lies off the middle, so it scores 10 or 11 by the way
// the deer is turned.
TEST_F(Marksman, HitsTheVitalsOfEveryDeerOfTheFieldCourse) {
  EnterStage(kWoodlandTrail);
  PlayToTheEnd();

  // Easy deer at 14, 19 and 24 m: 110, 110, 115 for 11 points, or 100, 100, 105 for 10. Medium at 27, 18 and 23 m:
  // 121, 115, 121 or 110, 105, 110. Medium at 22, 34 and 28 m, factor 1: 3 x 121 or 3 x 110. Hard at 33, 44 and 38 m:
  // 126, 132, 126 or 115, 120, 115.
  constexpr int kMostCoins = 335 + 357 + 363 + 384;
  constexpr int kFewestCoins = 305 + 325 + 330 + 350;
  constexpr int kXp = 12 * 20 + 4 * 40;
  for (const ENTTACTICALTARGET& deer : EntInstances<ENTTACTICALTARGET>()) EXPECT_TRUE(deer.gotHit) << deer.displayName;
  // The live does across the lake have grazed undisturbed all along.
  int grazing = 0;
  for (const ENTANIMAL1& doe : EntInstances<ENTANIMAL1>())
    grazing += doe.GetState() == ST_GRAZING && doe.CopyPos().x > 360;
  EXPECT_EQ(grazing, 2);
  ExpectPaidWithin(1, kWoodlandTrail, 12, kFewestCoins, kMostCoins, kXp);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Marksman, ScoresEveryBoardOfTheRifleRange) {
  EnterStage(kValleyBoards);
  PlayToTheEnd();

  // Easy boards at 18.3, 22.9, 27.4 and 32.0 m: 110 + 3 x 115. Easy at 27.4, 32.0, 36.6 and 41.1 m: 3 x 115 + 121.
  // Medium between 27.4 and 36.6 m, factor 1: 4 x 121. Hard at 45.7, 54.9, 64.0 and 50.3 m: 132, 132, 137, 132.
  constexpr int kCoins = 455 + 466 + 484 + 533;
  // 10 for each bullet on a target.
  constexpr int kXp = 16 * 10 + 4 * 40;
  ExpectPaid(kDisciplineRifle, 2, kValleyBoards, 16 * 11, kCoins, kXp);
  // Forty rounds taken to the range, one fired at each board.
  EXPECT_EQ(session.LocalPlayerState().ammo, 40 - 16);
  EXPECT_EQ(ServiceQuantity(session.selectedAmmoItem), 40 - 16);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// The example of docs/stages.md, its script and its entity file as the page gives them, on the row of the first
// archery stage.
std::string PageBlock(std::string_view language) {
  const std::string page = ReadWholeFile(SourceFolder() / "docs" / "stages.md");
  const std::string fence = "```" + std::string(language) + "\n";
  const size_t start = page.find(fence);
  if (start == std::string::npos) return {};
  const size_t body = start + fence.size();
  return page.substr(body, page.find("```", body) - body);
}

class PageStage : public Marksman {
 protected:
  PageStage()
      : Marksman({.files = {{"Maps/Lakeside/LakesideButts.lua", PageBlock("lua")},
                            {"Maps/Lakeside/LakesideButts.ini", PageBlock("ini")}}}) {}
};

// Two easy butts at 14.3 m, and a medium one at 26.6 m that the second station's own play shoots at: 110, 110 and
// 121 coins. The marksman shoots each butt once, and lets the second station's clock run out.
TEST_F(PageStage, TheExampleStagePlaysAsThePageSays) {
  EnterStage(kMeadowRange, 40, "Maps\\Lakeside\\LakesideButts.lua");
  PlayToTheEnd();

  for (const char* name : {"ButtA", "ButtB", "ButtC"})
    EXPECT_TRUE(EntFind<ENTTACTICALTARGET>(gEngine.root, name)->gotHit) << name;
  ExpectPaid(kDisciplineBow, 1, kMeadowRange, 3 * 11, 110 + 110 + 121, 3 * 20 + 2 * 40);
  EXPECT_THAT(game.Log(), Not(HasSubstr("The stage lacks")));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// From the winter ridge's shelf down to the valley floor. Every board is more than 60 m away, so the range adds 1.5
// to each one's factor. So far off, the last creep of the aim moves a shot by about the inner ring's radius: a board
// scores 11, or 10.
TEST_F(Marksman, ScoresEveryBoardFarBelowTheRidge) {
  EnterStage(kLongLight);
  PlayToTheEnd();

  // Four easy boards, two easy and two medium, three medium and a hard one, and four hard ones. Easy, factor 1.5: 126
  // a board for 11 points, or 115 for 10; medium, factor 2: 132 or 120; hard, factor 2.5: 137 or 125.
  constexpr int kMostCoins = 4 * 126 + (2 * 126 + 2 * 132) + (3 * 132 + 137) + 4 * 137;
  constexpr int kFewestCoins = 4 * 115 + (2 * 115 + 2 * 120) + (3 * 120 + 125) + 4 * 125;
  constexpr int kXp = 16 * 10 + 4 * 40;
  for (const ENTTACTICALTARGET& board : EntInstances<ENTTACTICALTARGET>()) EXPECT_TRUE(board.gotHit) << board.GetName();
  ExpectPaidWithin(2, kLongLight, 16, kFewestCoins, kMostCoins, kXp);
  EXPECT_GT(session.LocalPlayerState().summary.score, session.selectedStage->gold) << "the gold can be had";
  // The does beyond the floor have grazed undisturbed all along.
  int grazing = 0;
  for (const ENTANIMAL1& doe : EntInstances<ENTANIMAL1>()) grazing += doe.GetState() == ST_GRAZING;
  EXPECT_EQ(grazing, 2);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// Three rounds of the first archery stage make a new player's archery rank 2 or more, and what that rank unlocks can
// then be played and bought: the second stage of the card, and a Five-Pin Sight for 360 of his Glintcoins.
TEST_F(Marksman, ANewArcherRanksUpAndCanBuyWithinThreeRounds) {
  constexpr int kFivePinSight = 4200;
  game.Unseen([&] { game.SignIn(); });
  ASSERT_EQ(session.GetRank(kDisciplineBow), 1);
  for (int round = 0; round < 3; ++round) {
    EnterStage(kMeadowRange);
    PlayToTheEnd();
  }
  EXPECT_GE(rankUps, 1);
  EXPECT_GE(session.GetRank(kDisciplineBow), 2);
  const int64_t glintcoins = session.profile.glintcoins;

  session.eventCategory = kCategoryArchery;
  session.currentDiscipline = kDisciplineBow;
  game.Open("MenuStageSelect", kWoodlandTrail);
  ASSERT_EQ(session.selectedStage->guid, kWoodlandTrail);
  for (const auto& [button, screen] : {std::pair{"BtnNavigateNext", "MenuWeaponSelect"},
                                       {"BtnNavigateNext", "MenuLoadout"},
                                       {"BtnSights", "MenuAccessorySelect"}}) {
    game.ClickOn(button);
    game.WaitFor(screen);
  }
  game.TurnToCard(1);
  game.ClickOn("BtnBuyUseSilver");
  game.WaitFor("MenuBuyResults");
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("BtnOk"); }));
  EXPECT_TRUE(session.profile.HasItem(kFivePinSight));
  EXPECT_EQ(session.profile.glintcoins, glintcoins - 360);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

struct StageRun {
  int guid = 0;
  const char* name = "";
};

// Every stage of the table.
constexpr StageRun kEveryStage[] = {
    {kMeadowRange, "MeadowRange"},   {kWoodlandTrail, "WoodlandTrail"},
    {kValleyBoards, "ValleyBoards"}, {10101, "RunningSteel"},
    {10200, "HilltopTrap"},          {10201, "HilltopSkeet"},
    {10300, "MarshFlight"},          {10301, "ForestDrive"},
    {10202, "HilltopSporting"},      {10203, "RidgeTrap"},
    {kLongLight, "LongLight"},
};

enum class Aim { kWell, kBadly };

// Set off this far to one side, the aim misses most: a butt or a plate at 20 m by 0.6 m, and a clay at 30 m by 2.4 m,
// three times the radius of the pellets' spread there.
constexpr float kBadAimAtTargets = 0.03f;
constexpr float kBadAimWithTheShotgun = 0.08f;
constexpr int kShells = 80;  // two for each clay, and some over

class Medals : public Marksman, public testing::WithParamInterface<std::tuple<StageRun, Aim>> {};

// The round's total is the score of the round-over screen and of the leaderboard.
TEST_P(Medals, AimingWellEarnsGoldAndAimingBadlyNotEvenBronze) {
  const auto [run, aim] = GetParam();
  EnterStage(run.guid, kShells);
  const bool well = aim == Aim::kWell;
  if (session.currentDiscipline == kDisciplineShotgun)
    shotgunner.emplace(game, well ? 0 : kBadAimWithTheShotgun);
  else
    aimError = well ? 0 : kBadAimAtTargets;
  PlayToTheEnd();

  const StageInfo& stage = *session.selectedStage;
  const PLAYERSTATE::RoundSummary& round = session.LocalPlayerState().summary;
  const int total = round.score + round.extraHits;
  RecordProperty("total", total);
  if (well)
    EXPECT_GE(total, stage.gold);
  else
    EXPECT_LT(total, stage.bronze);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

std::string NameOf(const testing::TestParamInfo<std::tuple<StageRun, Aim>>& info) {
  const auto [run, aim] = info.param;
  return std::string(run.name) + (aim == Aim::kWell ? "AimingWell" : "AimingBadly");
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Medals,
                         testing::Combine(testing::ValuesIn(kEveryStage), testing::Values(Aim::kWell, Aim::kBadly)),
                         NameOf);

TEST(MedalRuns, CoverEveryStageOfTheTable) {
  gEngine.dataPath = (InstallFolder() / "Data/").string();
  const auto stages = StageInfoTable::Acquire();
  for (const StageInfo& stage : stages->Records())
    EXPECT_NE(std::ranges::find(kEveryStage, stage.guid, &StageRun::guid), std::end(kEveryStage)) << stage.guid;
  EXPECT_EQ(stages->Count(), std::ssize(kEveryStage));
  gEngine.dataPath.clear();
}

// The stage still opens, logs what it lacks, tells the player and goes back to the main menu, counting nothing.
TEST(StageScripts, AStageThatLacksWhatItNeedsCanBeLeft) {
  constexpr const char* kLacking = "Maps/Meadow/Lacking.lua";
  const struct {
    const char* lack;
    std::map<std::string, std::string> files;
    const char* logged;
  } kCases[] = {
      {"a camera", {{"Maps/Shared/Cameras.ini", "[Entities]\n"}}, "The stage lacks MainCamera"},
      {"a weapon row", {}, "The stage lacks weapon01"},
      {"targets and a waypoint",
       {{kLacking,
         "local Stage = loadfile(Game.GetDataPath() .. 'Maps\\\\Shared\\\\Stage.lua')()\n"
         "local Targets = Stage.Include('Maps\\\\Shared\\\\Targets.lua', Stage)\n"
         "Stage.Run{world = 'Maps\\\\SplashWorld\\\\Valley.lua', entities = 'Maps\\\\Meadow\\\\MeadowRange.ini',\n"
         "          play = Targets.OneArrowEach, stations = {{waypoint = 'Station1', targets = {'Butt1A', 'NoButt'}},\n"
         "                                                   {waypoint = 'NoStation', targets = {'Butt2A'}}}}\n"}},
       "The stage lacks NoButt"},
  };
  for (const auto& [lack, files, logged] : kCases) {
    SCOPED_TRACE(lack);
    TestService service;
    MenuDriver game(service, {.files = files});
    game.Unseen([&] { game.SignIn(); });
    ENTKVT1GAME& session = game.Session();
    session.currentDiscipline = kDisciplineBow;
    session.eventCategory = kCategoryArchery;
    session.selectedStage = &session.tables.stages->Records()[0];
    session.LocalPlayerState().ammo = 10;
    const ItemInfo* bow = session.GetEquippedWeaponItem();
    ASSERT_NE(bow, nullptr);
    // The table has no row for the bow.
    if (files.empty()) const_cast<ItemInfo*>(bow)->weapon = nullptr;
    session.SetStageScriptPath(files.contains(kLacking) ? "Maps\\Meadow\\Lacking.lua"
                                                        : "Maps\\Meadow\\MeadowRange.lua");
    game.Open("MenuLoadScript");
    game.Click(100, 100);

    // Straight back, with no round to score or report.
    bool roundShown = false;
    EXPECT_TRUE(game.StepUntil(
        [&] {
          roundShown |= game.Screen() == "MenuPostStage" || game.Screen() == "MenuRoundOver";
          return game.Screen() == "MenuMain";
        },
        30))
        << game.Screen();
    EXPECT_FALSE(roundShown);
    EXPECT_THAT(game.Log(), HasSubstr(logged));
    ASSERT_FALSE(game.Messages().empty());
    EXPECT_THAT(game.Messages().back().text, HasSubstr("This stage cannot be played"));
    EXPECT_THAT(game.Messages().back().text, HasSubstr(logged));
    EXPECT_FALSE(session.client.IsReporting());
    if (files.empty()) const_cast<ItemInfo*>(bow)->weapon = session.tables.weapons->FindById(bow->id);
  }
}

}  // namespace
