/*
 * Links all emitters into one list and gives each a voice only while it can be heard. Update
 * switches between DS2_EDISTANT and DS2_EPLAYING as the listener moves. The setters store their
 * values as well as passing them to the voice, because Start needs them again for each new one.
 */
#include "engine/platform/sound/emitter.h"

#include <array>

#include "engine/platform/convert.h"
#include "engine/platform/sound/sound.h"

namespace {

DS2EMITTER* gNewestEmitter = nullptr;

}  // namespace

const char* Ds2EmitterStateName(int state) {
  // The order must match EmitterState.
  constexpr std::array kNames = {"DS2_EFREE", "DS2_EPLAYING", "DS2_EDISTANT", "DS2_EDISABLED"};
  return IsIndexOf(state, kNames) ? kNames[state] : "ERROR! BAD STATE";
}

DS2EMITTER::DS2EMITTER() : next(std::exchange(gNewestEmitter, this)) {}

DS2EMITTER::~DS2EMITTER() {
  voice.Stop();
  // Following the address of each link lets the head and later emitters be removed alike.
  DS2EMITTER** link = &gNewestEmitter;
  while (*link != this) link = &(*link)->next;
  *link = next;
}

DS2EMITTER* DS2EMITTER::First() { return gNewestEmitter; }

void DS2EMITTER::Enable() {
  // Playing is left to the next Update, which knows where the listener is.
  if (state == DS2_EDISABLED) state = DS2_EDISTANT;
}

void DS2EMITTER::Disable() {
  voice.Stop();
  state = DS2_EDISABLED;
}

void DS2EMITTER::SetSample(DS2SAMPLE* newSample) {
  if (sample == newSample) return;
  // OpenAL swaps no buffer under a source that plays.
  voice.Stop();
  sample = ResRef(newSample);
  // The state still says playing although the voice was stopped, so the new sample takes over at
  // once.
  if (state == DS2_EPLAYING) Start();
}

void DS2EMITTER::SetVolume(float newVolume) {
  volume = newVolume;
  voice.SetVolume(volume);
}

void DS2EMITTER::SetPosition(VECTOR3 newPosition) {
  position = newPosition;
  voice.SetPosition(position);
}

void DS2EMITTER::SetDistances(float reference, float newRadius) {
  referenceDistance = reference;
  radius = newRadius;
  voice.SetDistances(referenceDistance, radius);
}

void DS2EMITTER::Start() {
  voice = Ds2Play3d(group, sample, loops, volume, position, referenceDistance, radius);
  // Without a voice the emitter counts as distant, so Update tries again while the listener is in
  // reach.
  state = voice ? DS2_EPLAYING : DS2_EDISTANT;
}

void DS2EMITTER::Update(VECTOR3 listener) {
  if (!sample) return;
  // Squares save a root. With a radius of 100, a listener exactly 100 away is out of reach, as
  // 10000 < 10000 fails.
  const bool inReach =
      Vec3DistSq(listener, position) < FltSquare(radius) && (!zoneTest || BoxContainsPoint(zone, listener));
  if (state == DS2_EDISTANT && inReach) {
    Start();
  } else if (state == DS2_EPLAYING && !inReach) {
    voice.Stop();
    state = DS2_EDISTANT;
  }
}
