/*
 * Shows two numbers that run towards their targets. SetValue and SetHitBonus store a target and a
 * rate, and Update moves what is shown by that rate. Each change raises scoreDirty, on which
 * Update rebuilds both lines once, and Draw uses the finished strings. Start resets the counters
 * and the rate.
 */
#include "engine/ui/hud/score.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/text/language.h"
#include "engine/render/kernel/transforms.h"

namespace {

constexpr float kFirstCountRate = 200;
constexpr float kScoreRatePerPoint = 1.2f;
constexpr float kBonusRatePerPoint = 0.5f;
constexpr size_t kLongestLine = 48;

void AppendTotal(std::u16string& line, int total) {
  const FixedText<16> text(" of %i", total);
  // The text is plain ASCII, so each char widens to one UTF-16 unit.
  for (const char character : std::string_view(text)) line += static_cast<char16_t>(character);
}

}  // namespace

void HUDSCORE::RegisterProperties(PropertyList<HUDSCORE>& props) {
  AddXY(props);
  props.Int("value", PROP_FIELD(score.target));
  props.Int("total", &Self::total, 100);
  props.Int("hitBonus", PROP_FIELD(bonus.target), 50);
  props.Int("hitBonusTotal", &Self::hitBonusTotal, 100);
  props.Int("chainoffset", &Self::chainOffset, 25);
  props.String("hitBonusFontFile", &Self::hitBonusFontFile, kFileNameSize);
  props.Float("hitBonusPos.x", PROP_FIELD(hitBonusPos.x));
  props.Float("hitBonusPos.y", PROP_FIELD(hitBonusPos.y));
  props.Float("deltaPos.x", PROP_FIELD(deltaPos.x));
  props.Float("deltaPos.y", PROP_FIELD(deltaPos.y));
  props.Caption("Behavior:");
  props.Bool("showTotal", &Self::showTotal);
  props.Bool("showBonus", &Self::showBonus);
  props.Bool("immediateCountUp", &Self::immediateCountUp);
  props.Bool("scoreDirty", &Self::scoreDirty).Flags(VF_LOAD | VF_EDIT);
  AddLook(props);
}

int HUDSCORE::Start() {
  Super::Start();
  countRate = kFirstCountRate;
  score = bonus = {};
  // At 0 nothing counts, so without this the first lines would not be built.
  scoreDirty = true;
  // Room for the longest line, so that the rebuilds during a count need not allocate.
  scoreLine.reserve(kLongestLine);
  bonusLine.reserve(kLongestLine);
  return Recalc();
}

int HUDSCORE::Recalc() {
  LoadNamedFont();
  bonusFont = LoadFont(hitBonusFontFile);
  return Super::Recalc();
}

void HUDSCORE::SetFontName(std::string_view file) {
  Super::SetFontName(file);
  fontName = std::string(file.substr(0, kMaxFileNameLength));
}

void HUDSCORE::SetValue(int value) { SetTarget(score, value, kScoreRatePerPoint); }
void HUDSCORE::SetHitBonus(int value) { SetTarget(bonus, value, kBonusRatePerPoint); }

void HUDSCORE::SetTarget(Counter& counter, int value, float ratePerPoint) {
  if (value == counter.target) return;
  counter.target = std::clamp(value, 0, kMaxValue);
  if (immediateCountUp) {
    counter.exact = counter.shown = counter.target;
    scoreDirty = true;
  }
  // A rate in proportion to the distance makes each count last equally long. From 100 to 600 the
  // score runs at 600 points a second and needs about 0.83 seconds; a bonus needs 2. A lower
  // target gives a negative rate. After an immediate change there is no distance, and the old rate
  // stays.
  if (counter.target != counter.shown) countRate = (static_cast<float>(counter.target) - counter.shown) * ratePerPoint;
}

void HUDSCORE::Count(Counter& counter, float dt) {
  if (counter.shown == counter.target) return;
  // The fraction is kept here: at 30 points a second and a dt of 0.01 a step is 0.3, which would
  // be lost if the whole number were carried on.
  counter.exact += countRate * dt;
  counter.shown = ToInt(counter.exact);
  // The sign of the rate tells which side of the target counts as reached. As the rate is shared,
  // a call for one counter can turn it away from the other's target; that other counter then jumps
  // to its target on the next Update.
  const bool arrived = countRate > 0 ? counter.shown >= counter.target : counter.shown <= counter.target;
  if (arrived) counter.exact = counter.shown = counter.target;
  scoreDirty = true;
}

int HUDSCORE::Update(float dt) {
  Count(score, dt);
  Count(bonus, dt);
  // Cleared as it is read, so two counters that moved in one Update cost one rebuild.
  if (std::exchange(scoreDirty, false)) RebuildLines();
  return kSkipChildren;
}

void HUDSCORE::RebuildLines() {
  scoreLine.clear();
  FormatGroupedNumber(scoreLine, score.shown);
  if (showTotal) AppendTotal(scoreLine, total);
  bonusLine = u"Hit Bonus: ";
  FormatGroupedNumber(bonusLine, bonus.shown);
  if (showTotal && showBonus) AppendTotal(bonusLine, hitBonusTotal);
}

int HUDSCORE::Draw() {
  if (!ShouldDraw() || !font) return kVisitChildren;
  D3dSetWorld(GetWorldMatrix());
  // Without the bonus the score stands at the control's own origin.
  const VECTOR3 at = showBonus ? deltaPos : VECTOR3{};
  Styled(*font, Style()).DrawText(at.x, at.y, scoreLine);
  // The bonus line takes the colour and alignment of the score, but not its kerning or italics.
  if (showBonus && bonusFont)
    Styled(*bonusFont, {.color = color, .hAlign = hAlign}).DrawText(hitBonusPos.x, hitBonusPos.y, bonusLine);
  return kVisitChildren;
}
