#pragma once

#include <cstdint>
#include <iterator>
#include <limits>

// Truncates towards zero, as a cast does, but is defined for every value: what is out of range saturates and NaN
// gives 0. Use it for every number that a file, a script or a simulation can make arbitrarily large.
constexpr int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  if (value <= Limits::min()) return Limits::min();
  if (value >= Limits::max()) return Limits::max();
  return static_cast<int>(value);
}

// Truncates to the low 32 bits, for masks and packed colours: -1 and 4294967295 both set every bit. NaN and values
// beyond 64 bits give 0.
constexpr uint32_t ToBits(double value) {
  constexpr double kLimit = 9e18;
  return value > -kLimit && value < kLimit ? static_cast<uint32_t>(static_cast<int64_t>(value)) : 0;
}

// Whether a number from outside indexes the container.
constexpr bool IsIndexOf(int index, const auto& container) {
  return index >= 0 && static_cast<size_t>(index) < std::size(container);
}
