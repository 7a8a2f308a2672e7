/*
 * Lets the pointer or held left and right keys set a value between 0 and 1. HandleInput records
 * the pointer, the drag and the key direction; SetValueFromPointer maps the pointer to a value at
 * once, while Update applies a held key over time. Both change the value only while the state is
 * CTLS_FOCUSED, which FollowPointer sets when the pointer enters the bar. Layout sets the hit area
 * that hovering and clicking rely on, and Draw refreshes it.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/transforms.h"
#include "engine/ui/common/flat_draw.h"

namespace {

// A held key takes two seconds from one end to the other.
constexpr float kKeyRate = 0.5f;      // a second
constexpr float kBarHeight = 0.8f;    // of the line height
constexpr float kCaptionRise = 0.1f;  // the same
constexpr float kFrameWidth = 2;
constexpr float kBarDepth = 1;
constexpr int kCaptionAgainstBar = 2;

}  // namespace

void CTL4SLIDER2::RegisterProperties(PropertyList<CTL4SLIDER2>& props) {
  AddPosition(props);
  props.Int("id", &Self::id, -1);
  props.String("fontName", &Self::fontName, kFileNameSize);
  AddName(props);
  props.Int("kernBias", &Self::kernBias);
  // "hAlign" and "vAlign" are read later, and win.
  props.Int("horizAlign", &Self::hAlign, HAL_CENTER);
  props.Int("vertAlign", &Self::vAlign, VAL_CENTER);
  props.Int("textAlign", &Self::textAlign, 1);
  AddCaption(props);
  props.Float("sliderWidth", &Self::sliderWidth, 300);
  props.Float("sliderHeight", &Self::sliderHeight, 25);
  props.Float("titleWidth", &Self::titleWidth, 50);
  props.Int("spacing", &Self::spacing);
  props.Int("padding", &Self::padding);
  props.PackedColor("colorText", &Self::colorText);
  AddStateColors(props);
  props.PackedColor("colorFull", &Self::colorFull, 0xFFF10000);
  props.PackedColor("colorEmpty", &Self::colorEmpty, 0xFF000040);
  props.PackedColor("colorFrameNormal", &Self::colorFrameNormal, 0xFF65008E);
  props.PackedColor("colorFrameHover", &Self::colorFrameHover, 0xFFFFFF00);
  props.PackedColor("colorFrameDisabled", &Self::colorFrameDisabled, 0xFF404040);
  props.String("texEmpty", &Self::texEmpty, kFileNameSize);
  props.String("texFill", &Self::texFill, kFileNameSize);
  props.Float("value", &Self::value, 0.5f);
  AddAlignment(props);
  AddParentAlpha(props);
  AddEntityFlags(props);
}

int CTL4SLIDER2::Recalc() {
  LoadNamedFont();
  if (font) {
    const CXBFont& styled = StyledFont();
    captionWidth = styled.TextWidth(caption) + styled.TextWidth(u" ");
    // A font height of 30 gives a bar of 24. Without a font the height from the layout stays. This
    // must precede LayOutBar, which uses the height for the hit area.
    sliderHeight = styled.fontHeight * kBarHeight;
  }
  // Centre, the default of "horizAlign", is turned into left, and the vertical alignment is top
  // whatever the layout says.
  if (hAlign == HAL_CENTER) hAlign = HAL_LEFT;
  vAlign = VAL_TOP;
  LayOutBar();
  return 0;
}

void CTL4SLIDER2::LayOutBar() {
  PlaceAt(pos);
  SetHitArea({1, 1, sliderWidth, sliderHeight});
}

// Replaces the range of SetDragRangeToBar; whichever of the two was called last counts.
void CTL4SLIDER2::SetDragRange(float left, float right) {
  dragsAlongBar = false;
  dragLeft = left;
  dragRight = right;
}

int CTL4SLIDER2::Update(float) {
  Super::Update(GameRealFrameTime);
  if (state == CTLS_FOCUSED && direction != 0) {
    // A frame of 0.1 seconds moves the value by 0.05. The notice below is posted at every Update
    // while the key is held, even when the clamp leaves the value at 0 or 1.
    value = std::clamp(value + static_cast<float>(direction) * kKeyRate * GameRealFrameTime, 0.0f, 1.0f);
    Notify(CTLN_CLICKED);
  }
  return kVisitChildren;
}

// With a range of 100 to 400, a pointer at 175 gives 0.25. A pointer outside the range is ignored,
// not clamped, so a fast drag past the end keeps the last value from inside. Requiring left <
// right rejects an unset range of 0 to 0 and keeps the division from being by zero.
void CTL4SLIDER2::SetValueFromPointer(float left, float right) {
  const bool isInRange = left < right && left <= pointerX && pointerX <= right;
  if (state != CTLS_FOCUSED || !isInRange) return;
  value = (pointerX - left) / (right - left);
  Notify(CTLN_CLICKED);
}

void CTL4SLIDER2::FollowPointer(float x, float y) {
  // Stored before anything else, as a press is later handled with this x and not one of its own.
  pointerX = x;
  const bool hover = HitTest(x, y);
  if (hover && state == CTLS_NORMAL) {
    state = CTLS_FOCUSED;
    // A button already held down when the pointer enters does not start a drag; it has to be
    // pressed over the bar.
    dragging = false;
  }
  if (!hover && !Ctl4KeepFocusOnLeave) state = CTLS_NORMAL;
  if (!dragging) return;
  dragsAlongBar ? SetValueFromPointer(hitRect.left, hitRect.right) : SetValueFromPointer(dragLeft, dragRight);
}

int CTL4SLIDER2::HandleInput(const SLINPUTEVENT& event) {
  if (!enabled) return kInputPassOn;
  switch (event.type) {
    case SLEV_MOUSEPOS:
      FollowPointer(event.FloatValue(), event.FloatExtra());
      break;
    case SLEV_MOUSE0DOWN:
    case SL_MENUSELECT:
      dragging = true;
      // A press uses the bar itself, not the drag range. It does nothing unless the bar has focus.
      SetValueFromPointer(hitRect.left, hitRect.right);
      break;
    case SLEV_MOUSE0UP:
    case SLEV_PADA_RELEASE:
      dragging = false;
      break;
    case SLEV_PADLEFT_PRESS:
    case SLEV_PADRIGHT_PRESS:
      if (!HasFocus()) return kInputPassOn;
      direction = event.type == SLEV_PADLEFT_PRESS ? -1 : 1;
      return kInputConsumed;
    case SLEV_PADLEFT_RELEASE:
    case SLEV_PADRIGHT_RELEASE:
      // No focus is needed here, so a key released after the focus has moved on still stops the
      // movement.
      direction = 0;
      break;
  }
  return Super::HandleInput(event);
}

uint32_t CTL4SLIDER2::FrameColor() const {
  if (state == CTLS_NORMAL) return colorFrameNormal;
  if (state == CTLS_FOCUSED) return Pulsing(colorFrameHover);
  return state == CTLS_DISABLED ? colorFrameDisabled : 0;
}

void CTL4SLIDER2::DrawCaption() const {
  const float needed = captionWidth + static_cast<float>(padding);
  // `reach` is how far left of the bar the caption starts. With a captionWidth of 60, a padding of
  // 5 and a titleWidth of 100 it is 65 against the bar and 100 otherwise. A caption wider than its
  // column pushes the start further left, so it does not run into the bar.
  const float reach = textAlign == kCaptionAgainstBar ? needed : std::max(titleWidth, needed);
  CXBFont& styled = StyledFont();
  styled.color = colorText;
  styled.DrawText(-reach, -kCaptionRise * styled.fontHeight, caption);
}

void CTL4SLIDER2::DrawBar() const {
  const float right = sliderWidth - kFrameWidth;
  const float bottom = sliderHeight - kFrameWidth;
  // Keeps the fill inside the frame: for a width of 300, values of 0, 0.5 and 1 end it at 2, 150
  // and 298.
  const float fillEnd = std::min(std::max(sliderWidth * value, kFrameWidth), right);
  // Fills the whole bar in the frame colour; the two parts drawn after it leave a border of
  // kFrameWidth uncovered.
  UiFillRect(ColorMaterial(), {0, 0, sliderWidth, sliderHeight}, FrameColor(), kBarDepth);
  UiFillRect(ColorMaterial(), {kFrameWidth, kFrameWidth, fillEnd, bottom}, colorFull, kBarDepth);
  UiFillRect(ColorMaterial(), {fillEnd, kFrameWidth, right, bottom}, colorEmpty, kBarDepth);
}

int CTL4SLIDER2::Draw() {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  // Placing it at every Draw lets a changed `pos` or sliderWidth take effect without Recalc, for
  // the picture as well as the hit area.
  LayOutBar();
  D3dSetWorld(GetWorldMatrix());
  if (font) DrawCaption();
  DrawBar();
  return kVisitChildren;
}
