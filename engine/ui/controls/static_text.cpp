/*
 * Shows one line of text in a chosen font. Start sets the font and then runs Recalc, which takes
 * the control's size from the measured text and places it; Draw hands the text to the font in the
 * control's own space. SetTextRef only stores its view, so the size matches a new text after the
 * next Recalc.
 */
#include "engine/ui/controls/static_text.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/transforms.h"

void CTL4STATICTEXT::RegisterProperties(PropertyList<CTL4STATICTEXT>& props) {
  AddName(props);
  AddCaption(props);
  props.Int("id", &Self::id, -1);
  props.Caption("Position, Rotation");
  AddPosition(props);
  AddRotation(props);
  props.Caption("Appearance:");
  props.String("fontName", &Self::fontName, kFileNameSize);
  props.PackedColor("color", &Self::color);
  AddTextStyle(props);
  props.Int("leadingBias", &Self::leadingBias);
  AddAlignment(props);
  AddParentAlpha(props);
  props.Int("clipWidth", &Self::clipWidth);
  AddEntityFlags(props);
}

int CTL4STATICTEXT::Init() {
  Super::Init();
  SetDefaults();
  color = 0xFFF0F0F0;
  return 0;
}

int CTL4STATICTEXT::Start() {
  if (!fontName.empty()) SetFontName(fontName);
  return Recalc();
}

int CTL4STATICTEXT::Recalc() {
  // Without a font the size stays as it was, but the control is still placed.
  if (font) {
    width = StyledFont().TextWidth(Text());
    height = font->fontHeight;
  }
  PlaceAt(pos);
  return 0;
}

int CTL4STATICTEXT::Draw() {
  if (!font || !ShouldDraw()) return kVisitChildren;
  CXBFont& styled = StyledFont();
  styled.lineSpacing = static_cast<float>(leadingBias);
  D3dSetWorld(GetWorldMatrix());
  // The control's alpha counts only while it is fading.
  styled.DrawTextClipped(0, 0, D3dColorScaleAlpha(color, fading ? alpha : 1), Text(), static_cast<float>(clipWidth));
  return kVisitChildren;
}
