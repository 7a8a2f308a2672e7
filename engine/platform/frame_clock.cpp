/*
 * Copies a timer's steps and clocks into the globals, turning milliseconds into seconds: 1500
 * becomes 1.5.
 */
#include "engine/platform/frame_clock.h"

#include "engine/platform/timer.h"

void PublishFrameClock(const SLTIMER& timer) {
  GameRealFrameTime = timer.rawDt;
  GameFrameTime = timer.gameDt;
  GameTimeSeconds = static_cast<float>(timer.gameTimeMs) / 1000.0f;
  GameScaledTimeSeconds = static_cast<float>(timer.scaledTimeMs) / 1000.0f;
}
