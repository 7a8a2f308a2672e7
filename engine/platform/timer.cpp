/*
 * Measures the time between calls of SlTimerUpdate and feeds it to the clocks of an SLTIMER. The
 * raw clock steps at every update, while pauseDepth and skipCount decide whether the other two
 * follow. Pausing and resuming only change those counters, so they take effect at the next update.
 */
#include "engine/platform/timer.h"

#include <algorithm>

#include "engine/host/clock.h"

namespace {

float ToSeconds(uint32_t ms) { return static_cast<float>(ms) / 1000.0f; }

void StepGameClock(SLTIMER& timer, uint32_t ms) {
  timer.gameTimeMs += ms;
  timer.gameDtMs = ms;
  timer.gameDt = ToSeconds(ms);
}

// Rounds to whole milliseconds, so that the scaled clock is exactly the sum of its steps.
void StepScaledClock(SLTIMER& timer, uint32_t ms) {
  // Half speed turns 17 ms into (512 * 17 + 512) / 1024 = 9. The sum must stay below 2^32, which
  // bounds scale and maxStepMs together.
  timer.scaledDtMs = (timer.scale * std::min(ms, timer.maxStepMs) + kTimerNormalScale / 2) / kTimerNormalScale;
  timer.scaledTimeMs += timer.scaledDtMs;
  timer.scaledDt = ToSeconds(timer.scaledDtMs);
}

}  // namespace

uint64_t SlTimeMs() { return host::Milliseconds(); }

std::unique_ptr<SLTIMER> SlTimerNew() {
  auto timer = std::make_unique<SLTIMER>();
  timer->lastMs = static_cast<uint32_t>(SlTimeMs());
  return timer;
}

void SlTimerUpdate(SLTIMER& timer) {
  const auto now = static_cast<uint32_t>(SlTimeMs());
  // Unsigned, so the step stays right when the 32-bit time wraps: from 0xFFFFFFF0 to 0x10 is 32.
  timer.rawDtMs = now - timer.lastMs;
  timer.rawDt = ToSeconds(timer.rawDtMs);
  timer.lastMs = now;
  ++timer.rawFrames;

  if (timer.pauseDepth > 0) {
    StepScaledClock(timer, 0);
  } else if (timer.skipCount != 0) {
    timer.skipCount = 0;
    StepGameClock(timer, 0);
    StepScaledClock(timer, 0);
  } else {
    ++timer.gameFrames;
    StepGameClock(timer, timer.rawDtMs);
    StepScaledClock(timer, timer.rawDtMs);
  }
}

void SlTimerPause(SLTIMER& timer) {
  ++timer.skipCount;
  ++timer.pauseDepth;
}

// Needs a matching pause: from a depth below 0, the next pause would not stop the clocks.
void SlTimerResume(SLTIMER& timer) { --timer.pauseDepth; }

void SlTimerSetScale(SLTIMER& timer, uint32_t scale) { timer.scale = scale; }

void SlTimerSetMaxStep(SLTIMER& timer, uint32_t ms) { timer.maxStepMs = ms; }
