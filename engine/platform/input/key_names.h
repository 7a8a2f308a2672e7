#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum SLKEYDEVICE : uint16_t { SLDEV_KEY, SLDEV_MOUSE, SLDEV_PAD };

// A key or button under the name that scripts bind it by.
struct SLKEYNAME {
  std::string_view name;
  SLKEYDEVICE device = SLDEV_KEY;
  uint16_t code = 0;  // scan code or button number
};

// In any letter case.
std::optional<SLKEYNAME> SlFindKeyName(std::string_view name);
