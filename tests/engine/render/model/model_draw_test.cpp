/*
 * Draws baked models and checks what reaches the device. On the null device a callback records the
 * material of each draw, which shows the choice of material, culling, fading, node ranges and the
 * queue of glows. On the real device single pixels are compared with colours worked out from
 * texture, light, sky and fog. The settings for fade, environment and fog are global, so the order
 * of the calls within a test matters. The last test composes a whole scene, saves it and checks
 * its central pixel.
 */
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/render/draw/particle_group.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_library.h"
#include "engine/render/model/color_bar.h"
#include "engine/render/model/tex_sequence.h"
#include "engine/render/texture/texture.h"
#include "tests/model_support/model_stage.h"
#include "tests/model_support/sample_models.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Its diagonal is 5, so it is seen up to 100 and fades from 90.
bake::Mesh Wall() { return bake::Card(4, 3).Moved({0, -1.5f, 0}); }

bake::StaticModel WallOf(const bake::Material& material) {
  bake::StaticModel model;
  model.Add("Wall", Wall(), material);
  return model;
}

// On the null device, where each draw is seen.
class ModelDrawLogic : public testing::Test {
 protected:
  ModelDrawLogic() {
    // The current material is read during the draw call, as it may be another one by the time the
    // model is finished.
    stage.frame.Null().onDraw = [this](const gpu::State&, const gpu::Geometry&) {
      drawn.push_back(D3dCurrentMaterial->Name());
    };
  }

  // The materials of the draws that it takes at this distance from the eye.
  std::vector<std::string> Draws(const MDL3EX& model, float distance = 4) {
    drawn.clear();
    // The eye stands 4 in front of the origin, so a distance of 15 means moving the model to z =
    // 11.
    DrawAt(model, Mat4Translation({0, 0, distance - 4}));
    return drawn;
  }

  ModelStage stage{RenderFixture::Device::kNull};
  std::vector<std::string> drawn;
};

TEST_F(ModelDrawLogic, ChoosesTheMaterialByItsMapsAndTheEnvironment) {
  // The maps ending in Emit and Spec are not named in any material. They are found beside the base
  // texture when the model is loaded, so they have to exist before that.
  for (const char* texture : {"Plain", "Grain", "Lamp", "LampEmit", "Steel", "SteelSpec", "SteelEmit", "Clouds"})
    stage.AddTexture(texture, 0);
  bake::StaticModel all;
  // The order matters: the names expected below follow it, and Steel is material 4. "Lamp.tga" has
  // an extension to show that its emit map is found all the same.
  for (const bake::Material& material :
       {bake::Material{}, {"Plain"}, {.texture = "Plain", .detail = "Grain"}, {"Lamp.tga"}, {"Steel"}})
    all.Add(Wall(), material);
  const ResRef<MDL3EX> model = stage.Load(all);
  // Without a sky there is nothing to mirror, so Steel, which has both extra maps, is drawn for
  // its emit map.
  EXPECT_THAT(Draws(*model), ElementsAre("CLR", "DIF", "DIFDET", "DIFEMI", "DIFEMI"));

  stage.UseSky([](float, float, float) { return bake::kWhite; });
  gEnvCloudTex = I3DTEXTURE2::Load(stage.PathOf("Clouds"));
  model->lightsOn = false;
  // With the lights off, Lamp falls back to the plain texture under clouds. Steel now takes the
  // mirroring material because it has a specular map and there is a sky.
  EXPECT_THAT(Draws(*model), ElementsAre("CLR", "DIFCLOUD", "DIFDETCLOUD", "DIFCLOUD", "TEXENV"));

  const MAT4 scroll = Mat4Identity();
  Mdl3MtrlSetTexMatrix(model->GetMaterial(4), &scroll);
  gEnvUnderwater = true;  // where there are no caustics
  // Under water the cloud variants give way to the plain ones, and Steel, which now has a texture
  // matrix, takes the scrolling material.
  EXPECT_THAT(Draws(*model), ElementsAre("CLR", "DIF", "DIFDET", "DIF", "DIFTEXTRANS"));
}

