/*
 * Runs a text through the phases waiting, showing, fading and done. Update takes dt off one timer
 * and moves on a phase when it is used up. The subclasses store and measure a text with SetText,
 * then choose the first phase with Enter: a caption shows at once, a pulse text waits first. Their
 * Draw asks IsVisible and fades the colours by what is left on the timer.
 */
#include "engine/ui/hud/timed_text.h"

#include "engine/entity/entity.h"
#include "engine/platform/text/string_table.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/ui/common/flat_draw.h"
#include "engine/ui/common/font_style.h"

namespace {

constexpr int kFirstTextNumber = 80;  // in the string table
constexpr float kSideMargin = 6;
constexpr float kTopMargin = 2;  // and at the bottom

}  // namespace

void HUDTIMEDTEXT::AddTiming(PropertyList<HUDTIMEDTEXT> props) {
  AddPosition(props);
  props.Float("fadePeriod", &Self::fadePeriod, 1);
  props.Float("showPeriod", &Self::showPeriod, 4);
}

void HUDTIMEDTEXT::AddColors(PropertyList<HUDTIMEDTEXT> props, uint32_t defaultTextColor) {
  props.PackedColor("textColor", &Self::textColor, defaultTextColor);
  props.PackedColor("frameColor", &Self::frameColor, 0x2F000000);
}

int HUDTIMEDTEXT::Init() {
  Super::Init();
  SetDefaults();
  text.reserve(kMaxCaptionLength);  // a text shown while a stage plays takes no memory
  return 0;
}

int HUDTIMEDTEXT::Start() {
  Super::Start();
  phase = Phase::kDone;
  // Fills and measures a first text, but the phase stays done, so it is not seen. Passing
  // showPeriod to itself leaves it as it was.
  SetText(SlGetString(kFirstTextNumber), showPeriod);
  return 0;
}

int HUDTIMEDTEXT::Recalc() {
  if (!font) return 0;
  float width = 0, height = 0;
  // Uses the same kerning as DrawText; otherwise the box would not fit the text.
  Styled(*font, {.kernBias = Kerning()}).MeasureText(text, width, height);
  const float half = width / 2 + kSideMargin;
  // A text 100 wide and 20 high at 200, 300 gives a box from 144 to 256 across and from 298 to 322
  // down. Box and DrawText later lift it by its height.
  box = {pos.x - half, pos.y - kTopMargin, pos.x + half, pos.y + height + kTopMargin};
  return 0;
}

int HUDTIMEDTEXT::Update(float dt) {
  if (phase == Phase::kDone) return kVisitChildren;
  timer -= dt;
  // At most one phase ends in each Update, and time beyond its end is dropped. Even a delay of 0
  // thus lasts until the next Update.
  if (timer > 0) return kVisitChildren;
  if (phase == Phase::kWaiting)
    Enter(Phase::kShowing, showPeriod);
  else if (phase == Phase::kShowing)
    Enter(Phase::kFading, fadePeriod);
  else
    Enter(Phase::kDone, 0);
  return kVisitChildren;
}

void HUDTIMEDTEXT::SetText(std::u16string_view newText, float seconds) {
  text = newText.substr(0, kMaxCaptionLength);
  showPeriod = seconds;
  // The box belongs to the text, so it is measured again after each change.
  Recalc();
}

void HUDTIMEDTEXT::Enter(Phase next, float seconds) {
  phase = next;
  timer = seconds;
}

bool HUDTIMEDTEXT::IsVisible() const {
  return TestFlags(EF_DRAW) && (phase == Phase::kShowing || phase == Phase::kFading);
}

uint32_t HUDTIMEDTEXT::Faded(uint32_t color) const {
  // With a fadePeriod of 2 and 0.5 seconds left, a quarter of the alpha remains.
  return phase == Phase::kFading ? D3dColorScaleAlpha(color, FltSaturate(timer / fadePeriod)) : color;
}

// Moves the box up by its own height: 298 to 322 becomes 274 to 298, before anchoring.
RECTF HUDTIMEDTEXT::Box() const { return AnchoredRect({box.left, box.top - box.Height(), box.right, box.top}); }

void HUDTIMEDTEXT::DrawText(int hAlign, int vAlign) const {
  if (!font) return;
  const VECTOR3 at = AnchoredPos(pos);
  // The same lift as in Box: in that example the text begins at 276, one top margin inside the
  // box.
  Styled(*font, {.color = Faded(textColor), .hAlign = hAlign, .vAlign = vAlign, .kernBias = Kerning()})
      .DrawText(at.x, at.y - box.Height(), text);
}

void HUDCAPTION::RegisterProperties(PropertyList<HUDCAPTION>& props) {
  AddTiming(props);
  AddColors(props, 0xFFFFFFFF);
}

int HUDCAPTION::Init() {
  material = SHADER1::Find("Color");
  return Super::Init();
}

void HUDCAPTION::ShowCaption(std::u16string_view newText, float seconds) {
  SetText(newText, seconds);
  // Starts from the full alpha, even when the caption before it was still fading.
  Enter(Phase::kShowing, seconds);
}

int HUDCAPTION::Draw() {
  if (!IsVisible()) return kVisitChildren;
  D3dSetWorld(Mat4Identity());
  // The box comes first, so that the text lies over it.
  UiFillRect(material, Box(), Faded(frameColor), kDepth);
  DrawText(HAL_CENTER, VAL_TOP);
  return kVisitChildren;
}

void HUDPULSETEXT::RegisterProperties(PropertyList<HUDPULSETEXT>& props) {
  AddTiming(props);
  props.Float("preDelay", &Self::preDelay);
  // This also registers frameColor, which the Draw of this class does not use.
  AddColors(props, 0xFFFFFF00);
}

void HUDPULSETEXT::ShowText(std::u16string_view newText, float seconds) {
  SetText(newText, seconds);
  // The seconds wait in showPeriod, where Update finds them once the delay is over.
  Enter(Phase::kWaiting, preDelay);
}

int HUDPULSETEXT::Draw() {
  if (!IsVisible()) return kVisitChildren;
  D3dSetWorld(Mat4Identity());
  DrawText(textHAlign, textVAlign);
  return kVisitChildren;
}
