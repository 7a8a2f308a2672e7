#pragma once

#include "engine/ui/controls/control_base.h"

// A bar that sets a value from 0 to 1, with its caption to the left of `pos`. Every change posts CTLN_CLICKED.
class CTL4SLIDER2 : public CTL4BASE {
  CTL4_CLASS(CTL4SLIDER2, CTL4BASE, "Ctl4Slider2");

 public:
  int Start() override { return Recalc(); }
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int HandleInput(const SLINPUTEVENT& event) override;

  // The screen x that dragging maps to 0 and to 1. Without a range the bar can be clicked, but not dragged.
  void SetDragRange(float left, float right);
  // The range is the bar itself, wherever that moves.
  void SetDragRangeToBar() { dragsAlongBar = true; }

  float value = 0;
  float sliderWidth = 300;
  float sliderHeight = 0;  // follows the font
  float titleWidth = 0;    // of the caption's column
  int padding = 0;         // between caption and bar
  int textAlign = 0;       // 2 puts the caption against the bar

  uint32_t colorText = 0xFFF0F0F0;
  uint32_t colorEmpty = 0xFF404040;
  uint32_t colorFull = 0xFFFFFFFF;
  uint32_t colorFrameDisabled = 0xFF404040;
  uint32_t colorFrameNormal = 0xFF9F9F9F;
  uint32_t colorFrameHover = 0xFFE1CD44;

 private:
  void LayOutBar();
  void FollowPointer(float x, float y);
  void SetValueFromPointer(float left, float right);
  uint32_t FrameColor() const;
  void DrawCaption() const;
  void DrawBar() const;

  int direction = 0;  // of the key that is held: -1, 0 or 1
  bool dragging = false;
  bool dragsAlongBar = false;
  float dragLeft = 0;
  float dragRight = 0;
  float pointerX = 0;
  float captionWidth = 0;  // with the space after it

  int spacing = 0;  // these three are stored only
  std::string texEmpty;
  std::string texFill;
};