TEST_F(ModelDrawLogic, CullsAndFadesByDistance) {
  const ResRef<MDL3EX> model = stage.Load(WallOf({}));
  // At scale 1 the fade runs from 90 to 100, so 97.5 gives 2.5 / 10 = 0.25. Scale 4 stretches this
  // to 360 and 400, so 380 gives 0.5. A scale of 0 behaves like 0.01: the wall is seen up to 1 and
  // fades over the last 0.1. At -10 it is behind the eye.
  const struct {
    float scale, distance;
    size_t draws;
    float fade;
  } cases[] = {{1, 89, 1, 1}, {1, 97.5f, 1, 0.25f}, {1, 101, 0}, {4, 380, 1, 0.5f},
               {4, 401, 0},   {0, 0.95f, 1, 0.5f},  {1, -10, 0}};
  for (const auto& [scale, distance, draws, fade] : cases) {
    Mdl3SetLodScale(scale);
    EXPECT_EQ(Draws(*model, distance).size(), draws) << distance;
    if (draws > 0) {
      EXPECT_NEAR(Mdl3Fade, fade, 1e-4f) << distance;
    }
  }
}

TEST_F(ModelDrawLogic, NodesHaveRangesOfTheirOwn) {
  bake::StaticModel tree;
  tree.Add("Parent", Wall(), {}).SeenBetween(10, 20).Add("Child", Wall(), {}).At({0, 0, 0.001f});
  // These two have walls as well, but no count below includes them. At a distance of 9 they would
  // be well within a default range, and still nothing is drawn.
  tree.Add("helpers01", Wall(), {}).Add("Gizmo", Wall(), {});
  const ResRef<MDL3EX> model = stage.Load(tree);
  EXPECT_EQ(Draws(*model, 9).size(), 0u);
  EXPECT_EQ(Draws(*model, 15).size(), 2u);
  // 15 - 4 = 11. The child's offset of 0.001 does not show in the world matrix that remains.
  EXPECT_EQ(gTransforms.world, Mat4Translation({0, 0, 11}));
  EXPECT_EQ(Draws(*model, 21).size(), 0u);

  // The scale of 4 takes the far limit of 20 to somewhere between 39 and 41, so a range set on a
  // node grows about twofold and not fourfold.
  Mdl3SetLodScale(4);
  EXPECT_EQ(Draws(*model, 39).size(), 2u);
  EXPECT_EQ(Draws(*model, 41).size(), 0u);
  MDL3NODE* parent = Mdl3NodeSetFlags(model->FindNode("Parent"), INFINITEVIS);
  EXPECT_EQ(Draws(*model, 41).size(), 2u);
  // The remaining draw is the child. A node that is not VISIBLE neither hides its children nor
  // applies its own range to them.
  Mdl3NodeClearFlags(parent, VISIBLE | INFINITEVIS);
  EXPECT_EQ(Draws(*model, 41).size(), 1u);
}

TEST_F(ModelDrawLogic, QueuesGlowsInTheirPhasesWhileThereIsRoom) {
  bake::StaticModel beacon = WallOf({});
  // The mask 0xAAAAAAAA has the odd bits set, so of the phases 0, 1 and 2 just phase 1 lets the
  // glow through.
  beacon.Glow({0, 1, 0}, 0xFF00FF00, 2, 0xAAAAAAAA);
  const ResRef<MDL3EX> model = stage.Load(beacon);
  I3DPARTICLEGROUP& glows = model->shared.Glows();
  for (const int phase : {0, 1, 2}) {
    model->glowPhaseMask = 1u << phase;
    // Each phase is drawn at another distance, so the z of 1 in the queued particle proves that it
    // came from phase 1.
    Draws(*model, 4 + phase);
  }
  ASSERT_EQ(glows.liveCount, 1);
  EXPECT_THAT(glows.Particles()[0], testing::FieldsAre(VECTOR3{0, 1, 1}, 2, 0xFF00FF00, 0, true));

  model->glowPhaseMask = ~0u;
  // The recorder stores strings, and its allocations would be counted below.
  stage.frame.Null().onDraw = nullptr;
  const AllocationCounter allocations;
  // Each draw offers one more glow. The queue stops at 400 and drops the rest without growing.
  for (int i = 0; i < 500; ++i) DrawAt(*model);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(glows.liveCount, 400);
}

