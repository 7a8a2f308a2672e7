#pragma once

#include <cstdint>

namespace host {

// A count that never runs backwards, from an arbitrary start. Any thread may read it.
uint64_t Milliseconds();

struct DateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

DateTime LocalTime();

// Blocks the calling thread for real time, also under a ManualClock.
void Sleep(uint32_t milliseconds);

// While it lives, time stands still unless it is advanced, and the calendar starts from a fixed date.
// One at a time.
class ManualClock {
 public:
  explicit ManualClock(uint64_t startMilliseconds = 1000);
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void Advance(uint64_t milliseconds);
};

}  // namespace host
