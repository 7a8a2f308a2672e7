#pragma once

#include <cstdint>
#include <memory>

// Milliseconds from an arbitrary start.
uint64_t SlTimeMs();

constexpr uint32_t kTimerNormalScale = 1024;

// Three clocks, stepped once a frame: the raw one; the game clock, which stands while paused; and the scaled clock,
// which is the game clock with its steps capped and multiplied by the time scale. Steps are in seconds unless named Ms.
struct SLTIMER {
  uint32_t scale = kTimerNormalScale;
  uint32_t skipCount = 0;  // pauses since the last step that ran
  int pauseDepth = 0;      // paused while above 0
  uint32_t lastMs = 0;

  uint32_t rawDtMs = 0;
  float rawDt = 0;
  uint32_t rawFrames = 0;

  uint32_t gameTimeMs = 0;
  uint32_t gameDtMs = 0;  // in a pause, still the last step that ran
  float gameDt = 0;
  uint32_t gameFrames = 0;

  uint32_t scaledTimeMs = 0;
  uint32_t scaledDtMs = 0;
  float scaledDt = 0;
  uint32_t maxStepMs = 1000;
};

// A timer whose first step measures from now.
std::unique_ptr<SLTIMER> SlTimerNew();
void SlTimerUpdate(SLTIMER& timer);

// Pauses nest. The first step after one is a zero step, so the time spent in it never counts.
void SlTimerPause(SLTIMER& timer);
void SlTimerResume(SLTIMER& timer);

void SlTimerSetScale(SLTIMER& timer, uint32_t scale);
void SlTimerSetMaxStep(SLTIMER& timer, uint32_t ms);