TEST_F(ModelDrawLogic, TheSharedMaterialsLastAsLongAsAModel) {
  ResRef<MDL3EX> model = stage.Load(WallOf({}));
  for (const char* name : {"Dif", "Clr", "DifEmi", "TexEnv", "SolidTexture", "ClrEnv", "Null", "TexShad"})
    EXPECT_TRUE(SHADER1::Find(name)) << name;
  model.Reset();
  // The last model takes the shared materials, particle groups and textures with it. A reference
  // kept anywhere would show here.
  EXPECT_FALSE(SHADER1::Find("Dif"));
  EXPECT_TRUE(gParticleGroups.Empty() && gTextures.Empty());
}

TEST_F(ModelDrawLogic, ASequenceEndsAtItsFirstMissingFrame) {
  // Wave003 is left out on purpose: Wave004 must not be reached across the gap.
  for (const char* frame : {"Wave000", "Wave001", "Wave002", "Wave004", "Drop000"}) stage.AddTexture(frame, 0);
  const std::string log = stage.PathOf("Sequences.txt");
  SlLogSetMask(kLogEverything);
  SlLogSetOutput(SLLOG_TOFILE);
  SlLogSetFile(log);
  TEXSEQUENCE sequence;
  EXPECT_EQ(sequence.Load(stage.PathOf("Wave")), 3);
  EXPECT_EQ(sequence.Frame(2)->Name(), "WAVE002");
  EXPECT_EQ(sequence.Load(stage.PathOf("Drop")), 1);
  // Loading again replaces the earlier sequence, so the second frame of Wave is gone. An index
  // outside the sequence gives null.
  EXPECT_FALSE(sequence.Frame(1) || sequence.Frame(-1));
  EXPECT_EQ(sequence.Load(stage.PathOf("None")), 0);
  SlLogSetFile("");
  // Only the sequence without a first frame is missing.
  const std::string written = SlLoadTextFile(log).value_or("");
  EXPECT_THAT(written, HasSubstr("None000.dds"));
  // The probe for the frame after the last is how the end is found, so it must not be logged as a
  // missing texture.
  EXPECT_THAT(written, Not(HasSubstr("Wave003"))) << written;
  EXPECT_THAT(written, Not(HasSubstr("Drop001"))) << written;
  sequence.Release();
  EXPECT_TRUE(gTextures.Empty());
}

// On the real device. The wall covers x from 16 to 48 and y from 20 to 44.
class ModelPixels : public testing::Test {
 protected:
  uint32_t ColorOf(const MDL3EX& model, const MAT4& place = Mat4Identity(), int x = 32) const {
    stage.frame.Clear();
    DrawAt(model, place);
    return PixelRgb(x, 32);
  }

  // The wall stands 4 from the eye, halfway between 2 and 6, so each colour is mixed half and half
  // with blue.
  static void UseHalfBlueFog() {
    D3dSetFogEnable(true);
    D3dSetFogTableMode(gpu::FogMode::kLinear);
    D3dSetFogStart(2);
    D3dSetFogEnd(6);
    D3dSetFogColorRgb({0, 0, 1});
  }

  ModelStage stage{RenderFixture::Device::kReal};
};

