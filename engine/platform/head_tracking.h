#pragma once

#include "engine/platform/math/vector.h"

// Head tracking. This platform has no tracker, so the head never leaves the origin.

constexpr bool SlHeadTrackInit() { return true; }
constexpr void SlHeadTrackReset() {}
constexpr VECTOR3 SlHeadTrackGet() { return {}; }
constexpr void SlHeadTrackShutdown() {}
