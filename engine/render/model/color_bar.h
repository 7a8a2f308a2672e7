#pragma once

#include <cstdint>

#include "engine/platform/managed_res.h"

class SHADER1;

// A bar that fills from the left, and changes its colour as it does.
class COLORBAR3 {
 public:
  // Back to the defaults, and ready to draw.
  void Init();
  void Release() { material.Reset(); }
  // With the current transforms. Nothing before Init.
  void Draw() const;

  uint32_t FillColor() const {
    return value > highThreshold ? highColor : value > mediumThreshold ? mediumColor : lowColor;
  }

  float left = -1, top = 1, right = 1, bottom = -1;
  float mediumThreshold = 0.75f;
  float highThreshold = 0.9f;
  uint32_t backColor = 0xFF707070;
  uint32_t lowColor = 0xFF00FF00;
  uint32_t mediumColor = 0xFFFFFF00;
  uint32_t highColor = 0xFFFF0000;
  float value = 0.5f;  // 0 to 1

 private:
  ResRef<SHADER1> material;
};
