#pragma once

// The least a frame of textured ground and two layers of vegetation can cost on this GL: three full-screen layers, each
// the product of three reads of one mipmapped 256 x 256 texture at three scales, with GL's default filtering (the
// nearest texel of each of the two nearest levels, blended), drawn over a cleared colour buffer without depth or
// blending, through the same device and context as the frames it is set against. A benchmark takes turns between the
// two, so that a busy machine slows both alike, and reports their ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw/quads.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture.h"
#include "tests/render_support/render_fixture.h"

class Floor {
 public:
  Floor() : texture(Grey()) {}

  void Draw() const {
    using enum gpu::Arg;
    const float width = static_cast<float>(gView.width), height = static_cast<float>(gView.height);
    D3dSetWorld(Mat4Identity());
    D3dSetView(Mat4Identity());
    D3dSetProjection(D3dOrtho(width, height, 0, 1));
    D3dClear(kClearTarget);
    D3dSetFogEnable(false);
    D3dSetLighting(false);
    D3dSetAlphaTest(false);
    D3dSetAlphaBlend(false);
    D3dSetZEnable(false);
    D3dSetCullMode(gpu::Cull::kNone);
    std::array<gpu::Sampler, kReads> samplers;
    for (int stage = 0; stage < kReads; ++stage) {
      gpu::Sampler& sampler = D3dStageSettings(stage).sampler;
      samplers[stage] = std::exchange(
          sampler, {.minFilter = gpu::Filter::kPoint, .magFilter = gpu::Filter::kLinear, .mipmaps = true});
      D3dStage(stage)
          .Texture(texture.Get())
          .Uv0()
          .Transform(Mat4Scaling({kRepeats[stage], kRepeats[stage], 1}))
          .ColorAndAlpha(stage == 0 ? Select(kTexture) : Modulate(kTexture, kCurrent));
    }
    D3dStage(kReads).Off();
    for (int layer = 0; layer < kLayers; ++layer) D3dDrawQuad(0, 0, width, height, 0.5f);
    for (int stage = 0; stage < kReads; ++stage) D3dStageSettings(stage).sampler = samplers[stage];
    D3dSetZEnable(true);
    D3dSetLighting(true);
  }

 private:
  static constexpr int kLayers = 3, kReads = 3, kTextureSide = 256;
  // How often each read repeats the texture across the screen.
  static constexpr std::array<float, kReads> kRepeats = {6, 12, 1.8f};

  // Every level light grey and opaque.
  static ResRef<I3DTEXTURE2> Grey() {
    ResRef<I3DTEXTURE2> grey = I3DTEXTURE2::Create(kTextureSide, kTextureSide, TEXFMT_A8R8G8B8, 0, "Floor");
    for (int level = 0, side = kTextureSide; side >= 1; ++level, side /= 2) {
      TEXTURELOCK lock;
      if (grey->Lock(level, lock) != 0) break;
      for (int row = 0; row < side; ++row)
        std::fill_n(reinterpret_cast<uint32_t*>(lock.bits + row * lock.pitch), side, 0xFFC0C0C0u);
      grey->Unlock(level);
    }
    return grey;
  }

  ResRef<I3DTEXTURE2> texture;
};

// Wall and processor time of one drawn frame, in milliseconds. The processor time is the whole process's, so that the
// driver's threads count too; the calling thread's own is kept apart, since on a software GL it shades the vertices and
// bins the triangles of every draw while the driver's threads wait for them.
struct FrameCost {
  double wall = 0, cpu = 0, caller = 0;
};

template <class Draw>
FrameCost MeasureFrame(const Draw& draw) {
  const auto cpuNow = [](clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
  };
  const double cpuStart = cpuNow(CLOCK_PROCESS_CPUTIME_ID), callerStart = cpuNow(CLOCK_THREAD_CPUTIME_ID);
  const auto start = std::chrono::steady_clock::now();
  draw();
  benchmark::DoNotOptimize(PixelRgb(0, 0));  // waits for the frame
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  return {wall.count(), cpuNow(CLOCK_PROCESS_CPUTIME_ID) - cpuStart, cpuNow(CLOCK_THREAD_CPUTIME_ID) - callerStart};
}

// Frames of one side and of the floor, a pair an iteration. Reports each side's mean time and the median of the pairs'
// ratios, which a moment of load on the machine moves less than the ratio of the sums: "ratio" of wall time,
// "cpu_ratio" of processor time. "<side>_main_ms" is the side's mean processor time of the calling thread alone.
class AgainstFloor {
 public:
  template <class Draw>
  void Pair(const Draw& draw, const Floor& floor) {
    const FrameCost side = MeasureFrame(draw), base = MeasureFrame([&] { floor.Draw(); });
    sideWall += side.wall;
    sideCaller += side.caller;
    floorWall += base.wall;
    wallRatios.push_back(side.wall / base.wall);
    cpuRatios.push_back(side.cpu / base.cpu);
  }

  void Report(benchmark::State& state, const std::string& sideName) {
    state.counters[sideName + "_ms"] = {sideWall, benchmark::Counter::kAvgIterations};
    state.counters[sideName + "_main_ms"] = {sideCaller, benchmark::Counter::kAvgIterations};
    state.counters["floor_ms"] = {floorWall, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = Median(wallRatios);
    state.counters["cpu_ratio"] = Median(cpuRatios);
  }

 private:
  static double Median(std::vector<double>& values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  }

  double sideWall = 0, sideCaller = 0, floorWall = 0;
  std::vector<double> wallRatios, cpuRatios;
};
