// A player's-eye look at every stage. He stands where each station puts him, fires no shot and turns no further than
// the station lets him, and yet every target, clay, bird and animal that the station sends out comes into his view
// while its clock runs. And following each clay and bird with his eye, as far as the station lets him turn, he sees it
// against the sky.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/view.h"
#include "engine/scene/effects/model_cloud.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/ui/hud/timer.h"
#include "engine/world/sky/cloud_dome.h"
#include "engine/world/sky/horizon_band.h"
#include "engine/world/sky/lens_flare.h"
#include "engine/world/sky/sky_box.h"
#include "engine/world/sky/sky_dome.h"
#include "engine/world/sky/star_dome.h"
#include "engine/world/sky/sun.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/water/water_plane.h"
#include "engine/world/weather/rain.h"
#include "game/menus/round/game_running.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/reticle_cursor.h"
#include "game/player/shooter_player.h"
#include "game/player/targets/tactical_target.h"
#include "game/session/tables/stage_table.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/clays/clay_pigeon.h"
#include "tests/game/menus/menu_driver.h"
#include "tests/game/session/stage_entry.h"
#include "tests/support/folders.h"

namespace {

using testing::IsEmpty;

constexpr int kShells = 80;
// Far enough to turn the view as far as it goes, whichever way.
constexpr int kFarPixels = 100000;
// Views between the limits at which the player may look. Each is some 90 degrees wide and 60 high, so five across
// and four up leave no gap between them.
constexpr int kYawViews = 5;
constexpr int kPitchViews = 4;

// As far as the player can turn at a station: radians of the aim.
struct Reach {
  float yawMin = 0, yawMax = 0, pitchMin = 0, pitchMax = 0;
};

// One thing that a station sent out, and whether the player could have seen it.
struct Sighting {
  EntRef<ENTBASE> thing;
  std::string what;
  int station = 0;
  float since = 0;  // seconds of the station's clock when it was sent
  bool seen = false;
};

// What a station sends out: targets while they stand, clays, and birds and animals that are neither kept in store nor
// gone.
bool IsSentOut(ENTBASE& entity) {
  if (auto* target = EntCast<ENTTACTICALTARGET>(&entity))
    return target->TestFlags(EF_DRAW) && (target->poppedUp || target->behavior != BEH_POPUP);
  if (EntCast<ENTCLAYPIGEON>(&entity)) return true;
  if (auto* bird = EntCast<ENTBIRD1>(&entity))
    return bird->GetState() != BST_NONE && bird->GetState() != BST_CACHED && bird->GetState() != BST_GONE &&
           bird->GetState() != BST_GONEDEAD;
  if (auto* animal = EntCast<ENTANIMAL1>(&entity)) return animal->GetState() != ST_CACHE && animal->IsActive();
  return false;
}

// A point of the picture, from -1 at its left and bottom edges to 1 at its right and top ones.
struct PicturePoint {
  float x = 0, y = 0;
};

// Where the point lies in the view that the game draws (its camera, its field of view and the screen's shape), if it
// lies inside.
std::optional<PicturePoint> InPicture(const ENTVIEWINFO& view, const ENTSCENEVIEW& scene, VECTOR3 point) {
  const MAT4 projection = D3dPerspective(view.fov, D3dGetAspect(), scene.sceneNearZ, scene.sceneFarZ);
  const VECTOR4 clip = Vec4Transform(Vec4Transform({point.x, point.y, point.z, 1}, view.view), projection);
  if (!(clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && clip.z >= 0 && clip.z <= clip.w))
    return std::nullopt;
  return PicturePoint{clip.x / clip.w, clip.y / clip.w};
}

bool InView(const ENTVIEWINFO& view, const ENTSCENEVIEW& scene, VECTOR3 point) {
  return InPicture(view, scene, point).has_value();
}

// Turns the view as far as it goes each way, as a player tries it, reads where the aim stopped, and turns back.
Reach MeasureReach(MenuDriver& game, const ENTSHOOTERPLAYER& player) {
  Reach reach;
  const auto turn = [&](int dx, int dy) {
    game.MoveMouseBy(dx, dy);
    game.Step();
  };
  turn(kFarPixels, kFarPixels);
  reach.yawMax = player.yawTarget;
  reach.pitchMax = player.pitchTarget;
  turn(-2 * kFarPixels, -2 * kFarPixels);
  reach.yawMin = player.yawTarget;
  reach.pitchMin = player.pitchTarget;
  game.Lua("Entity.Command(Entity.FindName(Game.GetRootEntity(), 'Player1'), 'ResetImmediate')");
  return reach;
}

class PlayersEye {
 public:
  explicit PlayersEye(MenuDriver& game) : game(game) {}

