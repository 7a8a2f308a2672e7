/*
 * Finds the two keys around a time of day and mixes them linearly, treating the day as a circle.
 */
#include "engine/world/sky/day_keys.h"

#include <algorithm>

namespace {

DayKey Blend(const DayKey& from, const DayKey& to, float elapsed, float span) {
  // The span is zero when the first key is at 0 and the last at 1; the earlier key then counts
  // alone.
  const float share = span == 0 ? 0 : elapsed / span;
  return {from.time + elapsed, Vec3Lerp(from.ambient, to.ambient, share), Vec3Lerp(from.light, to.light, share),
          Vec3Lerp(from.fog, to.fog, share), from.sunScale + (to.sunScale - from.sunScale) * share};
}

}  // namespace

DayKey DayKeyAt(const DayKeys& keys, float time) {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const DayKey& key) { return key.time >= time; });
  if (next != keys.begin() && next != keys.end()) {
    const DayKey& previous = next[-1];
    return Blend(previous, *next, time - previous.time, next->time - previous.time);
  }
  const DayKey& evening = keys.back();
  const float daysPassed = next == keys.begin() ? 1 : 0;
  // Before the first key, the time belongs to the next day. With keys at 0.9 and 0.2, time 0.1 is
  // 0.2 into a span of 0.3, and the returned time is 1.1.
  return Blend(evening, keys.front(), time + daysPassed - evening.time, keys.front().time + 1 - evening.time);
}
