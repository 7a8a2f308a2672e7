/*
 * Applies the options chained after a declaration to the new descriptor, and does nothing where
 * the declaration was refused for a taken name.
 */
#include "engine/property/property_list.h"

PropertyOptions PropertyOptions::Range(float min, float max) const {
  if (var) var->SetRange(min, max);
  return *this;
}

PropertyOptions PropertyOptions::Range(float min, float max, float step) const { return Range(min, max).Step(step); }

PropertyOptions PropertyOptions::Step(float step) const {
  if (var) var->SetStep(step);
  return *this;
}

// Assigns the whole word, so in a chain Localized must come after Flags or its VF_LANGUAGE bit is
// lost.
PropertyOptions PropertyOptions::Flags(uint32_t flags) const {
  if (var) var->flags = flags;
  return *this;
}

PropertyOptions PropertyOptions::Localized() const {
  if (var) var->flags |= VF_LANGUAGE;
  return *this;
}
