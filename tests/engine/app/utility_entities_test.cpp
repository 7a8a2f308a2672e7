/*
 * Runs a whole game with two viewports that show the same cards from opposite sides, and judges it
 * by pixels, saved files and dumped images. The startup script and the entity list are text
 * constants that the harness gets as files, so a test can rewrite the list and run the script
 * again to rebuild the world. The later tests bend that scene: they fade it, take away a camera,
 * lose the device, enlarge the picture or bake a shadow. The particle test starts a harness of its
 * own with no such files.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/entity/entity.h"
#include "engine/entity/utility/particle_nodes.h"
#include "engine/entity/utility/shadow_builder.h"
#include "engine/entity/utility/viewport.h"
#include "engine/render/draw/particle_group.h"
#include "engine/render/image/tga.h"
#include "engine/render/kernel/device.h"
#include "tests/harness/card.h"
#include "tests/harness/harness.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::IsEmpty;

// The order matters: classes must exist before the ini file names them, and the cards and cameras
// before Find looks them up. left and right are globals on purpose, because the tests' own Lua
// lines use them.
constexpr const char* kStartup = R"(
    for _, class in ipairs({EcNull, EcViewport, EcShadowBuilder, EcCard}) do
      Entity.CreateClass(class, Game.GetDataPath(), 0)
    end
    Game.CreateEntityTree()
    Game.LoadEntitiesIni("Cards.ini")
    local function Find(name) return Entity.FindName(Game.GetRootEntity(), name) end
    left, right = Find("Left"), Find("Right")
    for view, camera in pairs({[left] = "Front", [right] = "Back"}) do
      Entity.SetVoid(view, "entDrawRoot", Find("Cards"))
      Entity.SetVoid(view, "entCamera", Find(camera))
    end)";

// A red card at z = 0 and a green one at z = 2, seen from z = -4 on the left and from z = 6 on the right.
constexpr const char* kCards = R"([Entities]
Cards EntNull
Builder ShadowBuilder Cards
Red Card Cards
Green Card Cards
Front Card
Back Card
Left Viewport PcRenderRoot
Right Viewport PcRenderRoot
[Red]
color.r=1
[Green]
pos.x=0.5
pos.z=2
color.g=1
[Front]
pos.z=-4
[Back]
pos.z=6
yaw=3.141593
[Left]
width=320
clear=TRUE
color.b=1
[Right]
y=-120
width=320
height=240
clear=TRUE
color.r=1
color.g=1
centerAnchor=TRUE
)";

class TwoViewports : public testing::Test {
 protected:
  TwoViewports()
      : game({.files = {{"Startup.lua", kStartup}, {"Cards.ini", kCards}},
              .draw = true,
              .width = 640,
              .height = 480,
              .changeParts = [](GameParts& parts) { parts.classes.push_back(Publish<Card>()); }}) {}

  Harness game;
};

// Each camera is 4 units from its nearer card: red at z = 0 from z = -4, green at z = 2 from z =
// 6. The right view is anchored to the centre of the 640 x 480 screen, so y = -120 puts its top at
// 240 - 120 = 120 and its height of 240 ends it at row 359. The yellow corners at (320, 120) and
// (639, 359) are its first and last pixels, and row 119 is just outside.
TEST_F(TwoViewports, ShowOneFileFromTwoCameras) {
  game.Step();
  game.Screenshot("two-viewports");
  EXPECT_THAT(game.Pixel(160, 240), IsRgb(0xFF0000));
  EXPECT_THAT(game.Pixel(480, 240), IsRgb(0x00FF00));
  EXPECT_THAT(game.Pixel(319, 5), IsRgb(0x0000FF));
  EXPECT_THAT(game.Pixel(320, 120), IsRgb(0xFFFF00));
  EXPECT_THAT(game.Pixel(639, 359), IsRgb(0xFFFF00));
  EXPECT_NE(game.Pixel(320, 119), 0xFFFF00u);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(TwoViewports, LookTheSameWhenEveryEntityIsSavedAndLoadedAgain) {
  game.Step();
  const Picture before = game.Frame();
  const std::string file = (game.DataFolder() / "Cards.ini").string();
  // Cuts the file down to its entity list, so that the properties loaded later can only come from
  // SaveProps.
  game.WriteFile("Cards.ini", std::string_view(kCards).substr(0, std::string_view(kCards).find("[Red]")));
  EntWalk(gEngine.root, [&](ENTBASE& entity) {
    // An entity without a source path did not come from a file and has nowhere to be saved.
    EXPECT_TRUE(entity.SourcePath().empty() || entity.SaveProps(file));
    return true;
  });

  // The keys stand in the order of the editor's rows.
  const std::string saved = ReadWholeFile(file);
  std::istringstream left(saved.substr(saved.find("[Left]")));
  std::vector<std::string> keys;
  std::getline(left, keys.emplace_back());
  for (std::string line; std::getline(left, line) && !line.starts_with('[');)
    keys.push_back(line.substr(0, line.find('=')));
  EXPECT_THAT(keys, testing::ElementsAre("[Left]", "name", "color.r", "color.g", "color.b", "x", "y", "width", "height",
                                         "farClip", "orthoView", "clear", "setEarPos", "fadeRate", "fadeTarget",
                                         "fadeAlpha", "drawWorldMask", "centerAnchor", "worldMaskZ"));

  // Rebuilds the whole tree from the saved file. The comparison is exact, so a property lost or
  // rounded visibly on the way shows up as a different picture.
  gEngine.root->Destroy();
  game.Lua(kStartup);
  game.Step();
  EXPECT_TRUE(game.Frame().pixels == before.pixels);
}

TEST_F(TwoViewports, FadeAndMaskOnlyTheirOwnRectangle) {
  game.Lua("Entity.SetFloat(left, 'fadeTarget', 1) Entity.SetFloat(left, 'fadeRate', 2.5)");
  game.Lua("Entity.SetBool(right, 'drawWorldMask', true) Entity.SetFloat(right, 'worldMaskZ', 0.999)");
  game.StepSeconds(0.2f);
  EXPECT_THAT(game.Pixel(160, 240), IsRgb(0x800000));
  EXPECT_THAT(game.Pixel(480, 240), IsRgb(0x00FF00));
  EXPECT_THAT(game.Pixel(330, 130), IsRgb(0xFF00FF));
  game.StepSeconds(0.3f);
  EXPECT_EQ(game.Eval("Entity.GetFloat(left, 'fadeAlpha')"), "1");
}

TEST_F(TwoViewports, SurviveALostCameraADrawRootAboveThemAndALostDevice) {
  game.Find("Back").Destroy();
  // The right viewport is itself a child of PcRenderRoot, so it now lies inside the tree that it
  // is told to draw. Drawing must not recurse without end.
  game.Lua("Entity.SetVoid(right, 'entDrawRoot', Entity.FindName(Game.GetRootEntity(), 'PcRenderRoot'))");
  EntPreDrawTree(gEngine.root);
  D3dDevice().ForceLoss();
  game.Step(4);
  EXPECT_THAT(game.Pixel(160, 240), IsRgb(0xFF0000));
}

TEST_F(TwoViewports, AreDumpedAtALargerSize) {
  game.Lua("Entity.SetInt(left, 'width', 0) Game.BindKey('P', GFN_SCREENDUMP)");
  const auto before = std::filesystem::current_path();
  // The dump is looked for in the user folder, so that is made the current directory while the key
  // is tapped, and the old one is put back for the tests that follow.
  std::filesystem::current_path(game.UserFolder());
  game.Tap("P");
  std::filesystem::current_path(before);

  const auto image = ImgLoadTga((game.UserFolder() / "Screenshot.tga").string());
  ASSERT_TRUE(image);
  EXPECT_EQ(std::pair(image->width, image->height), std::pair(2048, 1536));
  const auto bgr = [&](int x, int y) {
    // Four bytes a pixel, blue first: (0, 0, 255) is the red card and (255, 0, 0) the left view's
    // blue background.
    const auto pixel = image->Row(y).subspan(x * 4);
    return std::tuple(pixel[0], pixel[1], pixel[2]);
  };
  EXPECT_EQ(bgr(1000, 768), std::tuple(0, 0, 255));
  EXPECT_EQ(bgr(2047, 1535), std::tuple(255, 0, 0));
  // The larger size must last for the dump alone.
  EXPECT_EQ(gD3d.renderWidth, 640);
}

TEST_F(TwoViewports, AShadowBakeFindsTheCardAndKeepsWhatItHasWhenItIsDestroyed) {
  // The sun shines along Z, and the red card covers the texels from x = 1.25 to 3.25: columns 3 to 6.
  game.Find("Right").Destroy();
  game.Find("Green").Destroy();
  game.Find("Red").SetPos({2.25f, 0, 5});
  game.Find("Red").Start();
  game.Create<Card>("Sun").SetPos({0, 0, 1e6f});
  game.Step();
  EXPECT_EQ(game.Find("Builder").RunCommand("Do Shadow"), 0);
  game.Step(12);
  // The builder goes away after twelve frames of baking. The row read below must have reached the
  // file all the same.
  game.Find("Builder").Destroy();
  game.Step();

  const auto image = ImgLoadTga((game.UserFolder() / "ShadowMap.tga").string());
  ASSERT_TRUE(image);
  const auto row = image->Row(0).first(9);
  EXPECT_THAT(std::vector(row.begin(), row.end()), testing::ElementsAre(255, 255, 255, 0, 0, 0, 0, 255, 255));
}

// Drawing uses up the group: the one particle is counted as drawn and no longer lives after the
// step, so whoever wants it in the next frame has to add it again.
TEST(ParticleNode, EmptiesTheGroupsThatItDraws) {
  Harness game;
  const ResRef<I3DPARTICLEGROUP> group = I3DPARTICLEGROUP::Load(gEngine.dataPath + "Particles.dds", 4);
  group->Add({.size = 1, .visible = true});
  game.Create<ENTMDL3PARTICLES>("Glows", &game.Find("PcRenderRoot"));
  game.Step();
  EXPECT_EQ(std::pair(group->drawnCount, group->liveCount), std::pair(1, 0));
}

}  // namespace
