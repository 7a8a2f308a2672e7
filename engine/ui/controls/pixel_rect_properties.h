/*
 * Registers the four edges of a pixel rectangle, each limited to 0 to 2048; right and bottom
 * default to 1024 when a layout leaves them out.
 */
#pragma once

#include "engine/property/property_list.h"

// The keys of a control's member `pxlUV`.
template <class Control>
void AddPixelRect(PropertyList<Control>& props) {
  constexpr int kDefaultEnd = 1024;
  constexpr float kLargest = 2048;
  props.Int("pxlUV.left", PROP_FIELD(pxlUV.left)).Range(0, kLargest, 1);
  props.Int("pxlUV.right", PROP_FIELD(pxlUV.right), kDefaultEnd).Range(0, kLargest, 1);
  props.Int("pxlUV.top", PROP_FIELD(pxlUV.top)).Range(0, kLargest, 1);
  props.Int("pxlUV.bottom", PROP_FIELD(pxlUV.bottom), kDefaultEnd).Range(0, kLargest, 1);
}
