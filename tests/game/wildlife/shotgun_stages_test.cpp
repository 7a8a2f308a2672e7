// The shotgun stages, played from the menus to the leaderboard by a marksman who aims with the mouse as a player does.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "game/menus/shop/prices.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/shooter_player.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/clays/clay_pigeon.h"
#include "tests/game/menus/menu_driver.h"

namespace {

using testing::IsEmpty;

constexpr float kPixelsPerRadian = 400;  // of the shooter's mouse look
constexpr float kPelletSpeed = 380;      // of the shotguns' rows
constexpr float kTriggerDelay = 0.04f;   // seconds from the press to the shot
constexpr float kNearest = 10;           // metres: closer, a clay is still rising out of its house
constexpr float kReach = 45;             // metres
constexpr float kOnTarget = 0.015f;      // radians
constexpr float kSecondsBetweenShots = 0.5f;
constexpr int kShotsAtOne = 2;

// What may be shot at: flying clays and birds, and living males.
bool IsQuarry(ENTBASE& entity) {
  if (const auto* clay = EntCast<ENTCLAYPIGEON>(&entity)) return clay->IsFlying();
  if (const auto* bird = EntCast<ENTBIRD1>(&entity)) {
    const int state = bird->GetState();
    return bird->health > 0 && (state == BST_FLUSH || state == BST_FLAP || state == BST_GLIDE);
  }
  if (const auto* animal = EntCast<ENTANIMAL1>(&entity))
    return animal->IsActive() && animal->male && animal->health > 0 && animal->GetState() != ST_CACHE &&
           animal->GetState() != ST_COLLAPSE && animal->GetState() != ST_MORTALLY_WOUNDED;
  return false;
}

float Elevation(VECTOR3 direction) { return std::asin(std::clamp(Vec3Normalize(direction).y, -1.0f, 1.0f)); }

// Each frame it turns the view toward the nearest quarry, where that will be when the pellets arrive, and pulls the
// trigger once it is on it. It shoots at each one twice at most.
class Marksman {
 public:
  explicit Marksman(MenuDriver& game) : game(game) {}

  void TakeAim(float dt) {
    if (triggerHeld) game.Release("MouseLeft");
    triggerHeld = false;
    sinceShot += dt;
    auto* camera = EntFind<ENTKVT1CAMERA>(gEngine.root, "MainCamera");
    auto* player = EntFind<ENTSHOOTERPLAYER>(gEngine.root, "Player1");
    const std::optional<ENTVIEWINFO> view = camera ? camera->GetView() : std::nullopt;
    if (!view || !player) return;
    const MAT4 eye = Mat4InverseRigid(view->view);
    const VECTOR3 from = eye.Row(3), ahead = eye.Row(2);
    const std::optional<VECTOR3> aim = Choose(from, ahead, dt);
    if (!aim) return;

    // The view lags behind the mouse, so the mouse steers toward the aim that the view wants, not by what it shows.
    const float yaw = camera->aimYaw + std::remainder(Vec3Heading(*aim - from) - Vec3Heading(ahead), 2 * kPi);
    const float pitch = camera->aimPitch + Elevation(ahead) - Elevation(*aim - from);
    game.MoveMouseBy(static_cast<int>(std::lround((yaw - player->yawTarget) * kPixelsPerRadian)),
                     static_cast<int>(std::lround((pitch - player->pitchTarget) * kPixelsPerRadian)));
    const bool onTarget = std::abs(yaw - camera->aimYaw) < kOnTarget && std::abs(pitch - camera->aimPitch) < kOnTarget;
    if (!onTarget || sinceShot < kSecondsBetweenShots || Vec3Distance(*aim, from) < kNearest) return;
    game.Press("MouseLeft");
    triggerHeld = true;
    sinceShot = 0;
    ++shotsAt[target.Get()];
    ++shots;
  }

  int shots = 0;

 private:
  // Where to aim, and the quarry that it is for.
  std::optional<VECTOR3> Choose(VECTOR3 from, VECTOR3 ahead, float dt) {
    std::map<const ENTBASE*, VECTOR3> seen;
    ENTBASE* nearest = nullptr;
    float nearestDistance = kReach;
    EntVisitAll(gEngine.root, [&](ENTBASE& entity) {
      if (!IsQuarry(entity)) return;
      const VECTOR3 at = entity.CopyPos();
      seen[&entity] = at;
      const float distance = Vec3Distance(at, from);
      const bool inFront = Vec3Dot(Vec3Flat(at - from), Vec3Flat(ahead)) > 0;
      if (inFront && distance < nearestDistance && shotsAt[&entity] < kShotsAtOne) {
        nearest = &entity;
        nearestDistance = distance;
      }
    });
    std::swap(seen, lastSeen);
    // A new entity may take the place of one that is gone.
    std::erase_if(shotsAt, [&](const auto& entry) { return !lastSeen.contains(entry.first); });
    target = nearest;
    if (!nearest || !seen.contains(nearest) || dt <= 0) return std::nullopt;
    const VECTOR3 velocity = (lastSeen[nearest] - seen[nearest]) / dt;
    const float lead = nearestDistance / kPelletSpeed + kTriggerDelay;
    // Animals are aimed at their chests, above their feet.
    const VECTOR3 chest = EntCast<ENTANIMAL1>(nearest) ? kUp * 0.9f : VECTOR3{};
    return lastSeen[nearest] + velocity * lead + chest;
  }

