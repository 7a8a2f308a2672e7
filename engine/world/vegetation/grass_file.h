#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/byte_stream.h"

// A place where grass grows.
struct GrassSpot {
  static constexpr size_t kRecordSize = 20;
  static constexpr size_t kMostCompiled = 150000;

  uint8_t kind = 0;    // a file may name one that does not exist
  uint8_t random = 0;  // stored only
  float x = 0;
  float z = 0;
  float height = 0;  // stored only: every build draws new heights
};

// A grass position file is nothing but records. Part of one at its end is ignored.
std::vector<GrassSpot> DecodeGrassSpots(ByteSpan file);
Bytes EncodeGrassSpots(std::span<const GrassSpot> spots);
