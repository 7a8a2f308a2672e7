/*
 * Scrolls lines of text through a band between `top` and `bottom`. SetLines parses the markup of
 * each line, Update moves `pos.y`, and Draw derives the y of each line from it and skips those
 * outside the band. Draw also advances `first` past lines that have left; once it reaches the end,
 * Update starts a looping text over. Looping therefore depends on Draw running with a font.
 */
#include "engine/ui/controls/scrolling_text.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/text/value_text.h"
#include "engine/render/kernel/transforms.h"

namespace {

constexpr std::u16string_view kColorWord = u"color:";

// Takes the text up to a separator, and the separator, off the front.
std::u16string_view TakeUntil(std::u16string_view& text, char16_t separator) {
  const std::u16string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

ScrollingLine ScrollingLine::Parse(std::u16string_view source) {
  ScrollingLine line;
  // For "<bold, color:0xFFFED946>Design" the markup becomes "bold, color:0xFFFED946" and `source`
  // keeps "Design". The substr drops the opening bracket.
  std::u16string_view markup = source.starts_with(u'<') ? TakeUntil(source, u'>').substr(1) : u"";
  while (!markup.empty()) {
    const std::u16string_view word = TakeUntil(markup, u',');
    if (word.starts_with(kColorWord)) line.color = SlParseHex(Trim(Narrow(word.substr(kColorWord.size()))));
    // Drops one space after a comma, as the next word must begin exactly with "color:" to be
    // recognised.
    if (markup.starts_with(u' ')) markup.remove_prefix(1);
  }
  line.text = source;
  return line;
}

void CTL4SCROLLINGTEXT::RegisterProperties(PropertyList<CTL4SCROLLINGTEXT>& props) {
  AddName(props);
  props.Int("id", &Self::id, -1);
  AddPosition(props);
  props.Int("top", &Self::top);
  props.Int("bottom", &Self::bottom);
  props.Int("fadeRange", &Self::fadeRange);
  props.Float("speed", &Self::speed);
  props.Float("lineSpacing", &Self::lineSpacing, 20);
  props.Int("numLines", &Self::numLines, 10);
  props.Int("startYOffset", &Self::startYOffset, 50);
  props.PackedColor("color", &Self::color);
  props.Bool("loop", &Self::loop, true);
  props.String("fontName", &Self::fontName, kFileNameSize);
  props.Int("kernBias", &Self::kernBias);
  props.Float("height", &Self::height);
  props.Float("horizScale", &Self::hScale);
  props.Float("vertScale", &Self::vScale);
  props.Float("italic", &Self::italic);
  props.Caption("Alignment");
  props.BitFlag("EF_PARENTRELATIVE", &Self::flags, EF_PARENTRELATIVE);
  props.Int("horizAlign", &Self::hAlign);
  props.Int("vertAlign", &Self::vAlign);
  props.Int("hAnchor", &Self::hAnchor);
  props.Int("vAnchor", &Self::vAnchor);
  AddParentAlpha(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {});
}

int CTL4SCROLLINGTEXT::Init() {
  color = 0xFFF0F0F0;
  return Super::Init();
}

int CTL4SCROLLINGTEXT::Start() {
  if (!fontName.empty()) SetFontName(fontName);
  return Recalc();
}

int CTL4SCROLLINGTEXT::Recalc() {
  Restart();
  if (font) PlaceLine(pos.y);
  return 0;
}

// Leaves `first` and `pos.y` as they are; Restart is what brings the new lines back to the start.
void CTL4SCROLLINGTEXT::SetLines(std::span<const std::u16string_view> sources) {
  lines.clear();
  for (const std::u16string_view source : sources) lines.push_back(ScrollingLine::Parse(source));
}

void CTL4SCROLLINGTEXT::Restart() {
  first = 0;
  // `pos.y` is the scroll position, so the y from the layout is overwritten here.
  pos.y = static_cast<float>(startYOffset);
}

int CTL4SCROLLINGTEXT::Update(float) {
  pos.y -= speed * GameFrameTime;
  // With no lines the test is 0 >= 0, so a looping text restarts at every Update.
  if (loop && first >= lines.size()) Restart();
  return kVisitChildren;
}

void CTL4SCROLLINGTEXT::PlaceLine(float y) {
  width = height = static_cast<float>(bottom) - static_cast<float>(top);
  PlaceAt({pos.x, y, pos.z});
  SetHitArea({});
}

// Expects a y inside the band, which Draw ensures. With a band from 100 to 500 and a fadeRange of
// 40, y = 490 is 10 from the edge and gives 255 * 10 / 40, about 63, while y = 300 gives 255. A
// fadeRange of 0 never reaches the division for such a y.
uint32_t CTL4SCROLLINGTEXT::AlphaAt(float y) const {
  const auto range = static_cast<float>(fadeRange);
  for (const float toEdge : {static_cast<float>(bottom) - y, y - static_cast<float>(top)})
    if (toEdge < range) return ToBits(255 * toEdge / range);
  return 255;
}

void CTL4SCROLLINGTEXT::DrawLine(const ScrollingLine& line, float y) {
  PlaceLine(y);
  D3dSetWorld(GetWorldMatrix());
  font->DrawTextClipped(0, 0, (line.color & 0xFFFFFF) | AlphaAt(y) << 24, line.text, 0);
}

int CTL4SCROLLINGTEXT::Draw() {
  if (!font || !TestFlags(EF_DRAW)) return kVisitChildren;
  CXBFont& styled = StyledFont();
  styled.hAlign = hAlign;
  styled.vAlign = vAlign;

  const bool rises = speed >= 0;
  int drawn = 0;
  for (size_t i = first; i < lines.size() && drawn < numLines; ++i) {
    const float y = pos.y + static_cast<float>(i) * (rises ? lineSpacing : -lineSpacing);
    const bool isAbove = y < static_cast<float>(top);
    const bool isBelow = y > static_cast<float>(bottom);
    // Lines leave in order, so those past the far edge stand at the front of the list. `i` started
    // from the old `first` and moves on with it, so no line is skipped.
    if (rises ? isAbove : isBelow) ++first;
    // Lines that have yet to enter are passed over too, and do not count towards numLines.
    if (isAbove || isBelow) continue;
    DrawLine(lines[i], y);
    ++drawn;
  }
  return kVisitChildren;
}
