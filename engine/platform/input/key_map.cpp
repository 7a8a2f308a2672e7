/*
 * Looks up the key function bound to a key or mouse button event and posts it as a further event.
 * Bind fills the tables from script names, and Translate reads them, choosing the key layer from
 * the modifiers held when it runs. The function events go to the back of the same queue, behind
 * whatever is still pending.
 */
#include "engine/platform/input/key_map.h"

#include "engine/platform/convert.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/key_names.h"
#include "engine/platform/input/keyboard_mouse.h"

namespace {

SLKEYMAP::Layer HeldLayer() {
  if (SlShiftIsDown()) return SLKEYMAP::kShift;
  if (SlCtrlIsDown()) return SLKEYMAP::kCtrl;
  return SlAltIsDown() ? SLKEYMAP::kAlt : SLKEYMAP::kPlain;
}

}  // namespace

SLKEYMAP::SLKEYMAP() {
  // Unbound is GFN_NULL, which is 1000 and not zero; tables left at zero would post events of type
  // 0.
  for (auto& layer : keys) layer.fill(GFN_NULL);
  padButtons.fill(GFN_NULL);
  mouseButtons.fill(GFN_NULL);
}

void SLKEYMAP::Bind(std::string_view name, int layer, int code) {
  const auto key = SlFindKeyName(name);
  if (!key || !IsIndexOf(layer, keys)) return;
  const auto function = static_cast<uint16_t>(code);
  if (layer != kPlain || key->device == SLDEV_KEY) {
    keys[layer][key->code] = function;
  } else if (key->device == SLDEV_MOUSE) {
    mouseButtons[key->code] = function;
  } else {
    padButtons[key->code] = function;
  }
}

void SLKEYMAP::Translate(const SLINPUTEVENT& event) const {
  if (IsIndexOf(event.value, keys[kPlain])) {
    if (event.type == SLEV_KEYDOWN) SlPostActionPress(keys[HeldLayer()][event.value]);
    if (event.type == SLEV_KEYUP) SlPostActionRelease(keys[HeldLayer()][event.value]);
  }
  // A mouse event names its button by its type, not its value, so the types are compared.
  for (size_t button = 0; button < std::size(kMouseButtonEvents); ++button) {
    if (event.type == kMouseButtonEvents[button].down) SlPostActionPress(mouseButtons[button]);
    if (event.type == kMouseButtonEvents[button].up) SlPostActionRelease(mouseButtons[button]);
  }
}

void SlPostActionPress(int code) {
  if (code != GFN_NULL) SlInputPostEvent(code);
}

void SlPostActionRelease(int code) {
  if (code != GFN_NULL) SlInputPostEvent(code + 1);
}
