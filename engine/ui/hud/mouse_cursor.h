#pragma once

#include "engine/ui/hud/strip_cursor.h"

inline constexpr int kCursorArrow = 0;

// The image that every cursor shows. One that the strip does not hold hides it.
extern int gCursorImage;
// No cursor is drawn while a stage loads.
extern bool gCursorSuppressed;

// Draws the mouse pointer.
class ENTMOUSECURSOR1 : public ENTSTRIPCURSOR {
  ENT_CLASS(ENTMOUSECURSOR1, ENTSTRIPCURSOR, "MouseCursor1");

 public:
  int Start() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  int Draw() override;

  // Holds until the next Draw, which goes back to gCursorImage.
  void SelectImage(int image);

  int imageCount = 0;  // set it before Start

 private:
  static void RegisterProperties(PropertyList<ENTMOUSECURSOR1>& props);
  static void OnUnloadClass();
};
