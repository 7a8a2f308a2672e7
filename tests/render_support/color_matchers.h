#pragma once

#include <gmock/gmock.h>

#include "engine/host/text.h"
#include "tests/render_support/render_fixture.h"

// EXPECT_THAT(PixelRgb(8, 8), IsRgb(0xFF8000)). Alpha is ignored.
MATCHER_P2(IsRgbWithin, rgb, tolerance, Format("is %06X within %d", static_cast<uint32_t>(rgb), tolerance)) {
  *result_listener << Format("which is %06X", arg & 0xFFFFFF);
  return RgbDistance(arg, rgb) <= tolerance;
}

// Allows for the driver's rounding.
inline auto IsRgb(uint32_t rgb) { return IsRgbWithin(rgb, 2); }