  // Until the main menu is back. False when the round never ended.
  bool Play() {
    return PlayRound(game, [&] { Look(); });
  }

  std::vector<Sighting> sightings;
  std::vector<Reach> reaches;  // of each station

 private:
  // Once a frame: what the station has sent out, and which of it could be in view. What is about while no clock runs
  // belongs to no station, such as the game beyond a range.
  void Look() {
    const int station = RunningStation(game);
    auto* camera = EntFind<ENTKVT1CAMERA>(gEngine.root, "MainCamera");
    auto* player = EntFind<ENTSHOOTERPLAYER>(gEngine.root, "Player1");
    std::vector<ENTVIEWINFO> views;
    if (station > 0 && camera && player) {
      if (station != std::ssize(reaches)) {
        reaches.resize(station);
        reaches.back() = MeasureReach(game, *player);
        startedAt = Clock();
      }
      const Reach& reach = reaches.back();
      for (int across = 0; across < kYawViews; ++across)
        for (int up = 0; up < kPitchViews; ++up)
          views.push_back(camera->ViewAimedAt(std::lerp(reach.yawMin, reach.yawMax, across / (kYawViews - 1.0f)),
                                              std::lerp(reach.pitchMin, reach.pitchMax, up / (kPitchViews - 1.0f))));
    }
    const auto& scene = *EntCast<ENTSCENEVIEW>(gEngine.sceneView.Get());
    EntVisitAll(gEngine.root, [&](ENTBASE& entity) {
      if (!IsSentOut(entity)) return;
      Sighting& sighting = Find(entity, views.empty() ? 0 : station);
      if (views.empty() || sighting.station != station) return;
      const VECTOR3 at = entity.CopyPos();
      for (const ENTVIEWINFO& view : views) sighting.seen = sighting.seen || InView(view, scene, at);
    });
  }

  // Seconds on the station's clock.
  float Clock() const { return game.Session().inGameScreen->GetTimer()->value; }

  // Each clay, bird and animal is met once; a target once at each station that raises it.
  Sighting& Find(ENTBASE& entity, int station) {
    const bool target = EntCast<ENTTACTICALTARGET>(&entity) != nullptr;
    for (Sighting& sighting : sightings)
      if (sighting.thing.Get() == &entity && (!target || sighting.station == station)) return sighting;
    sightings.push_back({&entity, entity.GetName(), station, station > 0 ? startedAt - Clock() : 0});
    return sightings.back();
  }

