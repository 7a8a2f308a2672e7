#pragma once

// The least a frame of textured ground and two layers of vegetation can cost on this GL: three full-screen layers of
// three texture reads each, blended over one another, drawn through the same device and context as the frames it is
// set against. A benchmark takes turns between the two, so that a busy machine slows both alike, and reports their
// ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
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
  Floor() {
    for (int i = 0; i < std::ssize(textures); ++i) textures[i] = Speckled(i);
  }

  void Draw() const {
    using enum gpu::Arg;
    const float width = static_cast<float>(gView.width), height = static_cast<float>(gView.height);
    D3dSetWorld(Mat4Identity());
    D3dSetView(Mat4Identity());
    D3dSetProjection(D3dOrtho(width, height, 0, 1));
    D3dClear(kClearAll);
    D3dSetFogEnable(false);
    D3dSetLighting(false);
    D3dSetAlphaTest(false);
    D3dSetZEnable(false);
    D3dSetCullMode(gpu::Cull::kNone);
    D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
    D3dSetDestBlend(gpu::Blend::kInvSrcAlpha);
    const MAT4 repeat = Mat4Scaling({8, 8, 1});
    for (int layer = 0; layer < kLayers; ++layer) {
      const auto texture = [&](int i) { return textures[kTexturesPerLayer * layer + i].Get(); };
      D3dSetAlphaBlend(layer > 0);
      D3dStage(0).Texture(texture(0)).Uv0().Transform(repeat).Wrap().Linear().ColorAndAlpha(Select(kTexture));
      D3dStage(1)
          .Texture(texture(1))
          .Uv0()
          .Transform(repeat)
          .Wrap()
          .Linear()
          .ColorAndAlpha(Modulate(kTexture, kCurrent));
      D3dStage(2).Texture(texture(2)).Uv0().NoTransform().Wrap().Linear().Color(AddSigned(kTexture, kCurrent));
      D3dStage(3).Off();
      D3dDrawQuad(0, 0, width, height, 0.5f);
    }
    D3dSetZEnable(true);
    D3dSetLighting(true);
  }

 private:
  static constexpr int kLayers = 3, kTexturesPerLayer = 3, kTextureSide = 256;

  static ResRef<I3DTEXTURE2> Speckled(int seed) {
    ResRef<I3DTEXTURE2> texture =
        I3DTEXTURE2::Create(kTextureSide, kTextureSide, TEXFMT_A8R8G8B8, 1, "Floor" + std::to_string(seed));
    TEXTURELOCK lock;
    texture->Lock(0, lock);
    uint32_t dice = seed + 1;
    for (int i = 0; i < lock.pitch * kTextureSide; ++i) {
      dice = dice * 1664525 + 1013904223;
      lock.bits[i] = static_cast<uint8_t>(dice >> 24);
    }
    texture->Unlock(0);
    return texture;
  }

  std::array<ResRef<I3DTEXTURE2>, kLayers * kTexturesPerLayer> textures;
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
