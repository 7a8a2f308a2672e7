/*
 * Bakes a small skinned model to files, loads it and follows it through animation and drawing. A
 * HYPMODEL2 is the shared description read from the ini, with its skeleton, meshes, materials and
 * clips; each ANIMMODEL made from it blends clips on its own, poses its bones in Update and is
 * then drawn skinned or at rest. Clips that move a bone by their phase let the tests read timing
 * and weights straight from bone positions. Other tests damage the files or exceed limits, and the
 * last ones check pixels on the real device.
 */
#include "engine/host/debugger.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/device.h"
#include "engine/render/skinned/cal_core_model_ex.h"
#include "engine/render/skinned/cal_files.h"
#include "engine/render/texture/texture.h"
#include "tests/model_support/model_stage.h"
#include "tests/model_support/sample_models.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"
#include "tests/support/near.h"

namespace {

using testing::HasSubstr;

// The values are the numbers of the clips in the ini, so they must follow the order in which
// Signal adds them.
enum Clip { kSlide, kRise, kSwing };

// A red card on the root, and a green one at the end of an arm that points to the right. The root's x and y show the
// phases of the first two clips.
bake::SkinnedModel Signal() {
  bake::SkinnedModel signal;
  signal.Bone("Bip01", "", {});
  signal.Bone("Upper Arm", "Bip01", {0, 0, 0.5f});
  // Bones are placed in the model's space, not relative to the parent. The zone below, at (2, 1,
  // 0.5), thus lies at (0, 1, 0) from the hand.
  signal.Bone("Hand", "Upper Arm", {2, 0, 0.5f});
  const bake::Mesh card = bake::Card(1, 1).Moved({0, -0.5f, 0});
  signal.Skin(card, {"Red"}, {"Bip01"});
  signal.Skin(card.Moved({2, 0, 0}), {.color = 0x00FF00}, {"Hand"});
  signal.Clip(kSlide, 1, [](bake::Pose& pose, float phase) { pose.Move("Bip01", kAxisX * phase); });
  signal.Clip(kRise, 3, [](bake::Pose& pose, float phase) { pose.Move("Bip01", kAxisY * phase); });
  // The pose ignores the phase, so the arm is up at any time of this clip. Tests can update by any
  // amount before they look.
  signal.Clip(kSwing, 2, [](bake::Pose& pose, float) { pose.Roll("Upper Arm", kHalfPi); });
  signal.Zone("Hand", {2, 1, 0.5f}, 0.25f);
  return signal;
}

// An animation of 2 s. Each track moves its bone to x = time, with keyframes at the given times.
std::string AnimationFile(const std::vector<std::pair<int, std::vector<float>>>& tracks) {
  ByteWriter file;
  file.Text("CAF", 4);
  file.I32(1000);
  file.F32(2);
  file.I32(tracks.size());
  for (const auto& [bone, times] : tracks) {
    file.I32(bone);
    file.I32(times.size());
    for (const float time : times)
      for (const float field : {time, time, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f}) file.F32(field);
  }
  return std::string(AsText(file.Written()));
}

class SkinnedTest : public testing::Test {
 protected:
  explicit SkinnedTest(RenderFixture::Device device = RenderFixture::Device::kNull) : stage(device) {
    stage.AddTexture("Red", 0xFF0000);
    stage.Bake([](bake::Output& out) { Signal().Write(out, "Signal"); });
  }

  ResRef<HYPMODEL2> Load() const { return HypModelLoad(stage.PathOf("Signal.ini")); }
  // The reference from Load ends with this statement, so the tests rely on the instance to keep
  // its model alive.
  std::unique_ptr<ANIMMODEL> Create() const { return AnimModelCreate(Load().Get()); }

  // If the text to replace is not in the ini, find gives npos and replace throws, so an edit that
  // no longer fits cannot pass unnoticed.
  void Edit(std::string_view from, std::string_view to) const {
    std::string ini = stage.folder.Read("Signal.ini");
    stage.folder.Write("Signal.ini", ini.replace(ini.find(from), from.size(), to));
  }

