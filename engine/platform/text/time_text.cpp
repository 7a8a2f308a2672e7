/*
 * Splits seconds into clock fields by way of whole hundredths, so that rounding carries into every
 * field: 59.996 becomes 6000 hundredths and prints as "1:00" when exact.
 */
#include "engine/platform/text/time_text.h"

#include "engine/host/text.h"
#include "engine/platform/convert.h"

SplitTime SlSplitTime(float seconds) {
  constexpr int kSecond = 100, kMinute = 60 * kSecond, kHour = 60 * kMinute;
  const int time = ToInt(seconds * double{kSecond} + 0.5);
  return {time / kHour, time % kHour / kMinute, time % kMinute / kSecond, time % kSecond};
}

std::string SlFormatMinSec(float seconds, bool exact) {
  using Text = FixedText<15>;
  // When not exact, 124.3 becomes 125.3 and shows "2:05".
  const SplitTime time = SlSplitTime(exact ? seconds : seconds + 1);
  return std::string(time.minutes < 1 ? Text(":%02i", time.seconds) : Text("%i:%02i", time.minutes, time.seconds));
}
