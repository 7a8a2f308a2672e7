/*
 * Times the drawing of models on the null device: 2,000 copies of a static crate, and 30 animated
 * instances of a skinned model, the latter also through Cal3D alone as a yardstick. Each benchmark
 * builds its models in memory, then hands one frame to TimeFrames, which repeats it and counts the
 * allocations.
 */
#include <benchmark/benchmark.h>

#include "engine/render/skinned/bind_pose.h"
#include "engine/render/skinned/cal_core_model_ex.h"
#include "tests/model_support/model_stage.h"
#include "tests/render_support/allocation_counter.h"

namespace {

constexpr int kStaticModels = 2000;
constexpr int kSkinnedModels = 30;
constexpr float kStep = 1 / 60.0f;

// The first frame runs before the counter exists, so what is allocated on first use is left out.
// The count is the sum over the timed frames, not that of one; it is read before the counters are
// stored, as storing them may allocate.
void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
  frame();
  const AllocationCounter allocations;
  for (auto _ : state) frame();
  const int64_t count = allocations.Count();
  state.counters["allocations"] = static_cast<double>(count);
}

// Target: 1.5 ms.
void StaticModels(benchmark::State& state) {
  const ModelStage stage(RenderFixture::Device::kNull);
  stage.UseDaylight();
  stage.AddTexture("Wood", 0x806040);
  bake::StaticModel crate;
  crate.Add(bake::Box({2, 2, 2}), {"Wood"});
  const ResRef<MDL3EX> model = stage.Load(crate);
  int draws = 0;
  stage.frame.Null().onDraw = [&draws](const gpu::State&, const gpu::Geometry&) { ++draws; };
  TimeFrames(state, [&] {
    // Starts again with each frame, so that the counter below shows the draws of the last one,
    // 2,000 if none is missing.
    draws = 0;
    for (int i = 0; i < kStaticModels; ++i) DrawAt(*model, Mat4Translation({i % 40 - 20.0f, 0, 20 + i / 50.0f}));
  });
  // Each model is one node, so one draw: none may have been culled.
  state.counters["draws"] = draws;
}
BENCHMARK(StaticModels)->Unit(benchmark::kMillisecond);

// 5,000 vertices on 20 bones, with two clips.
bake::SkinnedModel Snake() {
  constexpr int kBones = 20;
  // The bones form a chain: bone 3 has "2" for its parent, while bone 0 asks for name(-1) and gets
  // an empty name.
  const auto name = [](int bone) { return bone < 0 ? "" : std::to_string(bone); };
  bake::SkinnedModel snake;
  for (int i = 0; i < kBones; ++i) snake.Bone(name(i), name(i - 1), {0, 0, 0.1f * i});
  // Rolls a flat sheet into a tube of radius 0.1 and length 2: u runs round it, v along it. 49 by
  // 99 cells have 50 * 100 = 5,000 corners.
  snake.Skin(bake::Sheet(49, 99,
                         [](float u, float v) {
                           return VECTOR3{std::cos(kTwoPi * u) / 10, std::sin(kTwoPi * u) / 10, 2 * v};
                         }),
             {});
  for (const int clip : {0, 1})
    snake.Clip(clip, 1 + clip, [=](bake::Pose& pose, float phase) {
      for (int i = 0; i < kBones; ++i) pose.Yaw(name(i), 0.2f * bake::Swing(phase, 0.1f * i));
    });
  return snake;
}

// Target: 1.2 times SkinnedModelsByCal3dAlone.
void SkinnedModels(benchmark::State& state) {
  const ModelStage stage(RenderFixture::Device::kNull);
  const ResRef<HYPMODEL2> model = stage.Load(Snake());
  std::array<std::unique_ptr<ANIMMODEL>, kSkinnedModels> instances;
  for (auto& instance : instances) {
    instance = AnimModelCreate(model);
    // Both clips play at half weight with no fade-in, so each update has two to blend from the
    // first frame on.
    for (const int clip : {0, 1}) instance->BlendCycle(clip, 0.5f, 0);
  }
  TimeFrames(state, [&] {
    for (const auto& instance : instances) {
      instance->Update(kStep);
      if (DrawAt(*instance) != kAnimDrawnSkinned) state.SkipWithError("not skinned");
    }
  });
}
BENCHMARK(SkinnedModels)->Unit(benchmark::kMillisecond);

// Keeps the same model, instances, clips and step as SkinnedModels, so that the two times can be
// compared; a change to one belongs in the other.
void SkinnedModelsByCal3dAlone(benchmark::State& state) {
  const ModelStage stage(RenderFixture::Device::kNull);
  const ResRef<HYPMODEL2> model = stage.Load(Snake());
  std::array<std::unique_ptr<CalModel>, kSkinnedModels> instances;
  for (auto& instance : instances) {
    instance = CalMakeInstance(*model->coreModel);
    instance->getRenderer()->setNormalization(false);
    for (const int clip : {0, 1}) instance->getMixer()->blendCycle(clip, 0.5f, 0);
  }
  std::vector<MeshVertex> vertices(model->bindPose.vertexCount);
  TimeFrames(state, [&] {
    for (const auto& instance : instances) {
      instance->update(kStep);
      CalRenderer& renderer = *instance->getRenderer();
      renderer.beginRendering();
      renderer.selectMeshSubmesh(0, 0);
      // Cal3D writes position, normal and texture coordinates as packed floats from this address
      // on, so MeshVertex must hold them in that order without gaps. The instances overwrite the
      // same buffer in turn.
      renderer.getVerticesNormalsAndTexCoords(&vertices[0].position.x);
      renderer.endRendering();
    }
  });
}
BENCHMARK(SkinnedModelsByCal3dAlone)->Unit(benchmark::kMillisecond);

}  // namespace