  void Patch(std::string_view name, size_t offset, int value) const {
    std::string file = stage.folder.Read(name);
    std::memcpy(&file.at(offset), &value, sizeof value);
    stage.folder.Write(name, file);
  }

  ModelStage stage;
};

TEST_F(SkinnedTest, LoadsTheDescriptionOnce) {
  const ResRef<HYPMODEL2> model = Load();
  ASSERT_TRUE(model);
  // No such folder exists. The loaded model is found by its title, without regard to case, as long
  // as a reference is held.
  EXPECT_EQ(HypModelLoad("elsewhere\\SIGNAL.ini"), model);
  EXPECT_EQ(model->farCull, 140);
  EXPECT_THAT(model->zones, testing::ElementsAre(testing::FieldsAre(2, VECTOR3{0, 1, 0}, 0.25f)));
  EXPECT_EQ(model->GetAnimDuration(kRise), 3);
  // Clip numbers outside the list give a duration of 0, at either end.
  EXPECT_EQ(model->GetAnimDuration(3), 0);
  EXPECT_EQ(model->GetAnimDuration(-1), 0);
  // The green card's edge is at x = 2.5. Its upper edge of 0.5 appears in z and not in y: these
  // bounds have y and z exchanged against the engine's axes.
  EXPECT_TRUE(Near(model->bindPose.bounds.max, {2.5f, 0, 0.5f}));
  const host::DebuggerRecorder log;
  EXPECT_FALSE(HypModelLoad(stage.PathOf("Nothing.ini")));
  EXPECT_EQ(log.Text(), "** WARNING ** could not find " + stage.PathOf("Nothing.ini") + "\n");
}

TEST_F(SkinnedTest, ClampsTheZones) {
  Edit("numZones=1", "numZones=20");
  // Each Load here gives a temporary, released at the end of the statement. That is why the next
  // one reads the edited ini and does not get the earlier model.
  EXPECT_EQ(Load()->NumZones(), 16);
  // The ini describes one zone. The slots without an entry are filled with bone -1.
  EXPECT_EQ(Load()->zones[15].boneId, -1);
  Edit("numZones=20", "numZones=-3");
  EXPECT_EQ(Load()->NumZones(), 0);
}

TEST_F(SkinnedTest, SharesAnimationsByFolderAndFileWhileAModelHoldsThem) {
  // Each ini gets a title of its own, so that three separate models are loaded and just their
  // clips can be shared.
  const auto load = [&](const std::string& folder, const std::string& name) {
    stage.Bake([&](bake::Output& out) { Signal().Write(out, folder + "Signal"); });
    return HypModelLoad(stage.folder.Write(name, stage.folder.Read("Signal.ini")), stage.PathOf(folder));
  };
  const auto clipOf = [](const HYPMODEL2* model) { return model->coreModel->getCoreAnimation(kSlide); };
  ResRef<HYPMODEL2> a = load("a/Deer/", "A.ini"), b = load("b/Deer/", "B.ini"), c = load("c/deer/", "C.ini");
  EXPECT_EQ(clipOf(a), clipOf(b));
  // Clips are shared by the name of the last folder and the file, so a/Deer and b/Deer meet
  // although their files differ in place. Here case counts: deer is another folder.
  EXPECT_NE(clipOf(a), clipOf(c));

  stage.folder.Write("a/Deer/Signal00.caf", AnimationFile({{0, {0}}}));
  const auto durationNow = [&] { return HypModelLoad(stage.PathOf("a/Deer/Signal.ini"))->GetAnimDuration(kSlide); };
  a.Reset();
  // The file now lasts 2 s, but b still holds the old clip of 1 s, and that one is used. The new
  // file is read once the last holder is gone.
  EXPECT_EQ(durationNow(), 1);
  b.Reset();
  EXPECT_EQ(durationNow(), 2);
}

TEST_F(SkinnedTest, WhatFailsToLoadKeepsItsNumber) {
  const host::DebuggerRecorder log;
  stage.folder.Write("Signal00.caf", "CAF");
  std::filesystem::remove(stage.folder / "Signal00.crf");
  const auto instance = Create();
  const HYPMODEL2& model = instance->Model();
  EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("Signal00.caf"), HasSubstr("Signal00.crf")));
  EXPECT_EQ(model.GetAnimDuration(kSlide), 0);
  // The broken clip keeps its place as number 0, so Rise is still number 1 and the callers'
  // numbers stay valid.
  EXPECT_EQ(model.GetAnimDuration(kRise), 3);
  // Without its material file the first submesh gets a default grey of 192, while the second keeps
  // its own green.
  EXPECT_FLOAT_EQ(model.submeshes[0].diffuse.x, 192 / 255.0f);
  EXPECT_EQ(model.submeshes[1].diffuse, (VECTOR4{0, 1, 0, 1}));
  // A clip that failed to load and numbers outside the list are accepted and do nothing, so the
  // root stays at the origin.
  for (const int id : {int{kSlide}, -1, 3}) instance->BlendCycleRandomTime(id, 1, 0);
  instance->Update(0.5f);
  EXPECT_EQ(instance->GetBonePos(0), VECTOR3{});
}