TEST_F(ModelPixels, AlphaSidesAndExternalMatrices) {
  const ResRef<MDL3EX> model = stage.Load(WallOf({.color = 0xFF8000}));
  EXPECT_THAT(ColorOf(*model), IsRgb(0xFF8000));
  Mdl3SetAlpha(0.5f);
  EXPECT_THAT(ColorOf(*model), IsRgb(0x804000));
  // An alpha of 0.5 is about 128 of 255. That is below 140, so the pixels are rejected and the
  // black background stays.
  Mdl3ExAlphaRef = 140;
  EXPECT_THAT(ColorOf(*model), IsRgb(0));
  // Full alpha passes the reference of 140, which stays in force for the rest of the test.
  Mdl3SetAlpha(1);

  // Half a turn shows the wall's back to the eye. It is culled until the material becomes
  // double-sided.
  const MAT4 turned = Mat4RotationY(kPi);
  MDL3NODE& wall = *model->FindNode("Wall");
  wall.SetMatrixPtr(&turned);
  EXPECT_THAT(ColorOf(*model), IsRgb(0));
  wall.material->doubleSided = true;
  EXPECT_THAT(ColorOf(*model), IsRgb(0xFF8000));
  wall.ClearMatrixPtr();
  wall.material = nullptr;
  // A node without a material is drawn white.
  EXPECT_THAT(ColorOf(*model), IsRgb(0xFFFFFF));
}

TEST_F(ModelPixels, TheEmitMapShinesWhileTheLightsAreOn) {
  stage.AddTexture("House", 0x808080);
  stage.AddTexture("HouseEmit", 0x602000);
  const ResRef<MDL3EX> model = stage.Load(WallOf({"House"}));
  D3dSetAmbient({0.25f, 0.25f, 0.25f});
  // The ambient light leaves 0x20 of each channel of the texture, and the emit map is added unlit:
  // 0x60 + 0x20, 0x20 + 0x20 and 0 + 0x20.
  EXPECT_THAT(ColorOf(*model), IsRgb(0x804020));
  model->lightsOn = false;
  EXPECT_THAT(ColorOf(*model), IsRgb(0x202020));
}

TEST_F(ModelPixels, TheMirroringEffectAddsSkyNightLightsAndFog) {
  stage.AddTexture("Steel", 0x400000);
  stage.AddTexture("SteelSpec", 0x808080);
  stage.AddTexture("SteelEmit", 0x200000);
  // The wall faces the eye, towards negative z, so what it mirrors is the green half of the sky.
  stage.UseSky([](float, float, float z) { return bake::Rgb(z < 0 ? 0x00FF00 : 0x0000FF); });
  const ResRef<MDL3EX> model = stage.Load(WallOf({"Steel"}));
  ASSERT_TRUE(SHADER1::Find("TexEnv")->HasEffect());
  // Red is 0x40 from the texture plus 0x20 from the emit map. Green is the sky's 0xFF scaled by
  // the specular 0x80.
  EXPECT_THAT(ColorOf(*model), IsRgb(0x608000));
  model->lightsOn = false;
  EXPECT_THAT(ColorOf(*model), IsRgb(0x408000));
  UseHalfBlueFog();
  EXPECT_THAT(ColorOf(*model), IsRgb(0x204080));
}

TEST_F(ModelPixels, TheMirroringEffectFollowsLightsAndTheStaticShadow) {
  stage.AddTexture("Steel", 0xFFFFFF);
  // A black specular map takes the sky out of the result, so the colours below come from the
  // lights alone.
  stage.AddTexture("SteelSpec", 0);
  stage.AddTexture("Shade", bake::Canvas(4, 4, bake::Grey(0, 0.5f)));
  stage.UseSky([](float, float, float) { return bake::kWhite; });
  const ResRef<MDL3EX> model = stage.Load(WallOf({"Steel"}));
  D3dSetAmbient({});
  const int sun = D3dLightAlloc(), lamp = D3dLightAlloc();
  for (const int light : {sun, lamp}) {
    D3dLightSetPosition(light, {0, 0, -100});
    D3dLightSetAttenuationMode(light, kAttenuationNone);
  }
  D3dLightSetType(sun, kLightDirectional);
  D3dLightSetDiffuse(sun, {0.5f, 0, 0});
  D3dLightSetDiffuse(lamp, {0, 0.5f, 0});
  // Each light adds half of its own channel, so this colour proves that both the directional light
  // and the lamp are applied.
  EXPECT_THAT(ColorOf(*model), IsRgb(0x808000));

  D3dLightFree(lamp);
  // The shadow texture alone changes nothing, since a model has to ask for it through
  // staticShadow. Its half-transparent black then halves the sun's 0x80 to 0x40.
  gEnvStaticShadowTex = I3DTEXTURE2::Load(stage.PathOf("Shade"));
  EXPECT_THAT(ColorOf(*model), IsRgb(0x800000));
  model->staticShadow = true;
  EXPECT_THAT(ColorOf(*model), IsRgb(0x400000));
}

