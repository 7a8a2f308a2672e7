/*
 * Reads the time from the system's clocks, or from a count moved by hand while a ManualClock
 * lives. The switch and the count are shared by the whole program, so callers of Milliseconds and
 * LocalTime follow them without holding the clock.
 */
#include "engine/host/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace host {
namespace {

constexpr int64_t kManualCalendarStart = 1'600'000'000;

std::atomic<bool> isManual = false;
std::atomic<uint64_t> manualMilliseconds = 0;

int64_t CalendarSeconds() {
  // The manual calendar moves with the count: 5000 ms is the start plus 5 seconds.
  return isManual ? kManualCalendarStart + static_cast<int64_t>(manualMilliseconds / 1000) : std::time(nullptr);
}

}  // namespace

uint64_t Milliseconds() {
  if (isManual) return manualMilliseconds;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

DateTime LocalTime() {
  const std::time_t now = CalendarSeconds();
  std::tm local = {};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Sleep(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

ManualClock::ManualClock(uint64_t startMilliseconds) {
  // The count is set before the switch, so that another thread never sees manual time with an old
  // count.
  manualMilliseconds = startMilliseconds;
  isManual = true;
}

ManualClock::~ManualClock() { isManual = false; }

void ManualClock::Advance(uint64_t milliseconds) { manualMilliseconds += milliseconds; }

}  // namespace host
