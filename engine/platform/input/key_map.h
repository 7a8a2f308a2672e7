#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/host/scan_codes.h"
#include "engine/platform/input/key_functions.h"

struct SLINPUTEVENT;

// Turns keys and mouse buttons into the key functions that scripts bound to them. At first nothing is bound.
class SLKEYMAP {
 public:
  // The modifier held at the moment of the press, and again of the release, chooses the layer; the first one wins.
  enum Layer { kPlain, kShift, kCtrl, kAlt, kLayerCount };

  SLKEYMAP();

  // GFN_NULL unbinds. An unknown name or layer changes nothing. Only the plain layer has mouse and pad buttons.
  void Bind(std::string_view name, int layer, int code);

  // Posts the key function of the event's key or button, if it has one.
  void Translate(const SLINPUTEVENT& event) const;

 private:
  std::array<std::array<uint16_t, kScanCodes>, kLayerCount> keys = {};
  std::array<uint16_t, 64> padButtons = {};  // no event reads these: pads have their own records
  std::array<uint16_t, 8> mouseButtons = {};
};

// Both ignore GFN_NULL.
void SlPostActionPress(int code);
void SlPostActionRelease(int code);
