#pragma once

// The value moved by a step towards the target, but never past it.
constexpr float FltApproach(float value, float target, float step) {
  if (target < value) return value - step > target ? value - step : target;
  if (target > value) return value + step < target ? value + step : target;
  return value;
}
