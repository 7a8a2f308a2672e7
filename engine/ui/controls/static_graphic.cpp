/*
 * Shows a texture, or a plain coloured rectangle when there is none. Recalc works out the quad and
 * the texture coordinates, and Draw only uses these stored results, so a new size, texture or UV
 * setting needs a Recalc to be seen. Update runs the fade-out of the panel base, whose share also
 * scales the alpha in Draw.
 */
#include "engine/ui/controls/static_graphic.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture.h"
#include "engine/ui/controls/pixel_rect_properties.h"

void CTL4STATICGRAPHIC::RegisterProperties(PropertyList<CTL4STATICGRAPHIC>& props) {
  AddName(props);
  AddGeometry(props);
  props.Bool("useViewport", &Self::useViewport);
  props.Caption("Appearance");
  props.String("textureName", &Self::textureName, kFileNameSize);
  props.PackedColor("color", &Self::color);
  props.Bool("filter", &Self::filter);
  props.Bool("autoUV", &Self::autoUV, true);
  props.Float("uv.left", PROP_FIELD(uv.left)).Range(0, 4, 0.01f);
  props.Float("uv.right", PROP_FIELD(uv.right)).Range(0, 4, 0.01f);
  props.Float("uv.top", PROP_FIELD(uv.top)).Range(0, 4, 0.01f);
  props.Float("uv.bottom", PROP_FIELD(uv.bottom)).Range(0, 4, 0.01f);
  props.Bool("pixelSizing", &Self::pixelSizing);
  AddPixelRect(props);
  AddAlignment(props);
  AddParentAlpha(props);
  props.Caption("Features");
  props.Float("fadeOutPeriod", &Self::fadeOutPeriod);
  AddEntityFlags(props);
}

int CTL4STATICGRAPHIC::Init() {
  Super::Init();
  uv = {0, 0, 1, 1};
  return Recalc();
}

int CTL4STATICGRAPHIC::Start() {
  texture = textureName.empty() ? nullptr : I3DTEXTURE2::Load(AssetPath(textureName), kTexReuse | kTexNoDefault);
  // Has to follow the loading, because ShownUv divides by the size of the texture.
  return Recalc();
}

void CTL4STATICGRAPHIC::SetPixelUV(int left, int top, int right, int bottom) {
  pxlUV = {left, top, right, bottom};
  Recalc();
}

// Needs a texture. pixelSizing wins over autoUV, and `uv` counts only when both are off.
RECTF CTL4STATICGRAPHIC::ShownUv() const {
  if (pixelSizing) return pxlUV.Uv(*texture);
  const float texelU = 1 / static_cast<float>(texture->Width());
  const float texelV = 1 / static_cast<float>(texture->Height());
  // autoUV maps one texel to one pixel: a control 128 wide on a texture 256 wide spans 0 to 0.5.
  // Beyond the size of the texture the coordinates exceed 1.
  const RECTF area = autoUV ? RECTF{0, 0, width * texelU, height * texelV} : uv;
  // Both edges move by the same half texel, so the area keeps its size.
  return {area.left + texelU / 2, area.top + texelV / 2, area.right + texelU / 2, area.bottom + texelV / 2};
}

int CTL4STATICGRAPHIC::Recalc() {
  if (useViewport) {
    // `pos` is not used here, and the size is the one FitViewport sets.
    PlaceAtOrigin();
  } else {
    if (pixelSizing) {
      width = pxlUV.Width();
      height = pxlUV.Height();
    }
    PlaceAt(pos);
  }
  // The size must be final by now, as the quad and, with autoUV, the texture coordinates come from
  // it.
  quadRect = {0, 0, width - 1, height - 1};
  if (texture) uvRect = ShownUv();
  RecalcChildren();
  return 0;
}

// The children are destroyed along with the control, so they must not be visited after the
// fade-out has ended.
int CTL4STATICGRAPHIC::Update(float) { return SurvivesFadeOut() ? kVisitChildren : kSkipChildren; }

void CTL4STATICGRAPHIC::FitViewport() {
  const auto viewWidth = static_cast<float>(gView.width);
  const auto viewHeight = static_cast<float>(gView.height);
  // Spares a Recalc at each Draw. The exact comparison works because the stored size came from the
  // same conversion.
  if (width == viewWidth && height == viewHeight) return;
  width = viewWidth;
  height = viewHeight;
  Recalc();
}

int CTL4STATICGRAPHIC::Draw() {
  // Done before the visibility test, so a hidden control and its children also follow a change of
  // the viewport.
  if (useViewport) FitViewport();
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  // The factors multiply: an inherited alpha of 0.5 halfway through the fade-out leaves a quarter
  // of the colour's own alpha.
  const uint32_t tint = D3dColorScaleAlpha(color, InheritedAlpha() * FadeOutShare());
  D3dSetWorld(GetWorldMatrix());
  if (texture)
    UiDrawPicture(PictureMaterial(), texture, quadRect, uvRect, tint, filter);
  else
    UiFillRect(ColorMaterial(), {0, 0, width, height}, tint);
  return kVisitChildren;
}
