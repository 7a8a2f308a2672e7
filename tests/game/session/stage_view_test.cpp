// A player's-eye look at every stage. He stands where each station puts him, fires no shot and turns no further than
// the station lets him, and yet every target, clay, bird and animal that the station sends out comes into his view
// while its clock runs.

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/render/kernel/view.h"
#include "engine/ui/hud/timer.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/round/game_running.h"
#include "game/player/cameras/main_camera.h"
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

// Whether the point lies inside the view that the game draws: its camera, its field of view and the screen's shape.
bool InView(const ENTVIEWINFO& view, const ENTSCENEVIEW& scene, VECTOR3 point) {
  const MAT4 projection = D3dPerspective(view.fov, D3dGetAspect(), scene.sceneNearZ, scene.sceneFarZ);
  const VECTOR4 clip = Vec4Transform(Vec4Transform({point.x, point.y, point.z, 1}, view.view), projection);
  return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && clip.z >= 0 && clip.z <= clip.w;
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
  // Turns the view as far as it goes each way, as a player tries it, and reads where the aim stopped.
  Reach MeasureReach(ENTSHOOTERPLAYER& player) {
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
        reaches.back() = MeasureReach(*player);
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

}  // namespace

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
