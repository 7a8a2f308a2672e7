#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/ui/common/flat_draw.h"

class I3DTEXTURE2;
class SHADER1;

inline constexpr int kCursorHidden = -1;
inline constexpr int kCursorArrow = 0;

// The image that every cursor shows. One that the strip does not hold hides it.
extern int gCursorImage;
// No cursor is drawn while a stage loads.
extern bool gCursorSuppressed;

// Draws the mouse pointer: one image out of a strip of them, stacked downwards.
class ENTMOUSECURSOR1 : public ENTTYPICAL {
  ENT_CLASS(ENTMOUSECURSOR1, ENTTYPICAL, "MouseCursor1");

 public:
  static constexpr int kMaxImages = 12;

  struct HotSpot {
    int x = 0;
    int y = 0;
  };

  int Init() override;
  int Start() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  int Draw() override;

  // Holds until the next Draw, which goes back to gCursorImage.
  void SelectImage(int image);

  // Set these before Start.
  std::string textureFile;
  PixelRect imageRect;  // of image 0
  int imageCount = 0;
  std::array<HotSpot, kMaxImages> hotSpots;  // the texel of each image that lies on the pointer

  float x = 0;  // pixels
  float y = 0;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  bool draw = true;
  uint32_t color = 0xFFFFFFFF;

 private:
  static void RegisterProperties(PropertyList<ENTMOUSECURSOR1>& props);
  static void OnUnloadClass();
  RECTF ScreenRect() const;

  float xRate = 0;  // these four are stored only
  float yRate = 0;
  float cursorWidth = 0;
  float cursorHeight = 0;

  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> texture;
  int currentImage = kCursorHidden;
  RECTF uvRect;
};
