/*
 * Draws buttons whose look comes from a vertical strip of pictures in one texture. Start loads the
 * textures and then lays the control out; Recalc takes the size from `pxlUV`, so a size set by a
 * layout file does not last. Draw turns the control's state into a row number, and DrawPicture
 * moves the rectangle of the first picture down by that many rows.
 */
#include "engine/ui/controls/graphic_button.h"

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/texture/texture.h"
#include "engine/ui/controls/pixel_rect_properties.h"

namespace {

constexpr uint32_t kUntinted = 0xFFFFFFFF;
constexpr int kDefaultRowHeight = 48;
// Rows 0 to 3 are the unchecked states and 4 to 7 the checked ones, in the same order.
constexpr int kFirstCheckedRow = 4;

}  // namespace

int CTL4STRIPBUTTON::Init() {
  Super::Init();
  // A placeholder until Recalc puts the width of `pxlUV` in its place.
  width = 0.1f;
  color = kUntinted;
  return 1;
}

int CTL4STRIPBUTTON::Recalc() {
  width = pxlUV.Width();
  height = pxlUV.Height();
  LayOut();
  return 1;
}

int CTL4STRIPBUTTON::Update(float) { return Super::Update(GameRealFrameTime); }

// Callers must check `strip` first, since it is dereferenced here. The offset is counted from the
// first picture: row 2 with a buttonPixelHeight of 48 moves the rectangle down by 96 pixels.
void CTL4STRIPBUTTON::DrawPicture(int row, uint32_t tint) const {
  const RECTF uv = pxlUV.Uv(*strip, static_cast<float>(row) * static_cast<float>(buttonPixelHeight));
  D3dSetWorld(GetWorldMatrix());
  UiDrawPicture(PictureMaterial(), strip, {0, 0, width - 1, height - 1}, uv, tint, filter);
}

void CTL4GRAPHICBUTTON::RegisterProperties(PropertyList<CTL4GRAPHICBUTTON>& props) {
  AddName(props);
  props.Int("id", &Self::id, -1);
  AddPosition(props);
  AddSize(props);
  AddRotation(props);
  props.String("strExtra1", &Self::strExtra1, kFileNameSize);
  props.Caption("Image");
  props.String("textureName", &Self::textureName, kFileNameSize);
  props.PackedColor("color", &Self::color);
  props.Bool("filter", &Self::filter);
  props.Int("buttonPixelHeight", &Self::buttonPixelHeight, kDefaultRowHeight);
  AddPixelRect(props);
  props.Caption("Text");
  props.Float("pressOffsetX", &Self::pressOffsetX, 2);
  props.Float("pressOffsetY", &Self::pressOffsetY, 2);
  props.PackedColor("colorNormal", &Self::colorNormal);
  props.PackedColor("colorHovered", &Self::colorHover);  // saved layouts spell the key this way
  props.PackedColor("colorPressed", &Self::colorPressed);
  props.PackedColor("colorDisabled", &Self::colorDisabled);
  AddAlignment(props);
  AddParentAlpha(props);
  AddEntityFlags(props);
  props.Bool("initState", &Self::initState, true);
}

int CTL4GRAPHICBUTTON::Start() {
  Super::Start();
  strip = LoadTexture(textureName);
  return Recalc();
}

// Code that shows the button while initState is false sees it hidden again at the next layout.
// Setting initState to true does not undo this: the button must also be shown and enabled.
int CTL4GRAPHICBUTTON::Recalc() {
  if (!initState) {
    SetVisible(false);
    Disable();
  }
  return Super::Recalc();
}

int CTL4GRAPHICBUTTON::Draw() {
  // The state is used as the row itself, so the pictures must stand in the order of the
  // ControlState values.
  if (TestFlags(EF_DRAW) && strip) DrawPicture(state, color);
  return kVisitChildren;
}

void CTL4GRAPHICCHECKBOX::RegisterProperties(PropertyList<CTL4GRAPHICCHECKBOX>& props) {
  AddName(props);
  AddCaption(props);
  AddPosition(props);
  props.String("textureName", &Self::textureName, kFileNameSize);
  props.String("textureCkBox", &Self::textureCkBox, kFileNameSize);
  props.Int("textAlign", &Self::textAlign, 2);
  AddRotation(props);
  props.String("strExtra1", &Self::strExtra1, kFileNameSize);
  props.Int("id", &Self::id, -1);
  props.Caption("Appearance:");
  props.String("fontName", &Self::fontName, kFileNameSize);
  props.PackedColor("color", &Self::color);
  AddStateColors(props);
  AddTextStyle(props);
  AddPixelRect(props);
  props.Int("buttonPixelHeight", &Self::buttonPixelHeight, kDefaultRowHeight);
  props.Bool("filter", &Self::filter);
  AddAlignment(props);
  AddParentAlpha(props);
  props.Float("captionDelX", &Self::captionDelX);
  props.Float("captionDelY", &Self::captionDelY);
  AddEntityFlags(props);
}

int CTL4GRAPHICCHECKBOX::Start() {
  Super::Start();
  // A font that is already set is kept.
  if (!font) SetFontName(fontName);
  held = LoadTexture(textureName);
  strip = LoadTexture(textureCkBox);
  return Recalc();
}

int CTL4GRAPHICCHECKBOX::Draw() {
  if (!ShouldDraw() || !strip) return kVisitChildren;
  // A checked box in state 1 shows row 5. The registered `color` does not tint the picture.
  DrawPicture(state + (checked ? kFirstCheckedRow : 0), kUntinted);
  // Has to follow DrawPicture, which sets the world matrix that makes these offsets relative to
  // the control.
  if (font) StyledFont().DrawText(captionDelX, captionDelY, caption);
  return kVisitChildren;
}
