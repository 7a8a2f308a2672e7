#pragma once

// A rectangle on the screen, in a layout or on a texture.
struct RECTF {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr bool operator==(const RECTF&) const = default;
  constexpr float Width() const { return right - left; }
  constexpr float Height() const { return bottom - top; }
};
