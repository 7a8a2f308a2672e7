/*
 * Gives overlays their anchoring, hot key and developer marks. ViewRect works the size of the view
 * back out of the current projection, AnchoredPos adds the anchor's share of that size to a point,
 * and AnchoredRect moves a rectangle by the same offset. The stored `pos` is never changed by
 * this, so an overlay follows its anchor when the view changes size. All overlays share one
 * ControlFamily, and with it one focus.
 */
#include "engine/ui/hud/ctl3_base.h"

#include <cmath>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/pass_states.h"
#include "engine/ui/common/font_style.h"

ControlFamily gCtl3Family;

namespace {

constexpr uint32_t kDevColor = 0xFF00FF00;
constexpr float kDevDepth = 0.1f;
constexpr float kDevMarkRadius = 3;

// In a view 1280 wide, the centre gives 640, the tenth 128 and nine tenths 1152. The start, like
// any unknown number, gives 0.
float AnchorOffset(int anchor, float extent) {
  switch (anchor) {
    case kAnchorCentre:
      return extent / 2;
    case kAnchorTenth:
      return extent / 10;
    case kAnchorEnd:
      return extent;
    case kAnchorNineTenths:
      return extent * 9 / 10;
    default:
      return 0;
  }
}

// A projection holds 2 / extent, so whole pixels come back with a rounding error that truncation would make a pixel.
float ExtentOf(float scale) {
  constexpr float kStepsToAPixel = 64;
  // Rounds to the nearest 1/64, so 1279.9999 becomes 1280, while a real half pixel is kept.
  return std::round(2 / scale * kStepsToAPixel) / kStepsToAPixel;
}

void UseDevStates() {
  D3dSetFogEnable(false);
  D3dUseUnlit();
  D3dUseAlphaBlend();
  D3dUseDepth(true);
  // Every pixel passes the depth test, so the marks also show over things that lie nearer.
  D3dSetZFunc(gpu::Compare::kAlways);
  D3dUseSolid(gpu::Cull::kNone);
  D3dSetTextureFactor(kDevColor);
  D3dUseFactorOnly();
}

}  // namespace

void CTL3BASE::AddPosition(PropertyList<CTL3BASE> props) {
  props.Float("pos.x", PROP_FIELD(pos.x));
  props.Float("pos.y", PROP_FIELD(pos.y));
}

ControlFamily& CTL3BASE::Family() const { return gCtl3Family; }
std::string CTL3BASE::AssetPath(std::string_view file) const { return gEngine.dataPath + std::string(file); }

int CTL3BASE::HandleInput(const SLINPUTEVENT& event) {
  // Neither focus nor pointer is checked here, so the hot key works without them. Every other
  // event, and any event to a disabled control, goes on to the base class.
  if (event.type != SLEV_KEYDOWN || !enabled || event.value != hotKey) return Super::HandleInput(event);
  Press();
  return kInputConsumed;
}

int CTL3BASE::DrawDev() {
  // One positive extent is enough, so a rectangle flattened to a line still gets its outline.
  // Without a rectangle the name is written at the position instead of in its middle.
  const bool hasRect = hitRect.Width() > 0 || hitRect.Height() > 0;
  D3dSetWorld(Mat4Identity());
  UseDevStates();
  if (hasRect) D3dDrawRectOutline(hitRect.left, hitRect.top, hitRect.right, hitRect.bottom, kDevDepth);
  D3dDrawQuad(pos.x - kDevMarkRadius, pos.y - kDevMarkRadius, pos.x + kDevMarkRadius, pos.y + kDevMarkRadius,
              kDevDepth);

  if (!gDebugFont) return kVisitChildren;
  if (hasRect)
    Styled(*gDebugFont, {.color = kDevColor, .hAlign = HAL_CENTER, .vAlign = VAL_CENTER})
        .DrawTextA(hitRect.left + hitRect.Width() / 2, hitRect.top + hitRect.Height() / 2, GetName());
  else
    Styled(*gDebugFont, {.color = kDevColor}).DrawTextA(pos.x, pos.y, GetName());
  return kVisitChildren;
}

void CTL3BASE::SetCaptionAndName(std::u16string_view text) {
  // Only the name is cut to its limit; the caption keeps the whole text.
  SetName(Narrow(text.substr(0, kMaxNameLength)));
  SetCaption(text);
}

void CTL3BASE::SetCaptionAndNameA(std::string_view text) { SetCaptionAndName(Widen(text)); }

RECTF CTL3BASE::ViewRect() {
  const MAT4& projection = gTransforms.projection;
  // The vertical scale is negative when y runs down the view, so the sign is dropped: -0.0025
  // gives -800 and then 800.
  return {0, 0, ExtentOf(projection.m[0][0]), std::abs(ExtentOf(projection.m[1][1]))};
}

VECTOR3 CTL3BASE::AnchoredPos(VECTOR3 point) const {
  const RECTF view = ViewRect();
  return point + VECTOR3{AnchorOffset(hAnchor, view.Width()), AnchorOffset(vAnchor, view.Height()), 0};
}

RECTF CTL3BASE::AnchoredRect(const RECTF& rect) const {
  // Anchoring the zero point yields the bare offset, which moves all four edges alike and so keeps
  // the size.
  const VECTOR3 offset = AnchoredPos({});
  return {rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
}
