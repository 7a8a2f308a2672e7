#pragma once

#include <string>

struct SplitTime {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

// Rounded to the nearest hundredth.
SplitTime SlSplitTime(float seconds);

// "2:05", or ":05" under a minute; hours are left out. Unless exact it adds a second, so that a count-down shows the
// second it is in. The text is short enough to need no allocation.
std::string SlFormatMinSec(float seconds, bool exact);