  MenuDriver& game;
  EntRef<ENTBASE> target;
  std::map<const ENTBASE*, VECTOR3> lastSeen;
  std::map<const ENTBASE*, int> shotsAt;
  float sinceShot = 0;
  bool triggerHeld = false;
};

struct ShotgunStage {
  int guid = 0;
  int category = kCategoryClays;
  const char* name = "";
  int clays = 0;
  bool bought = false;  // a new player does not have it yet
  int rank = 1;         // in the shotgun, which the stage may need before it is sold
};

constexpr ShotgunStage kStages[] = {
    {10200, kCategoryClays, "stage-trap", 25},
    {10201, kCategoryClays, "stage-skeet", 25},
    {10202, kCategoryClays, "stage-sporting", 25, true},
    {10300, kCategoryHunting, "stage-marsh"},
    {10301, kCategoryHunting, "stage-drive"},
    {10203, kCategoryHunting, "stage-ridge-trap", 25, true, 2},
};

// The first field of the service's answer that comes after so many others, such as 400 from "+++1|400"; -1 for none.
int ServiceValue(TestService& service, std::string_view endpoint, int field, server::Query query) {
  const std::string reply = service.Accounts().Answer(endpoint, query).value_or("");
  size_t start = reply.find_first_not_of('+');
  for (int skipped = 0; skipped < field && start != std::string::npos; ++skipped) start = reply.find('|', start) + 1;
  if (start == std::string::npos || start == 0) return -1;
  return std::atoi(reply.c_str() + start);
}

int TotalScoreOn(const MenuDriver& game) {
  const std::string text = game.Text("TxtTotalScore");
  return std::stoi(text.substr(text.find(':') + 1));
}

TEST(ShotgunStages, TheMarksmanPlaysEachFromTheMenusToTheLeaderboard) {
  for (const ShotgunStage& stage : kStages) {
    SCOPED_TRACE(stage.name);
    TestService service;
    MenuDriver game(service);
    ENTKVT1GAME& session = game.Session();
    game.Unseen([&] { game.SignIn(); });
    session.eventCategory = stage.category;
    session.currentDiscipline = kDisciplineShotgun;
    session.profile.rank[kDisciplineShotgun] = stage.rank;
    game.Open("MenuStageSelect", stage.guid);
    ASSERT_EQ(session.selectedStage->guid, stage.guid);
    if (stage.bought) {
      EXPECT_FALSE(game.IsEnabled("BtnNavigateNext"));
      game.ClickOn("BtnBuyUseSilver");
      game.WaitFor("MenuBuyResults");
      ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("BtnOk"); }));
      game.Step(2);
      game.ClickOn("BtnOk");
      game.WaitFor("MenuStageSelect");
      ASSERT_TRUE(session.profile.HasItem(stage.guid));
    }
    for (const auto& [button, screen] : {std::pair{"BtnNavigateNext", "MenuWeaponSelect"},
                                         {"BtnNavigateNext", "MenuLoadoutGun"},
                                         {"BtnNavigatePlay", "MenuLoadScript"}}) {
      game.ClickOn(button);
      game.WaitFor(screen);
    }
    game.Unseen([&] { ASSERT_TRUE(game.WaitUntil([] { return !gCursorSuppressed; }, 60)); });
    game.Click(100, 100);
    ASSERT_TRUE(game.StepUntil([&] { return (session.gameFlags & GF_READYTOSTART) != 0; }, 5));

    // The marksman plays until the round is over; a picture is taken at his third shot.
    Marksman marksman(game);
    const auto play = [&](const std::function<bool()>& until) {
      game.Unseen([&] {
        game.StepUntil(
            [&] {
              marksman.TakeAim(0.02f);
              return until() || game.Screen() == "MenuRoundOver";
            },
            900);
      });
    };
    play([&] { return marksman.shots >= 3; });
    if (game.IsRunning() && std::getenv("FERNHOLLOW_SHOTS")) {
      game.Step();
      game.Screenshot(stage.name);
    }
    play([] { return false; });
    ASSERT_EQ(game.Screen(), "MenuRoundOver");
    EXPECT_GT(marksman.shots, 5);
    const PLAYERSTATE& round = session.LocalPlayerState();
    EXPECT_GT(round.summary.score, 0);
    EXPECT_EQ(round.summary.claysLaunched, stage.clays);
    const int total = TotalScoreOn(game);
    game.Shoot(std::string(stage.name) + "-totals");

    game.Unseen([&] { ASSERT_TRUE(game.WaitUntil([&] { return !session.client.IsReporting(); }, 30)); });
    game.Tap("Enter");
    ASSERT_EQ(game.Screen(), "MenuRoundOverLeaderboard");
    const std::string top = Format("Your Top Score: %i", total);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Text("TxtPlayerSelf") == top; })) << game.Text("TxtPlayerSelf");
    game.Shoot(std::string(stage.name) + "-leaderboard");

    // What the round earned is what the service holds.
    const std::string player = std::to_string(session.playerId), guid = std::to_string(stage.guid);
    const int spent = stage.bought ? FindShopItem(*session.tables.items, stage.guid)->silverPrice : 0;
    EXPECT_EQ(ServiceValue(service, "get_player_credits.php", 0, {{"pid", player}}),
              server::AccountService::kStartingGlintcoins - spent + round.summary.glintcoins);
    EXPECT_EQ(ServiceValue(service, "get_player_exp.php", 1, {{"pid", player}, {"t", "3"}}), round.summary.xp);
    EXPECT_EQ(ServiceValue(service, "get_player_top_score.php", 3, {{"pid", player}, {"t", "3"}, {"s", guid}}), total);
    EXPECT_THAT(game.Problems(), IsEmpty());
  }
}

}  // namespace
