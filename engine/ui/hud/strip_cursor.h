#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/ui/common/flat_draw.h"

class I3DTEXTURE2;
class SHADER1;

inline constexpr int kCursorHidden = -1;

// What the mouse pointer and the reticle share: at a point of the screen they draw one image out of a strip of them,
// stacked downwards.
class ENTSTRIPCURSOR : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTSTRIPCURSOR, ENTTYPICAL);

 public:
  static constexpr int kMaxImages = 12;

  struct HotSpot {
    int x = 0;
    int y = 0;
  };

  ENTSTRIPCURSOR();
  ~ENTSTRIPCURSOR() override;

  int Init() override;
  int Start() override;

  // Set these before Start.
  std::string textureFile;
  PixelRect imageRect;                       // of image 0
  std::array<HotSpot, kMaxImages> hotSpots;  // the texel of each image that lies on the point

  float x = 0;  // pixels
  float y = 0;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  bool draw = true;
  uint32_t color = 0xFFFFFFFF;

 protected:
  static void RegisterProperties(PropertyList<ENTSTRIPCURSOR>& props);

  void MoveWithinLimits(float newX, float newY);
  // A bias above 0 moves the picture that many pixels up and left, and filters it.
  void DrawImage(float bias = 0) const;

  int currentImage = kCursorHidden;

 private:
  RECTF ScreenRect(float bias) const;

  float xRate = 0;  // these four are stored only
  float yRate = 0;
  float cursorWidth = 0;
  float cursorHeight = 0;

  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> texture;
};
