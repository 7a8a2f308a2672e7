#include <gmock/gmock.h>

#include "game/program.h"
#include "tests/harness/harness.h"

namespace {

using testing::IsEmpty;

TEST(Startup, RegistersEveryClassAndMissesNothing) {
  Harness game({.draw = true, .menus = true});
  game.Step(5);
  EXPECT_THAT(game.Problems(), IsEmpty());
  for (const auto& [global, callback] : ProgramParts().classes) EXPECT_TRUE(callback->desc.node) << global;
  EXPECT_TRUE(gEngine.world);
}

}  // namespace
