#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/byte_stream.h"
#include "engine/platform/math/vector.h"

// One plant of a foliage entity, as coarse as its file keeps it. Angles are in radians.
struct FOLIAGEPLANT {
  static constexpr size_t kRecordSize = 16;

  float Yaw() const;
  float Pitch() const;
  float Height() const;
  float Size() const;
  VECTOR3 Position() const { return {x, Height(), z}; }

  // These truncate. A height or a size is at least one step, and at most what 16 bits hold.
  void SetYaw(float angle);
  void SetPitch(float angle);
  void SetHeight(float height);
  void SetSize(float size);

  uint8_t type = 0;  // a file may name one that does not exist
  uint8_t yaw = 0;   // 256ths of a turn
  uint8_t pitch = 0;
  uint8_t reserved = 0;
  float x = 0;
  float z = 0;
  uint16_t y = 0;      // 32nds
  uint16_t scale = 0;  // 256ths
};

// A plant file is nothing but records. Part of one at its end is ignored.
std::vector<FOLIAGEPLANT> DecodePlants(ByteSpan file);
Bytes EncodePlants(std::span<const FOLIAGEPLANT> plants);
