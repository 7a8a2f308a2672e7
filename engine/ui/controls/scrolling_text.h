#pragma once

#include <span>
#include <vector>

#include "engine/ui/controls/control_base.h"

// A line may start with a list of words in angle brackets, as in "<bold, color:0xFFFED946>Design". Only the colour has
// an effect.
struct ScrollingLine {
  static ScrollingLine Parse(std::u16string_view source);

  std::u16string text;
  uint32_t color = 0xFFFFFFFF;  // the alpha is ignored
};

// Lines that move through a band of the screen and fade at its edges. Recalc starts them over, so they stand still
// inside a dynamic frame.
class CTL4SCROLLINGTEXT : public CTL4BASE {
  CTL4_CLASS(CTL4SCROLLINGTEXT, CTL4BASE, "Ctl4ScrollingText");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  // They are copied.
  void SetLines(std::span<const std::u16string_view> sources);
  void Restart();
  // Of a line at that y within the band.
  uint32_t AlphaAt(float y) const;

  float speed = 0;  // pixels a second, upwards
  float lineSpacing = 0;
  int top = 0;  // the band
  int bottom = 0;
  int fadeRange = 0;
  int numLines = 0;      // the most that are drawn
  int startYOffset = 0;  // the y of the first line at the start
  bool loop = false;

 private:
  void PlaceLine(float y);
  void DrawLine(const ScrollingLine& line, float y);

  std::vector<ScrollingLine> lines;
  size_t first = 0;  // those before it have left for good
};