TEST_F(SkinnedTest, RefusesEveryCutFile) {
  const std::pair<const char*, std::function<bool(ByteSpan)>> readers[] = {
      {"Signal.csf", [](ByteSpan file) { return CalReadSkeleton(file).get(); }},
      {"Signal00.cmf", [](ByteSpan file) { return CalReadMesh(file, 3).get(); }},
      {"Signal00.crf", [](ByteSpan file) { return CalReadMaterial(file).get(); }},
      {"Signal00.caf", [](ByteSpan file) { return CalReadAnimation(file).get(); }},
  };
  for (const auto& [name, read] : readers) {
    const std::string file = stage.folder.Read(name);
    EXPECT_TRUE(read(AsBytes(file))) << name;
    // The whole file was accepted above, so each refusal here is due to the missing bytes alone,
    // down to a single one.
    for (size_t size = 0; size < file.size(); ++size) ASSERT_FALSE(read(AsBytes(file).first(size))) << name << size;
  }
}

TEST_F(SkinnedTest, SurvivesAnyFieldBeingWrong) {
  const host::DebuggerRecorder log;
  for (const char* name : {"Signal.csf", "Signal00.cmf", "Signal00.crf", "Signal02.caf"}) {
    const std::string good = stage.folder.Read(name);
    // Texts of odd lengths shift the skeleton's fields, so every offset is tried.
    for (size_t offset = 0; offset + 4 <= good.size(); offset += name == std::string_view("Signal.csf") ? 1 : 4) {
      // A negative number, a small one that can point past the three bones or two meshes, and a
      // huge one that overflows when multiplied. Few results are checked: loading, posing and
      // drawing just have to get through.
      for (const int value : {-2, 5, 0x7FFFFFFF}) {
        Patch(name, offset, value);
        if (const auto instance = Create()) {
          instance->BlendCycle(kSwing, 1, 0);
          instance->Update(0.5f);
          DrawAt(*instance);
        }
      }
      // The three values overwrite the same four bytes in turn. The good file is put back before
      // the next offset, so one field at a time is wrong.
      stage.folder.Write(name, good);
    }
  }
  EXPECT_THAT(log.Text(), HasSubstr("cal3d : Invalid file format"));
}

TEST_F(SkinnedTest, NeedsASkeletonButNoMesh) {
  const host::DebuggerRecorder log;
  Edit("numMeshes=2", "numMeshes=0");
  EXPECT_EQ(DrawAt(*Create()), kAnimCannotDraw);
  EXPECT_EQ(gD3dCounters.drawCalls, 0);
  Edit("Signal.csf", "Missing.csf");
  EXPECT_FALSE(Load());
  // The text starts with the skeleton's error, so loading a model without meshes logged nothing
  // before it.
  EXPECT_THAT(log.Text(), testing::StartsWith("cal3d : "));
}

