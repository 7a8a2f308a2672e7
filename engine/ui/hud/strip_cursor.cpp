/*
 * Draws one image out of a vertical strip, so that its hot spot lies on the point x, y. Start
 * loads the strip, subclasses choose currentImage and move the point, and DrawImage works out the
 * place on the screen and in the texture.
 */
#include "engine/ui/hud/strip_cursor.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"

ENTSTRIPCURSOR::ENTSTRIPCURSOR() = default;
ENTSTRIPCURSOR::~ENTSTRIPCURSOR() = default;

void ENTSTRIPCURSOR::RegisterProperties(PropertyList<ENTSTRIPCURSOR>& props) {
  props.Caption("General:");
  AddName(props);
  props.Float("xRate", &Self::xRate, 1);
  props.Float("yRate", &Self::yRate, 1);
  props.Float("minX", &Self::minX);
  props.Float("maxX", &Self::maxX, 100);
  props.Float("minY", &Self::minY);
  props.Float("maxY", &Self::maxY, 100);
  props.Float("cursorWidth", &Self::cursorWidth, 32);
  props.Float("cursorHeight", &Self::cursorHeight, 32);
  props.Bool("draw", &Self::draw, true);
}

int ENTSTRIPCURSOR::Init() {
  Super::Init();
  SetDefaults();
  SetName("!");
  material = SHADER1::Find("Hud");
  return 0;
}

int ENTSTRIPCURSOR::Start() {
  texture = I3DTEXTURE2::Load(gDp.Make(textureFile));
  return 0;
}

void ENTSTRIPCURSOR::MoveWithinLimits(float newX, float newY) {
  // The limits hold the point and not the picture, which can reach past them.
  x = FltClamp(newX, minX, maxX);
  y = FltClamp(newY, minY, maxY);
}

RECTF ENTSTRIPCURSOR::ScreenRect(float bias) const {
  const HotSpot spot = IsIndexOf(currentImage, hotSpots) ? hotSpots[currentImage] : HotSpot{};
  const float width = imageRect.Width();
  const float height = imageRect.Height();
  const float left = x - spot.x - bias + 0.5f / width;
  const float top = y - spot.y - bias + 0.5f / height;
  // The bias is taken off the left and top and given back here, so the right and bottom edges
  // stay. For a width of 32, x at 100 and a spot of 4, the picture runs from about 96 to 127, and
  // with a bias of 1 from about 95 to 127.
  return {left, top, left + width - 1 + bias + 0.5f / width, top + height - 1 + bias + 0.5f / height};
}

void ENTSTRIPCURSOR::DrawImage(float bias) const {
  if (!draw || currentImage < 0 || !texture) return;
  // Image 3 of a strip with images 32 high starts 96 texels below image 0.
  const RECTF uv = imageRect.Uv(*texture, currentImage * imageRect.Height());
  D3dSetWorld(Mat4Identity());
  UiDrawPicture(material, texture, ScreenRect(bias), uv, color, bias > 0);
}
