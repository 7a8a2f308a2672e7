/*
 * Stores and reads the values that travel with a game event. Slots are reached through at(), so a
 * number of 18 or more throws std::out_of_range.
 */
#include "engine/entity/game_event.h"

GAMEEVENTARGS& GAMEEVENTARGS::SetInt(size_t slot, int value) {
  // Replaces the whole slot, so a value of another kind set there before reads as zero or null.
  slots.at(slot) = {.integer = value};
  return *this;
}

GAMEEVENTARGS& GAMEEVENTARGS::SetFloat(size_t slot, float value) {
  slots.at(slot) = {.number = value};
  return *this;
}

GAMEEVENTARGS& GAMEEVENTARGS::SetEntity(size_t slot, ENTBASE* entity) {
  // Keeps an id, not a pointer, so that a destroyed entity reads as null later.
  slots.at(slot) = {.entity = EntIdOf(entity)};
  return *this;
}

GAMEEVENTARGS& GAMEEVENTARGS::SetVector(size_t firstSlot, VECTOR3 value) {
  // The last usable first slot is 15, which fills 15 to 17.
  return SetFloat(firstSlot, value.x).SetFloat(firstSlot + 1, value.y).SetFloat(firstSlot + 2, value.z);
}

int GAMEEVENTARGS::Int(size_t slot) const { return slots.at(slot).integer; }

float GAMEEVENTARGS::Float(size_t slot) const { return slots.at(slot).number; }

ENTBASE* GAMEEVENTARGS::Entity(size_t slot) const { return EntFromId(slots.at(slot).entity); }

VECTOR3 GAMEEVENTARGS::Vector(size_t firstSlot) const {
  return {Float(firstSlot), Float(firstSlot + 1), Float(firstSlot + 2)};
}

const GAMEEVENTARGS& GameEventData::Args() const {
  // Static, so the returned reference stays valid after the call.
  static constexpr GAMEEVENTARGS kZeros;
  return args ? *args : kZeros;
}
