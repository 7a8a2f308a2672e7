#pragma once

struct SLTIMER;

// The clocks of the current frame, in seconds. The application publishes them after each step of its timer.

inline float GameRealFrameTime = 0;      // real step: not capped, not scaled, and running in a pause too
inline float GameFrameTime = 0;          // game step: not capped, not scaled; a pause keeps the last value
inline float GameTimeSeconds = 0;        // game clock: stands in a pause
inline float GameScaledTimeSeconds = 0;  // the sum of the steps that entities were given

// A default-constructed timer sets them all back to 0.
void PublishFrameClock(const SLTIMER& timer);
