#include "engine/ui/hud/mouse_cursor.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"

int gCursorImage = kCursorArrow;
bool gCursorSuppressed = false;

void ENTMOUSECURSOR1::RegisterProperties(PropertyList<ENTMOUSECURSOR1>& props) {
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

void ENTMOUSECURSOR1::OnUnloadClass() {
  gCursorImage = kCursorArrow;
  gCursorSuppressed = false;
}

int ENTMOUSECURSOR1::Init() {
  Super::Init();
  SetDefaults();
  SetName("!");
  material = SHADER1::Find("Hud");
  return 0;
}

int ENTMOUSECURSOR1::Start() {
  texture = I3DTEXTURE2::Load(gDp.Make(textureFile));
  SelectImage(gCursorImage);
  return 0;
}

int ENTMOUSECURSOR1::HandleInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_MOUSEPOS) {
    x = FltClamp(event.FloatValue(), minX, maxX);
    y = FltClamp(event.FloatExtra(), minY, maxY);
  }
  return kInputPassOn;
}

void ENTMOUSECURSOR1::SelectImage(int image) {
  currentImage = texture && image >= 0 && image < std::min(imageCount, kMaxImages) ? image : kCursorHidden;
  if (currentImage != kCursorHidden) uvRect = imageRect.Uv(*texture, image * imageRect.Height());
}

RECTF ENTMOUSECURSOR1::ScreenRect() const {
  const float width = imageRect.Width();
  const float height = imageRect.Height();
  const float left = x - hotSpots[currentImage].x + 0.5f / width;
  const float top = y - hotSpots[currentImage].y + 0.5f / height;
  return {left, top, left + width - 1 + 0.5f / width, top + height - 1 + 0.5f / height};
}

int ENTMOUSECURSOR1::Draw() {
  if (gCursorSuppressed || !TestClassFlags(ECF_DRAW) || !draw) return kVisitChildren;
  if (currentImage != gCursorImage) SelectImage(gCursorImage);
  if (currentImage == kCursorHidden) return kVisitChildren;

  D3dSetWorld(Mat4Identity());
  UiDrawPicture(material, texture, ScreenRect(), uvRect, color, false);
  return kVisitChildren;
}