TEST_F(SkinnedTest, RefusesMoreVerticesThanIndicesReach) {
  bake::SkinnedModel large;
  large.Bone("Bip01", "", {});
  large.Skin(bake::Box({1, 1, 1}).InRow(600, kAxisX), {});  // 14,400 vertices
  stage.Bake([&](bake::Output& out) { large.Write(out, "Large"); });
  // Each call writes Large.ini anew under the same title. The callers let go of the model within
  // their statement, or the next call would get the earlier one.
  const auto loadCopies = [&](int count) {
    std::string ini = Format("[General]\nskeleton=Large.csf\nnumMeshes=%i\n", count);
    for (int i = 0; i < count; ++i) ini += Format("mesh%02i=Large00.cmf\n", i);
    return HypModelLoad(stage.folder.Write("Large.ini", ini));
  };
  EXPECT_EQ(DrawAt(*AnimModelCreate(loadCopies(1).Get())), kAnimDrawnSkinned);
  // Four copies have 57,600 vertices, which 16-bit indices still reach, but they are not skinned
  // and so are drawn at rest. Five have 72,000, more than the 65,536 that can be addressed, and
  // are refused.
  EXPECT_EQ(DrawAt(*AnimModelCreate(loadCopies(4).Get())), kAnimDrawnAtRest);
  EXPECT_FALSE(loadCopies(5));
}

TEST_F(SkinnedTest, SynchronousCyclesShareAPhaseOverTheirMeanDuration) {
  const auto instance = Create();
  instance->BlendCycle(kSlide, 0.25f, 0);
  instance->BlendCycle(kRise, 0.75f, 0);
  // An update of 0 s puts the weights in force before any time passes, so the next one starts from
  // phase 0.
  instance->Update(0);
  instance->Update(1);  // of 2.5 s
  // The mean duration is 0.25 * 1 + 0.75 * 3 = 2.5 s, so after 1 s both clips are at phase 0.4.
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0.25f * 0.4f, 0.75f * 0.4f, 0}));
  instance->Update(2);
  // 3 s in all are 1.2 rounds of 2.5 s, so the phase is 0.2.
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0.25f * 0.2f, 0.75f * 0.2f, 0}));
}

TEST_F(SkinnedTest, AClearedCycleFadesOutAtItsOwnPaceAndCanStartAgain) {
  const auto instance = Create();
  instance->BlendCycle(kSlide, 1, 0);
  instance->BlendCycle(kSwing, 0, 0);
  instance->Update(0);
  instance->Update(0.25f);
  instance->ClearCycle(kSlide, 0.5f);
  instance->BlendCycle(kRise, 1, 0.5f);
  const AllocationCounter allocations;
  instance->Update(0.25f);
  // Half of the 0.5 s fade has passed, so Slide counts half, and its own time has gone on from
  // 0.25 to 0.5. Rise has just joined and is still at phase 0, so y is 0.
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0.5f * 0.5f, 0, 0}));
  instance->Update(0.75f);
  // Slide has faded out completely. Rise has run for 0.75 of its 3 s.
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0, 0.25f, 0}));

  instance->BlendCycle(kRise, 0, 0);
  instance->BlendCycle(kSlide, 1, 0);
  instance->Update(0);
  DrawAt(*instance);
  // Blending, updating and drawing must do without memory from the heap once the clips have been
  // used. Swing was therefore blended with weight 0 and Slide cleared before the count started.
  EXPECT_EQ(allocations.Count(), 0);
  // The shared time of 0.75 s carries over from Rise to Slide, where it is three quarters of a
  // loop of 1 s.
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0.75f, 0, 0}));
}

