/*
 * Moves a bow's sight or one of its pins, and keeps the offsets in one section of a settings file.
 * Load and Save both walk the key list of ForEachKey, so each value is read under the key it was
 * saved with.
 */
#include "game/player/weapons/sight_pins.h"

#include "engine/host/profile_file.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/text/value_text.h"

namespace {

// Calls visit(key, value) in the order of the file.
template <class Pins, class Visit>
void ForEachKey(Pins& pins, const Visit& visit) {
  // These names are the file format: after a renaming, Load would no longer find older values and
  // would give 0.
  visit("SightX", pins.sightX);
  visit("SightY", pins.sightY);
  for (int pin = 0; pin < SightPins::kCount; ++pin) {
    visit(Format("Pin%iX", pin), pins.pinX[pin]);
    visit(Format("Pin%iY", pin), pins.pinY[pin]);
  }
}

}  // namespace

void SightPins::Move(int pin, float right, float up) {
  // For kWholeSight, which is -1, or for 7, this is false and both sums go to the sight.
  const bool onePin = IsIndexOf(pin, pinX);
  (onePin ? pinX[pin] : sightX) += right;
  (onePin ? pinY[pin] : sightY) += up;
}

void SightPins::Load(std::string_view path, std::string_view section) {
  const host::ProfileFile file(path);
  ForEachKey(*this,
             [&](std::string_view key, float& value) { value = ParseFloat(file.Get(section, key).value_or("")); });
}

bool SightPins::Save(std::string_view path, std::string_view section, int* error) const {
  SlMakeDirsForFile(path);
  host::ProfileFile file(path);
  ForEachKey(*this, [&](std::string_view key, float value) { file.Set(section, key, SlFormatFloat(value)); });
  return file.Save(error);
}
