#pragma once

#include <array>
#include <string_view>

// How far the player has moved a bow's sight and each of its pins, in metres. It changes the picture, never the shot.
struct SightPins {
  static constexpr int kCount = 7;
  static constexpr int kWholeSight = -1;

  // A pin from 0 to 6; any other number moves the whole sight.
  void Move(int pin, float right, float up);

  // A section of a settings file. What is missing reads as 0; saving keeps the other sections, and a failure leaves an
  // error number of host::WriteFile's kind in `error` when one is given.
  void Load(std::string_view path, std::string_view section);
  [[nodiscard]] bool Save(std::string_view path, std::string_view section, int* error = nullptr) const;

  float sightX = 0;
  float sightY = 0;
  std::array<float, kCount> pinX{};
  std::array<float, kCount> pinY{};
};