// An update poses the skeleton; what the mixer is told afterwards shows at the next one.
TEST_F(SkinnedTest, BonesKeepThePoseOfTheLastUpdate) {
  const auto instance = Create();
  instance->BlendCycle(kSlide, 1, 0);
  instance->Update(0);
  instance->Update(0.25f);
  instance->ClearCycle(kSlide, 0);
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0.25f, 0, 0}));
  instance->Update(0.25f);
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0, 0, 0}));
}

TEST_F(SkinnedTest, ClosesTheLoopAndSkipsUselessTracks) {
  // A track without keyframes and tracks for the bones -1 and 99, which do not exist, must be
  // skipped without harm to the good one for bone 0.
  stage.folder.Write("Signal00.caf", AnimationFile({{1, {}}, {-1, {0}}, {0, {0, 1}}, {99, {0, 1}}}));
  const auto instance = Create();
  instance->BlendCycle(kSlide, 1, 0);
  instance->Update(0);
  instance->Update(1.75f);
  // The last keyframe is at 1 s with x = 1, and the clip lasts 2 s. In between the bone goes back
  // to its first keyframe, so at 1.75 s x is 1 - 0.75 = 0.25.
  EXPECT_TRUE(Near(instance->GetBonePos(0), {0.25f, 0, 0}));
}

TEST_F(SkinnedTest, GivesBonesInTheEnginesAxes) {
  const auto instance = Create();
  instance->BlendCycle(kSwing, 1, 0);
  instance->Update(0.1f);
  EXPECT_EQ(instance->FindBone("Upper Arm"), 1);
  // The quarter turn takes the hand from 2 to the right to 2 above, and z keeps its 0.5.
  EXPECT_TRUE(
      Near(instance->GetBoneMatrix(instance->FindBone("Hand")), Mat4FromAxes(kAxisY, -kAxisX, kAxisZ, {0, 2, 0.5f})));
  // Bone names are matched with their case. A name that is not found gives the origin, and a
  // number past the last bone gives the identity.
  EXPECT_EQ(instance->GetBonePos(instance->FindBone("hand")), VECTOR3{});
  EXPECT_EQ(instance->GetBoneMatrix(3), Mat4Identity());
}

TEST_F(SkinnedTest, DrawsByDistanceAndAtRestWithoutABuffer) {
  // The eye is 4 in front of the origin, so the first two places are 19 and 21 away, on either
  // side of the distance up to which the model is skinned.
  const auto instance = Create();
  const std::pair<VECTOR3, AnimDrawResult> cases[] = {{{0, 0, 15}, kAnimDrawnSkinned},
                                                      {{0, 0, 17}, kAnimDrawnAtRest},
                                                      {{0, 0, 77}, kAnimTooFar},
                                                      {{50, 0, 0}, kAnimOutOfView}};
  for (const auto& [place, result] : cases) EXPECT_EQ(DrawAt(*instance, Mat4Translation(place)), result) << place.z;
  EXPECT_FALSE(instance->visible);
  // The two places that were culled add no draw call.
  EXPECT_EQ(gD3dCounters.drawCalls, 2 + 1);

  // Without the buffers, drawing falls back to the rest pose even near the eye, and it recovers
  // once they are created again.
  HypModelReleaseBuffers();
  EXPECT_EQ(DrawAt(*instance), kAnimDrawnAtRest);
  HypModelCreateBuffers();
  EXPECT_EQ(DrawAt(*instance), kAnimDrawnSkinned);
}

class SkinnedPixels : public SkinnedTest {
 protected:
  SkinnedPixels() : SkinnedTest(RenderFixture::Device::kReal) {}

  // In the middle, 2 m to its right and 2 m above it.
  std::array<uint32_t, 3> Probe(ANIMMODEL& instance) const {
    stage.frame.Clear();
    DrawAt(instance);
    // A metre is 8 pixels wide at this distance, so 16 pixels are the 2 m to the hand.
    return {PixelRgb(32, 32), PixelRgb(48, 32), PixelRgb(32, 16)};
  }
  static auto Are(uint32_t middle, uint32_t right, uint32_t above) {
    return testing::ElementsAre(IsRgb(middle), IsRgb(right), IsRgb(above));
  }
};

