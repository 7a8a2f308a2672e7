/*
 * Lays out a fan of card frames by giving their springs targets, towards which the frames glide in
 * their own updates. CreateCards has to run first: until then the card count is 0 and Update, Draw
 * and HitCard find no card. Each Update brings `current` into range, puts that card at the origin
 * and spreads the others to both sides. A pointer move records the card under it in `hover`, and a
 * mouse press then acts on that record.
 */
#include "engine/ui/controls/card_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/color.h"

namespace {

constexpr uint32_t kCardColor = 0xFF707070;
constexpr float kPulseRate = 4;  // radians a second
constexpr float kPulseLow = 0.8f;
constexpr float kPulseDepth = 0.2f;

}  // namespace

void CTL4CARDSTACK1::RegisterProperties(PropertyList<CTL4CARDSTACK1>& props) {
  AddName(props);
  props.Int("id", &Self::id, -1);
  AddGeometry(props);
  props.Caption("Appearance");
  props.Caption("Stack Setup");
  props.Int("cardWidth", &Self::cardWidth, 100);
  props.Int("cardHeight", &Self::cardHeight, 100);
  props.Float("morphTime", &Self::morphTime, 0.25f);
  props.Int("num", &Self::num, 10);
  props.Int("upperNumVisible", PROP_FIELD(upper.numVisible), 1);
  props.Int("lowerNumVisible", PROP_FIELD(lower.numVisible), 1);
  props.Int("upperXOffset", PROP_FIELD(upper.xOffset), -20);
  props.Int("lowerXOffset", PROP_FIELD(lower.xOffset), -20);
  props.Int("upperXIncrement", PROP_FIELD(upper.xIncrement), -10);
  props.Int("lowerXIncrement", PROP_FIELD(lower.xIncrement), -10);
  props.Int("upperYOffset", PROP_FIELD(upper.yOffset), 20);
  props.Int("lowerYOffset", PROP_FIELD(lower.yOffset), 20);
  props.Int("upperYIncrement", PROP_FIELD(upper.yIncrement), 10);
  props.Int("lowerYIncrement", PROP_FIELD(lower.yIncrement), 10);
  props.Float("upperScaleInitial", PROP_FIELD(upper.scaleInitial), 0.8f);
  props.Float("lowerScaleInitial", PROP_FIELD(lower.scaleInitial), 0.8f);
  props.Float("upperScaleIncrement", PROP_FIELD(upper.scaleIncrement));
  props.Float("lowerScaleIncrement", PROP_FIELD(lower.scaleIncrement));
  props.Float("upperBrightness", PROP_FIELD(upper.brightness), 0.8f);
  props.Float("lowerBrightness", PROP_FIELD(lower.brightness), 0.8f);
  AddAlignment(props);
  AddParentAlpha(props);
  props.Caption("Features");
  props.Float("overlayWidth", &Self::overlayWidth, 100);
  props.Float("overlayHeight", &Self::overlayHeight, 100);
  props.Float("hitRectLocal.left", PROP_FIELD(hitRectLocal.left));
  props.Float("hitRectLocal.top", PROP_FIELD(hitRectLocal.top));
  props.Float("hitRectLocal.right", PROP_FIELD(hitRectLocal.right), 100);
  props.Float("hitRectLocal.bottom", PROP_FIELD(hitRectLocal.bottom), 100);
  AddEntityFlags(props);
}

void CTL4CARDSTACK1::CreateCards() {
  // A count out of range gives no cards and is not cut to the limit: 1000 makes 1000, but 1001
  // makes none.
  cards.assign(num > 0 && num <= kMaxCards ? num : 0, nullptr);
  for (EntRef<CTL4DYNAMICFRAME>& card : cards) {
    card = EntCreate<CTL4DYNAMICFRAME>(this);
    // The slot stays null, so code that uses a card has to test what GetCard gives.
    if (!card) continue;
    card->SetFlags(EF_PARENTRELATIVE);
    // The frame's Draw then skips its own rectangle but still visits its children, so the picture
    // put into it appears.
    card->SetVisible(false);
    card->color = kCardColor;
    card->width = static_cast<float>(cardWidth);
    card->height = static_cast<float>(cardHeight);
    card->Start();
  }
}

// Screens write `num` and `current` as they please, so neither is trusted.
int CTL4CARDSTACK1::CardCount() const { return std::clamp(num, 0, static_cast<int>(cards.size())); }

// With no cards the upper bound would be -1, below the lower one, which std::clamp does not allow.
// The 0 given then names no card.
int CTL4CARDSTACK1::ShownCurrent() const { return std::clamp(current, 0, std::max(CardCount() - 1, 0)); }

CTL4DYNAMICFRAME* CTL4CARDSTACK1::GetCard(int index) const {
  return index >= 0 && index < CardCount() ? cards[index].Get() : nullptr;
}

