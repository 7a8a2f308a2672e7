#include <gmock/gmock.h>

#include "engine/app/dialogs/window_place.h"

namespace {

// A frame of 1030 x 790 beside the owner where the monitor has room for all of it, else where it covers the least of
// it.
TEST(WindowPlace, GoesBesideItsOwnerWhereThereIsRoom) {
  constexpr host::Size kFrame = {1030, 790};
  const struct {
    const char* why;
    host::Rect area, owner;
    host::Point expected;
  } cases[] = {
      {"no room beside a game as big as the screen", {0, 0, 1280, 800}, {0, 0, 1280, 800}, {0, 0}},
      {"no room on the monitor's far side either", {0, 0, 1280, 800}, {0, 40, 1280, 760}, {0, 0}},
      {"right", {0, 0, 2560, 1440}, {0, 0, 1290, 760}, {1290, 0}},
      {"right, raised to fit", {0, 0, 2560, 1000}, {0, 400, 1290, 600}, {1290, 210}},
      {"left", {0, 0, 2560, 1440}, {1500, 100, 1060, 760}, {470, 100}},
      {"below", {0, 0, 1300, 1800}, {0, 0, 1290, 760}, {0, 760}},
      {"above", {0, 0, 1300, 1800}, {10, 1000, 1290, 760}, {10, 210}},
      {"on a second monitor", {1920, 0, 1920, 1080}, {1920, 0, 800, 600}, {2720, 0}},
      {"over the least of it", {0, 0, 2560, 1440}, {800, 300, 1290, 760}, {0, 650}},
  };
  for (const auto& [why, area, owner, expected] : cases) EXPECT_EQ(PlaceBeside(area, owner, kFrame), expected) << why;
}

}  // namespace