TEST_F(ModelPixels, ATextureMatrixScrollsFromItsThirdRow) {
  stage.AddTexture("Halves",
                   bake::Picture(32, 32, [](bake::Point uv) { return bake::Rgb(uv.x < 0.5f ? 0xFF0000 : 0x00FF00); }));
  const ResRef<MDL3EX> model = stage.Load(WallOf({"Halves"}));
  ASSERT_TRUE(SHADER1::Find("DifTexTrans")->HasEffect());
  MAT4 scroll = Mat4Identity();
  Mdl3MtrlSetTexMatrix(model->GetMaterial(0), &scroll);
  // Pixel 24 is a quarter of the way across the wall, (24 - 16) / 32 = 0.25, in the red half.
  EXPECT_THAT(ColorOf(*model, Mat4Identity(), 24), IsRgb(0xFF0000));
  // The material holds the address of this matrix, so the change shows without another call, and
  // the matrix has to outlive the draws. u becomes 0.25 + 0.5 = 0.75, which is green, and the fog
  // then halves it.
  scroll.m[2][0] = 0.5f;
  UseHalfBlueFog();
  EXPECT_THAT(ColorOf(*model, Mat4Identity(), 24), IsRgb(0x008080));
}

TEST_F(ModelPixels, WithoutTheirEffectFilesTheMirroringAndScrollingMaterialsStillDrawTheirTexture) {
  // The materials are created anew after the folder has changed, so that they look for their
  // effects there and find none.
  D3dMaterialsRelease();
  D3dFxSetFolder(stage.PathOf(""));  // holds no effect
  D3dMaterialsCreate();
  stage.AddTexture("Steel", 0x400000);
  stage.AddTexture("SteelSpec", 0x808080);
  stage.AddTexture("Halves",
                   bake::Picture(32, 32, [](bake::Point uv) { return bake::Rgb(uv.x < 0.5f ? 0xFF0000 : 0x00FF00); }));
  stage.UseSky([](float, float, float) { return bake::Rgb(0x00FF00); });
  const ResRef<MDL3EX> steel = stage.Load(WallOf({"Steel"}), "Steel");
  ASSERT_FALSE(SHADER1::Find("TexEnv")->HasEffect());
  // No reflection then: the lit texture alone.
  EXPECT_THAT(ColorOf(*steel), IsRgb(0x400000));

  const ResRef<MDL3EX> halves = stage.Load(WallOf({"Halves"}), "Halves");
  ASSERT_FALSE(SHADER1::Find("DifTexTrans")->HasEffect());
  MAT4 scroll = Mat4Identity();
  Mdl3MtrlSetTexMatrix(halves->GetMaterial(0), &scroll);
  EXPECT_THAT(ColorOf(*halves, Mat4Identity(), 24), IsRgb(0xFF0000));
  scroll.m[2][0] = 0.5f;
  // The texture still scrolls without the effect: u = 0.75 is in the green half.
  EXPECT_THAT(ColorOf(*halves, Mat4Identity(), 24), IsRgb(0x00FF00));
}

TEST_F(ModelPixels, TheBarFillsInTheColourOfItsValue) {
  COLORBAR3 bar;
  bar.Init();
  // Identity matrices leave the bar's own coordinates as the screen's.
  D3dSetView(Mat4Identity());
  D3dSetProjection(Mat4Identity());
  // 0.9 is still yellow and 0.91 is red, which pins the upper limit. Pixel 46 lies in the filled
  // part for all three values, pixel 61 in the empty part.
  for (const auto& [value, color] : {std::pair{0.75f, 0x00FF00}, {0.9f, 0xFFFF00}, {0.91f, 0xFF0000}}) {
    bar.value = value;
    bar.Draw();
    EXPECT_THAT(PixelRgb(46, 32), IsRgb(color)) << value;
    EXPECT_THAT(PixelRgb(61, 32), IsRgb(0x707070)) << value;
  }
}

