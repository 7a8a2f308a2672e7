/*
 * Times the adding and flushing of 3,000 rotated billboards, dealt out in turn to ten slots that
 * share one render state. The same run is made on the null device and on the real one.
 */
#include <benchmark/benchmark.h>

#include "bench/time_steps.h"
#include "engine/render/draw/billboards.h"
#include "engine/render/material/pass_states.h"
#include "tests/render_support/render_fixture.h"

namespace {

constexpr int kQuads = 3000;
constexpr int kEmitters = 10;

void SetUpSpray(void*) {
  D3dUseAlphaBlend();
  D3dUseDepth(false);
  D3dUseSolid(gpu::Cull::kNone);
  D3dStage(0).ColorAndAlpha(Select(gpu::Arg::kDiffuse));
}

void DrawFrame() {
  for (int i = 0; i < kQuads; ++i) {
    // Sixty to a row, from x = -30 to 29, and 50 rows from y = -25 to 24; i / 60 is an integer
    // division.
    const VECTOR3 centre = {i % 60 - 30.0f, i / 60 - 25.0f, 0};
    D3dBillboardsAddRotated(i % kEmitters, centre, 0.4f, i * 0.1f, 0x80FFFFFF);
  }
  D3dBillboardsFlush();
}

// A full batch, from the first quad added to the last one drawn.
void Billboards(benchmark::State& state, RenderFixture::Device device) {
  const RenderFixture fixture(1280, 720, device);
  fixture.UseCamera({0, 0, -40}, {});
  D3dBillboardsCreate(kQuads, 50);
  D3dBillboardsSetCulling(false);
  // Room for 3000 / 10 = 300 quads, just what DrawFrame puts in each slot. kQuads must stay a
  // multiple of kEmitters, or some slots would get more than their share.
  for (int i = 0; i < kEmitters; ++i) D3dBillboardsAddSlot(kQuads / kEmitters, SetUpSpray, nullptr);
  DrawFrame();

  TimeSteps(state, [] {
    DrawFrame();
    benchmark::DoNotOptimize(PixelRgb(0, 0));  // waits for the device
  });
  D3dBillboardsDestroy();
}

BENCHMARK_CAPTURE(Billboards, NullDevice, RenderFixture::Device::kNull)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Billboards, RealDevice, RenderFixture::Device::kReal)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
