/*
 * Keeps each colour slot in two forms, packed and as a vector, so that materials can read either.
 */
#include "engine/render/material/material_slots.h"

#include "engine/render/kernel/color.h"

MATERIALSLOTS gMaterialSlots;

void MatSlotSetColor(int slot, uint32_t color) {
  gMaterialSlots.colors[slot] = color;
  gMaterialSlots.vectors[slot] = UnpackArgb(color);
}

void MatSlotSetColorV(int slot, VECTOR4 rgba) {
  // The mask stops a channel out of range from spilling into its neighbours.
  const auto byte = [](float channel) { return ToBits(channel * 255) & 0xFF; };
  gMaterialSlots.colors[slot] = byte(rgba.w) << 24 | byte(rgba.x) << 16 | byte(rgba.y) << 8 | byte(rgba.z);
  gMaterialSlots.vectors[slot] = rgba;
}
