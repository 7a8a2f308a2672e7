#pragma once

#include "engine/ui/hud/strip_cursor.h"

class ENTSCENEVIEW;

// The aiming reticle: one frame of a strip, which its owner chooses and moves.
class ENTRETICLECURSOR1 : public ENTSTRIPCURSOR {
  ENT_CLASS(ENTRETICLECURSOR1, ENTSTRIPCURSOR, "ReticleCursor1");

 public:
  // -1 to 1, to the right and upwards.
  struct NormalizedPos {
    float x = 0;
    float y = 0;
  };

  // Loads the texture, and shows no frame.
  int Start() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  int Draw() override;

  // Below 0 nothing is drawn.
  void SetFrame(int frame) { currentImage = frame; }
  int GetFrame() const { return currentImage; }
  void SetColor(uint32_t argb) { color = argb; }
  // Only the first twelve frames have one.
  void SetHotSpot(int frame, int spotX, int spotY);

  using Super::SetPos;
  // In pixels, within the limits.
  void SetPos(float pixelX, float pixelY) { MoveWithinLimits(pixelX, pixelY); }
  // Regardless of the limits.
  void SetNormalizedPos(float nx, float ny);
  NormalizedPos GetNormalizedPos() const;

  // From the mouse's position to the reticle's.
  void SetInputScale(float scaleX, float scaleY) { inputScaleX = scaleX, inputScaleY = scaleY; }
  void SetInputOffset(float offsetX, float offsetY) { inputOffsetX = offsetX, inputOffsetY = offsetY; }

  EntRef<ENTSCENEVIEW> view;  // normalised positions span its viewport; without it, the screen
  float edgeBias = 0;         // pixels; above 0 the picture is filtered

 private:
  static void RegisterProperties(PropertyList<ENTRETICLECURSOR1>& props);

  float inputScaleX = 1;
  float inputScaleY = 1;
  float inputOffsetX = 0;
  float inputOffsetY = 0;
};