  MenuDriver& game;
  float startedAt = 0;
};

// Against the sky

// The stages whose clays must be seen against the sky.
struct FlyingStage {
  int guid = 0;
  const char* name = "";
};

constexpr FlyingStage kFlyingStages[] = {{10200, "HilltopTrap"},
                                         {10201, "HilltopSkeet"},
                                         {10202, "HilltopSporting"},
                                         {10203, "RidgeTrap"},
                                         {10300, "MarshFlight"}};

constexpr VECTOR3 kBlank = {1, 0, 1};  // the clear colour of the picture without the sky
constexpr float kSameEye = 0.05f;      // metres
constexpr float kSameFacing = 0.002f;  // radians, near enough
constexpr float kSameFov = 0.001f;     // radians
// The eye follows in steps of two degrees: what it follows stays within some fifteen pixels of the picture's middle.
constexpr float kAimStep = 0.0349f;  // radians
constexpr float kNudge = 0.01f;      // radians, to read how the view turns with the aim
constexpr int kFollowSteps = 6;
constexpr int kFramesToTheFirstPicture = 50;
constexpr float kOutOfThePicture = -10000;  // pixels

// Where the player's view is aimed: radians, as the player's own aim.
struct Aim {
  float yaw = 0, pitch = 0;
};

// One clay or bird: how many frames it flew, in how many of them the picture of the player who followed it showed it
// with only sky behind it, and where his eye was last aimed to follow it.
struct Flight {
  EntRef<ENTBASE> thing;
  std::string what;
  int station = 0;
  int frames = 0;
  int againstTheSky = 0;
  Aim aim;

