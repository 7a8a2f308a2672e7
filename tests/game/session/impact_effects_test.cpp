/*
 * Shows one impact on each of four kinds of scenery at once, checks that each can be seen in the
 * picture, and then waits until their entities are gone. The effects hang under the entity "Last",
 * so an empty "Last" means that they have cleaned up.
 */
#include "game/session/stage/impact_effects.h"

#include <gmock/gmock.h>

#include "engine/entity/utility/null_entity.h"
#include "engine/entity/utility/particle_nodes.h"
#include "game/player/splash_manager.h"
#include "tests/harness/stills.h"

namespace {

// Side by side against black, each in a quarter of the screen.
TEST(Impacts, EachKindOfSceneryShowsItsEffectAndLeavesNothing) {
  Harness game({.draw = true, .width = 960, .height = 480});
  game.Create<ENTCLEAR>().color = {};
  const ENTBASE& last = game.Create<ENTNULL>("Last");
  game.Create<ENTSPLASH2MGR>().Start();
  game.Create<ENTPARTICLES>().Start();
  ViewFrom(game, {0, 1, -3}, {0, 1, 0});

  const Scenery kinds[] = {Scenery::kTree, Scenery::kStaticObject, Scenery::kTerrain, Scenery::kWater};
  // The factor i - 1.5 spreads the four evenly about the middle, at x = -2.55, -0.85, 0.85 and
  // 2.55. Each then falls into its own strip of 240 columns, which x / 240 picks out below.
  for (int i = 0; i < 4; ++i) ShowImpact(kinds[i], {(i - 1.5f) * 1.7f, 0.5f, 0}, {0, -1, 0});
  game.Step(12);
  game.Screenshot("session-impacts");

  const Picture frame = game.Frame();
  std::array<int, 4> lit{};
  for (int y = 64; y < 479; ++y)  // below the mouse pointer
    for (int x = 0; x < 960; ++x) lit[x / 240] += (frame.pixels[y * 960 + x] & 0xFFFFFF) != 0;
  EXPECT_THAT(lit, testing::Each(testing::Gt(200)));

  EXPECT_TRUE(game.StepUntil([&] { return !last.FirstChild(); }, 4));
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

}  // namespace