uint32_t CTL4CARDSTACK1::GetCardColor(int index) const {
  const CTL4DYNAMICFRAME* const card = GetCard(index);
  // The frame itself is not drawn, so its alpha is free to carry the brightness, and the tint
  // glides along with the spring.
  const float brightness = card ? card->alpha : 1;
  return PackRgb({brightness, brightness, brightness});
}

void CTL4CARDSTACK1::MoveBy(int step) {
  // Before CreateCards there is only `num` to give the range.
  const int last = std::max(cards.empty() ? num : CardCount(), 1) - 1;
  // The inner clamp repairs a stray `current` before the step: with last 9, a current of 50 and a
  // step of -1 give 8, where a single clamp would give 9.
  current = std::clamp(std::clamp(current, 0, last) + step, 0, last);
  Notify(CTLN_CHANGED);
}

int CTL4CARDSTACK1::Recalc() {
  PlaceAt(pos);
  // Reads the world matrix that PlaceAt has just set. The children follow, as theirs are built on
  // it too.
  SetHitArea(hitRectLocal);
  RecalcChildren();
  return 0;
}

void CTL4CARDSTACK1::PulseCurrent(CTL4DYNAMICFRAME& card) const {
  card.morphTime = morphTime;
  card.posSpring.target = {};
  card.scaleSpring.target = 1;
  // Swings between 0.8 and 1.0, with a peak about every 0.79 seconds (pi / 4).
  card.alpha = kPulseLow + kPulseDepth * std::abs(std::sin(kPulseRate * GameTimeSeconds));
  // The frame's Update copies the spring's value over `alpha`, so the pulse has to be put into the
  // spring as well.
  card.alphaSpring.Reset(card.alpha);
}

void CTL4CARDSTACK1::Spread(const Fan& fan, int step) const {
  // With offsets (-20, 20), increments (-10, 10), current 3 and step -1, card 2 goes to (-20, 20),
  // card 1 to (-30, 30) and card 0 to (-40, 40).
  VECTOR3 place{static_cast<float>(fan.xOffset), static_cast<float>(fan.yOffset), 0};
  for (int index = current + step; index >= 0 && index < CardCount(); index += step) {
    if (CTL4DYNAMICFRAME* const card = GetCard(index)) {
      card->morphTime = morphTime;
      card->posSpring.target = place;
      card->scaleSpring.target = fan.scaleInitial;
      card->alphaSpring.target = fan.brightness;
    }
    // Outside the null test, so a missing card leaves a gap and the further ones keep their
    // places.
    place += {static_cast<float>(fan.xIncrement), static_cast<float>(fan.yIncrement), 0};
  }
}

int CTL4CARDSTACK1::Update(float) {
  if (CardCount() == 0) return kVisitChildren;
  // Written back, because Spread counts from `current` itself and HandleInput compares with it.
  current = ShownCurrent();
  if (CTL4DYNAMICFRAME* const card = GetCard(current)) PulseCurrent(*card);
  Spread(upper, -1);
  Spread(lower, 1);
  return kVisitChildren;
}

int CTL4CARDSTACK1::Draw() {
  const int top = ShownCurrent();
  // Farther cards come before nearer ones on each side, and the current card comes last: of five
  // cards with 2 current, the order is 0, 1, 4, 3, 2. The cards are drawn here, hence
  // kSkipChildren.
  for (int index = 0; index < top; ++index) EntDrawTree(GetCard(index));
  for (int index = CardCount() - 1; index >= top; --index) EntDrawTree(GetCard(index));
  return kSkipChildren;
}

int CTL4CARDSTACK1::HitCard(float x, float y) const {
  if (!HitTest(x, y)) return -1;
  const auto isHit = [&](int index) { return GetCard(index) && GetCard(index)->HitTest(x, y); };
  const int top = ShownCurrent();
  // The current card is tried first, then the upper ones from the nearest, then the lower ones
  // from the nearest.
  for (int index = top; index >= 0; --index)
    if (isHit(index)) return index;
  for (int index = top + 1; index < CardCount(); ++index)
    if (isHit(index)) return index;
  return -1;
}

int CTL4CARDSTACK1::HandleInput(const SLINPUTEVENT& event) {
  if (Super::HandleInput(event) == kInputConsumed) return kInputConsumed;
  if (!enabled) return kInputPassOn;
  if (event.type == SLEV_MOUSEPOS) hover = HitCard(event.FloatValue(), event.FloatExtra());
  // GetCard turns down a `hover` of -1, and also one left over from before `num` was lowered.
  if (event.type == SLEV_MOUSE0DOWN && GetCard(hover)) {
    // The comparison needs the old `current`, so it is made before the assignment. A second press
    // on the same card then gives CTLN_CHOSEN.
    Notify(hover == current ? CTLN_CHOSEN : CTLN_CHANGED);
    current = hover;
  }
  return kInputPassOn;
}