  float Share() const { return frames > 0 ? static_cast<float>(againstTheSky) / frames : 0; }
};

// A clay's flight lasts from its launcher until it falls (its level flight is over) or is hit; a bird's from its
// take-off until its flight time is over and it comes down, or it is hit. A rabbit never flies: it rolls and bounds on
// the grass from its launcher on, with the ground behind it wherever it runs.
bool IsFlying(ENTBASE& entity) {
  if (const auto* clay = EntCast<ENTCLAYPIGEON>(&entity)) return clay->GetState() == ENTCLAYPIGEON::kFlight;
  if (const auto* bird = EntCast<ENTBIRD1>(&entity)) {
    const int state = bird->GetState();
    return state == BST_FLUSH || state == BST_FLAP || state == BST_GLIDE || state == BST_PATHFLAP ||
           state == BST_PATHGLIDE;
  }
  return false;
}

// How far the point lies from the middle of the view: radians to the right and up.
std::pair<float, float> OffTheMiddle(const ENTVIEWINFO& view, VECTOR3 point) {
  const VECTOR3 seen = Vec3TransformPoint(point, view.view);
  return {std::atan2(seen.x, seen.z), std::atan2(seen.y, std::hypot(seen.x, seen.z))};
}

float Within(float value, float limit, float other) {
  return std::clamp(value, std::min(limit, other), std::max(limit, other));
}

// The aim that an eye following the point turns to, from the aim before it: the one that brings the point to the
// middle of the view, as far as the reach allows, in the eye's steps.
Aim Follow(const ENTKVT1CAMERA& camera, const Reach& reach, VECTOR3 point, Aim aim) {
  for (int step = 0; step < kFollowSteps; ++step) {
    const auto [right, up] = OffTheMiddle(camera.ViewAimedAt(aim.yaw, aim.pitch), point);
    const float rightPerYaw =
        (OffTheMiddle(camera.ViewAimedAt(aim.yaw + kNudge, aim.pitch), point).first - right) / kNudge;
    const float upPerPitch =
        (OffTheMiddle(camera.ViewAimedAt(aim.yaw, aim.pitch + kNudge), point).second - up) / kNudge;
    if (std::abs(rightPerYaw) > 0.5f) aim.yaw = Within(aim.yaw - right / rightPerYaw, reach.yawMin, reach.yawMax);
    if (std::abs(upPerPitch) > 0.5f) aim.pitch = Within(aim.pitch - up / upPerPitch, reach.pitchMin, reach.pitchMax);
  }
  return {Within(std::round(aim.yaw / kAimStep) * kAimStep, reach.yawMin, reach.yawMax),
          Within(std::round(aim.pitch / kAimStep) * kAimStep, reach.pitchMin, reach.pitchMax)};
}

// Draws the present moment once more, without a step of time, as the camera would see it with the view given.
void RenderFrom(Harness& game, ENTKVT1CAMERA& camera, const ENTVIEWINFO& view) {
  const MAT4 world = std::exchange(camera.worldMatrix, Mat4InverseRigid(view.view));
  game.Game().Render();
  camera.worldMatrix = world;
}

// What the picture behind the clays leaves out: the sky with the mountains painted on its horizon, what flies, what is
// drawn in front of everything else (falling flakes and leaves, and rain), and the water, which would mirror the
// blank for sky. The bed under the water is world as much as the water is.
bool IsLeftOut(ENTBASE& entity) {
  return EntCast<ENTSKYDOME>(&entity) || EntCast<ENTCLOUDDOME2>(&entity) || EntCast<ENTSUN>(&entity) ||
         EntCast<ENTSTARDOME1>(&entity) || EntCast<ENTSKYBOX3>(&entity) || EntCast<ENTLENSFLARE>(&entity) ||
         EntCast<ENTHORIZONBAND1>(&entity) || EntCast<ENTCLAYPIGEON>(&entity) || EntCast<ENTBIRD1>(&entity) ||
         EntCast<ENTMODELCLOUD>(&entity) || EntCast<ENTRAIN1>(&entity) || EntCast<ENTWATERPLANE2>(&entity);
}

// The player's picture of the world alone, without the sky, without the clays and birds, and without the screens over
// it. Where it keeps the clear colour, nothing of the world lies behind a clay: only sky.
class Backdrop {
 public:
  // Draws the present moment once more, that way, from the view given, without a step of time.
  void Take(Harness& game, ENTKVT1CAMERA& camera, const ENTVIEWINFO& aimed) {
    std::vector<ENTBASE*> hidden;
    const auto hide = [&](ENTBASE& entity) {
      if (!entity.TestFlags(EF_DRAW)) return;
      entity.ClearFlags(EF_DRAW);
      hidden.push_back(&entity);
    };
    EntVisitAll(gEngine.root, [&](ENTBASE& entity) {
      if (IsLeftOut(entity)) hide(entity);
    });
    for (const char* screens : {"TopScreenMenu", "MasterFader"}) EntVisitAll(&game.Find(screens), hide);
    // The reticle is drawn wherever its cursor stands, whatever the flags; the mouse cursor only hides when suppressed.
    std::vector<std::tuple<ENTRETICLECURSOR1*, float, float>> reticles;
    for (ENTRETICLECURSOR1& reticle : EntInstances<ENTRETICLECURSOR1>()) {
      reticles.emplace_back(&reticle, reticle.x, reticle.y);
      reticle.x = reticle.y = kOutOfThePicture;
    }
    const bool cursorSuppressed = std::exchange(gCursorSuppressed, true);
    auto& scene = *EntCast<ENTSCENEVIEW>(gEngine.sceneView.Get());
    const bool clear = std::exchange(scene.clear, true);
    const VECTOR3 color = std::exchange(scene.color, kBlank);
    RenderFrom(game, camera, aimed);
    const Picture picture = game.Frame();
    width = picture.width;
    height = picture.height;
    // A plain loop over the pixels: the tests are built without optimisation, and a picture has a million of them.
    sky.resize(picture.pixels.size());
    const uint32_t* pixel = picture.pixels.data();
    const uint32_t blank = PackRgb(kBlank) & 0xFFFFFF;
    for (size_t at = 0, count = sky.size(); at < count; ++at) sky[at] = (pixel[at] & 0xFFFFFF) == blank;
    scene.clear = clear;
    scene.color = color;
    for (ENTBASE* entity : hidden) entity->SetFlags(EF_DRAW);
    for (const auto& [reticle, x, y] : reticles) {
      reticle->x = x;
      reticle->y = y;
    }
    gCursorSuppressed = cursorSuppressed;
    view = aimed;
  }

  // Whether it was taken from the same eye, facing the same way.
  bool Fits(const ENTVIEWINFO& camera) const {
    const MAT4 was = Mat4InverseRigid(view.view), is = Mat4InverseRigid(camera.view);
    return !sky.empty() && std::abs(camera.fov - view.fov) < kSameFov &&
           Vec3Distance(was.Row(3), is.Row(3)) < kSameEye && Vec3Distance(was.Row(2), is.Row(2)) < kSameFacing &&
           Vec3Distance(was.Row(1), is.Row(1)) < kSameFacing;
  }

