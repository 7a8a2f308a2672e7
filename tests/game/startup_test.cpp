#include <gmock/gmock.h>

#include "engine/render/texture/texture.h"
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

TEST(Startup, AMissingFileCountsAsAProblem) {
  Harness game({.files = {{"Particles.dds", "not a picture"}}});
  EXPECT_TRUE(I3DTEXTURE2::Load(gEngine.dataPath + "Nothing.dds"));
  EXPECT_THAT(game.Problems(), testing::Contains(testing::HasSubstr("Nothing")));
  EXPECT_NE(ReadWholeFile(InstallFolder() / "Data/Particles.dds"), "not a picture");
}

}  // namespace