TEST_F(SkinnedPixels, FrontsShowWhereTheBonesPutThem) {
  const auto instance = Create();
  EXPECT_THAT(Probe(*instance), Are(0xFF0000, 0x00FF00, 0));
  instance->BlendCycle(kSwing, 1, 0);
  instance->Update(0.1f);
  EXPECT_THAT(Probe(*instance), Are(0xFF0000, 0, 0x00FF00));

  stage.AddTexture("Blue", 0x0000FF);
  instance->textureOverride = I3DTEXTURE2::Load(stage.PathOf("Blue"));
  instance->alpha = instance->colorScale = 0.5f;
  // Alpha and colour scale multiply to 0.25, which makes 0x40 of 0xFF. The override replaces the
  // texture of the red card; the green one has none and keeps its colour.
  EXPECT_THAT(Probe(*instance), Are(0x000040, 0, 0x004000));
  // At a distance of 4 this forces the rest pose: the second card is back on the right, and here
  // the override covers it too.
  instance->skinnedDistance = 1;
  EXPECT_THAT(Probe(*instance), Are(0x000040, 0x000040, 0));
}

TEST(SkinnedPicture, AHerdGoesFromWalkingToGrazingOutOfStep) {
  const ModelStage stage(RenderFixture::Device::kReal, 960, 540);
  stage.AddTexture("Coat", bake::Picture(64, 64, [](bake::Point uv) {
                     return Mix(bake::Rgb(0x9A6838), bake::Rgb(0xE0D0B0),
                                bake::SmoothStep(0.3f, 0.45f, std::abs(uv.x - 0.5f)));
                   }));
  const ResRef<HYPMODEL2> deer = stage.Load(SampleDeer(), "Deer");
  stage.frame.UseCamera({0, 4.5f, -7.5f}, {0.2f, 0.7f, 0}, 0.6f);
  stage.frame.Clear(0x6C8C50);
  stage.UseDaylight();
  // The seed makes the random starting times, and with them the picture, the same in each run.
  SlRandSeed(1);

  // Each has grazed for a little longer than the one before.
  std::vector<float> headHeights, hoofReaches;
  for (int i = 0; i < 8; ++i) {
    const auto instance = AnimModelCreate(deer);
    instance->BlendCycleRandomTime(kDeerWalk, 1, 0);
    instance->Update(0);
    // Read while the walk has full weight, so the differences between the deer come from their
    // random phases alone.
    hoofReaches.push_back(instance->GetBonePos(instance->FindBone("ShinR")).z);
    instance->ClearCycle(kDeerWalk, 1);
    instance->BlendCycleRandomTime(kDeerGraze, 1, 1);
    // Both blends take 1 s, so the updates from 0 to 7 / 7 s go from pure walking to pure grazing.
    instance->Update(i / 7.0f);
    headHeights.push_back(instance->GetBonePos(instance->FindBone("Head")).y);
    EXPECT_EQ(DrawAt(*instance,
                     Mat4RotationY(1.9f - 0.1f * i) * Mat4Translation({i % 4 * 1.9f - 3, 0, i < 4 ? -1.0f : 2.5f})),
              kAnimDrawnSkinned);
  }
  SaveScreenshot("models-herd");
  // Read backwards the heights must rise, so each head is no higher than the one before.
  EXPECT_TRUE(std::is_sorted(headHeights.rbegin(), headHeights.rend()));
  EXPECT_GT(headHeights.front() - headHeights.back(), 0.5f);
  // The hooves would all be at the same place if the walks had started in step.
  EXPECT_GT(std::ranges::max(hoofReaches) - std::ranges::min(hoofReaches), 0.2f);
}

}  // namespace