void AddHutTextures(const ModelStage& stage) {
  using namespace bake;
  // v is split into eight boards. Each starts dark, at 0.55 of the colour, and reaches full
  // brightness after 15 percent of its height, which draws the seams.
  stage.AddTexture("Planks", TilingPicture(128, 128, [](Point uv) {
                     return Rgb(0xA87848) * (0.55f + 0.45f * SmoothStep(0, 0.15f, Fraction(uv.y * 8)));
                   }));
  // The window has two by two panes, each filling the middle 80 percent of its quarter. Both maps
  // use this one test, so the glow stays inside the glass.
  const auto isPane = [](Point uv) {
    return std::abs(Fraction(uv.x * 2) - 0.5f) < 0.4f && std::abs(Fraction(uv.y * 2) - 0.5f) < 0.4f;
  };
  stage.AddTexture("Window", bake::Picture(64, 64, [&](Point uv) { return Rgb(isPane(uv) ? 0x182430 : 0xE0D8C8); }));
  stage.AddTexture("WindowEmit", bake::Picture(64, 64, [&](Point uv) { return Rgb(isPane(uv) ? 0xF0C060 : 0); }));
  stage.AddTexture("Tin", 0x586068);
  stage.AddTexture("TinSpec", 0x707070);
  // y runs from -1 to 1 and is mapped to 0 to 1, so the bright stop at 0.5 is the horizon.
  stage.UseSky([](float, float y, float) {
    return Ramp({{0.45f, Rgb(0x304020)}, {0.5f, Rgb(0xF0D0B0)}, {0.8f, Rgb(0x4070C0)}})((y + 1) / 2);
  });
}

TEST(ModelPicture, HutsAtDusk) {
  const ModelStage stage(RenderFixture::Device::kReal, 960, 540);
  AddHutTextures(stage);
  bake::StaticModel groundSource, markSource;
  groundSource.Add(bake::Disc(200).TurnedX(kHalfPi), {.color = 0x486830});
  markSource.Add(bake::Sphere(0.1f), {.color = 0, .emissive = 0xFF00FF});
  const ResRef<MDL3EX> hut = stage.Load(SampleHut(), "Hut"), ground = stage.Load(groundSource, "Ground"),
                       mark = stage.Load(markSource, "Mark");

  const VECTOR3 eye{6, 3, -9}, aim{1.9f, 1.9f, -2};
  stage.frame.UseCamera(eye, aim, 0.8f);
  stage.frame.Clear(0x50608C);
  stage.UseDaylight();
  DrawAt(*ground);
  // The farthest are fading out.
  Mdl3SetLodScale(0.3f);
  const MAT4 ajar = Mat4RotationY(0.7f);
  hut->FindNode("Door")->SetMatrixPtr(&ajar);
  for (const VECTOR3 place : {VECTOR3{-9, 0, 35.5f}, {0, 0, 35}, {3, 0, 14}, {}}) DrawAt(*hut, Mat4Translation(place));

  VECTOR3 hit;
  // Lerping by 2 carries the ray as far again beyond the aim, so it does not stop short of a
  // surface there.
  ASSERT_GT(Mdl3Pick(*hut->model, *hut->Root(), eye, Vec3Lerp(eye, aim, 2), hit, Mat4Identity()), 0);
  // The mark is tiny: a diagonal of about 0.35 gives a range of about 7, and the aim is 8.2 away.
  // Without a larger scale it would be culled.
  Mdl3SetLodScale(10);
  DrawAt(*mark, Mat4Translation(hit));
  // The four huts queued their glows while they were drawn. They are drawn here in one go, after
  // all the solid models.
  EXPECT_EQ(hut->shared.Glows().Draw(), 8);
  SaveScreenshot("models-huts");
  // The camera looks at the aim, so the picked point falls on the centre of the picture. The mark
  // is black but emits magenta, so daylight does not alter its colour.
  EXPECT_THAT(PixelRgb(480, 270), IsRgb(0xFF00FF));
}

}  // namespace