  // Whether the point is in the picture with only sky behind it. What the player cannot see there is not against the
  // sky either.
  bool HasSkyBehind(VECTOR3 point) const {
    const auto at = InPicture(view, *EntCast<ENTSCENEVIEW>(gEngine.sceneView.Get()), point);
    if (!at) return false;
    const int x = std::clamp(static_cast<int>((at->x + 1) / 2 * width), 0, width - 1);
    const int y = std::clamp(static_cast<int>((1 - at->y) / 2 * height), 0, height - 1);
    return sky[static_cast<size_t>(y) * width + x];
  }

 private:
  ENTVIEWINFO view;
  int width = 0, height = 0;
  std::vector<char> sky;  // of each pixel, row by row from the top
};

// Watches every clay and bird of a round through the player's picture, as he stands at the station and, without a
// shot, follows each with his eye as far as the station lets him turn. A picture of the world alone serves every
// flight of the station that the eye follows with the same aim, while the eye stays where it was.
class SkyWatch {
 public:
  SkyWatch(MenuDriver& game, std::string stage) : game(game), stage(std::move(stage)) {}

  bool Play() {
    return PlayRound(game, [&] { Look(); });
  }

  std::vector<Flight> flights;
  int backdrops = 0;  // drawn

 private:
  void Look() {
    const int station = RunningStation(game);
    auto* camera = EntFind<ENTKVT1CAMERA>(gEngine.root, "MainCamera");
    auto* player = EntFind<ENTSHOOTERPLAYER>(gEngine.root, "Player1");
    if (station <= 0 || !camera || !player) return;
    if (station != reachStation) {
      reach = MeasureReach(game, *player);
      reachStation = station;
      pictures.clear();
    }
    std::vector<ENTBASE*> flying;
    EntVisitAll(gEngine.root, [&](ENTBASE& entity) {
      if (IsFlying(entity)) flying.push_back(&entity);
    });
    const Aim facing = {player->yawTarget, player->pitchTarget};
    for (ENTBASE* thing : flying) {
      Flight& flight = Find(*thing, station, facing);
      const VECTOR3 at = thing->CopyPos();
      flight.aim = Follow(*camera, reach, at, flight.aim);
      const ENTVIEWINFO view = camera->ViewAimedAt(flight.aim.yaw, flight.aim.pitch);
      Backdrop& backdrop = pictures[{std::lround(flight.aim.yaw / kAimStep), std::lround(flight.aim.pitch / kAimStep)}];
      if (!backdrop.Fits(view)) {
        backdrop.Take(game, *camera, view);
        ++backdrops;
      }
      ++flight.frames;
      flight.againstTheSky += backdrop.HasSkyBehind(at);
      // The round's first clay or bird, as the player who follows it sees it.
      if (&flight == &flights.front() && flight.frames == kFramesToTheFirstPicture && std::getenv("FERNHOLLOW_SHOTS")) {
        RenderFrom(game, *camera, view);
        game.Screenshot(stage + "-first-flight");
      }
    }
  }

  Flight& Find(ENTBASE& thing, int station, Aim facing) {
    for (Flight& flight : flights)
      if (flight.thing.Get() == &thing) return flight;
    flights.push_back({&thing, Format("%s %zu", thing.GetClassName(), flights.size() + 1), station, 0, 0, facing});
    return flights.back();
  }

  MenuDriver& game;
  std::string stage;
  Reach reach;
  int reachStation = 0;
  std::map<std::pair<long, long>, Backdrop> pictures;  // of the station, by the steps of the aim
};

class AgainstTheSky : public testing::TestWithParam<FlyingStage> {};

}  // namespace

