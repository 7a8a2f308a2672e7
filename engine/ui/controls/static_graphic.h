#pragma once

#include "engine/ui/common/flat_draw.h"
#include "engine/ui/controls/panel_base.h"

// A picture or, without a texture, a rectangle of its colour. It fades away over `fadeOutPeriod`.
class CTL4STATICGRAPHIC : public CTL4PANELBASE {
  CTL4_CLASS(CTL4STATICGRAPHIC, CTL4PANELBASE, "Ctl4StaticGraphic");

 public:
  int Init() override;
  // Loads the texture.
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  // Takes effect at the next Start.
  void SetTextureName(std::string_view file) { textureName = file.substr(0, kMaxFileNameLength); }
  const ResRef<I3DTEXTURE2>& Texture() const { return texture; }
  // These two lay the control out.
  void SetPixelUV(int left, int top, int right, int bottom);
  void SetPosition(VECTOR3 position) { SetPosV(position); }

  std::string textureName;
  bool filter = false;
  bool useViewport = false;  // covers the viewport

  // What is shown of the texture: the first of these that is on, or else `uv`.
  bool pixelSizing = false;  // `pxlUV`, which also gives the size
  bool autoUV = true;        // a texel to a pixel, from the top left corner
  PixelRect pxlUV;
  RECTF uv;

 private:
  RECTF ShownUv() const;
  void FitViewport();

  ResRef<I3DTEXTURE2> texture;
  RECTF quadRect;
  RECTF uvRect;
};