// Each clay and bird flies at least half its flight where the player who follows it with his eye sees it with only
// sky behind it. Its frames beyond what he can turn to count against it.
TEST_P(AgainstTheSky, EveryClayAndBirdFliesAtLeastHalfItsFlightAgainstTheSky) {
  TestService service;
  MenuDriver game(service, {.draw = true});
  EnterStage(game, GetParam().guid, kShells);
  SkyWatch watch(game, GetParam().name);
  game.Unseen([&] { ASSERT_TRUE(watch.Play()) << "the round never ended, at " << game.Screen(); });
  ASSERT_THAT(watch.flights, testing::Not(IsEmpty()));

  std::map<int, std::vector<const Flight*>> stations;
  for (const Flight& flight : watch.flights) stations[flight.station].push_back(&flight);
  for (const auto& [station, flights] : stations) {
    const auto least = std::ranges::min(flights, {}, &Flight::Share);
    int frames = 0, againstTheSky = 0;
    for (const Flight* flight : flights) {
      frames += flight->frames;
      againstTheSky += flight->againstTheSky;
      EXPECT_GE(flight->Share(), 0.5f) << "station " << station << ": " << flight->what << " flew " << flight->frames
                                       << " frames, " << flight->againstTheSky << " of them against the sky";
    }
    std::printf("%s, station %i: %zu flights, %.0f%% of their frames against the sky, the least %.0f%%\n",
                GetParam().name, station, flights.size(), 100.0f * againstTheSky / frames, 100 * least->Share());
  }
  std::printf("%s: %i pictures of the world alone\n", GetParam().name, watch.backdrops);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ShotgunStages, AgainstTheSky, testing::ValuesIn(kFlyingStages),
                         [](const testing::TestParamInfo<FlyingStage>& info) { return info.param.name; });

TEST(PlayersEye, EveryStationShowsAllThatItSendsOutWithinTheTurnItAllows) {
  gEngine.dataPath = (InstallFolder() / "Data/").string();
  std::vector<int> guids;
  {
    const auto table = StageInfoTable::Acquire();  // the loop below would outlive a temporary one
    for (const StageInfo& stage : table->Records()) guids.push_back(stage.guid);
  }
  gEngine.dataPath.clear();
  ASSERT_THAT(guids, testing::Not(IsEmpty()));

  for (const int guid : guids) {
    TestService service;
    MenuDriver game(service);
    EnterStage(game, guid, kShells);
    const std::string stage = ToUtf8(game.Session().selectedStage->name);
    SCOPED_TRACE(stage);
    EXPECT_FLOAT_EQ(D3dGetAspect(), 1280 / 720.0f);
    PlayersEye eye(game);
    game.Unseen([&] { ASSERT_TRUE(eye.Play()) << "the round never ended, at " << game.Screen(); });
    EXPECT_FALSE(eye.reaches.empty()) << "no station's clock ran";
    int sent = 0;
    for (const Sighting& sighting : eye.sightings) {
      if (sighting.station == 0) continue;
      ++sent;
      EXPECT_TRUE(sighting.seen) << stage << ", station " << sighting.station << ": " << sighting.what << ", sent at "
                                 << sighting.since << " s, never came into view";
    }
    EXPECT_GT(sent, 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
  }
}

// Marsh Flight's second and third stations each flush a pair of geese, and the player sees both of each pair get up.
TEST(PlayersEye, MarshFlightsGeeseGetUpAtTheStationsThatFlushThem) {
  TestService service;
  MenuDriver game(service);
  EnterStage(game, 10300, kShells);
  PlayersEye eye(game);
  game.Unseen([&] { ASSERT_TRUE(eye.Play()) << "the round never ended, at " << game.Screen(); });
  std::map<int, int> geese;  // seen, of each station
  for (const Sighting& sighting : eye.sightings)
    if (sighting.what.starts_with("Goose") && sighting.seen) ++geese[sighting.station];
  EXPECT_THAT(geese, testing::ElementsAre(std::pair(2, 2), std::pair(3, 2)));
  EXPECT_THAT(game.Problems(), IsEmpty());
}
