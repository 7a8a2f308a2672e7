/*
 * Wraps a text into lines and draws them below each other, over an optional box. SetText wraps
 * with the font and width of that moment into a back buffer, and SwapBuffers exchanges it with the
 * lines that Draw reads. A later change of font or width does not wrap again, so the text must
 * then be set anew.
 */
#include "engine/ui/controls/text_box.h"

#include "engine/entity/entity.h"
#include "engine/render/kernel/transforms.h"
#include "engine/ui/common/flat_draw.h"

namespace {

bool IsSeparator(char16_t character) { return character == u' ' || character == u'\n'; }

// A word that is wider than the box is split, with at least one character on each line.
std::vector<std::u16string> WrapLines(const CXBFont& font, std::u16string_view text, float width) {
  std::vector<std::u16string> lines;
  while (true) {
    size_t end = font.FindLineBreak(text, width);
    // Taking one character keeps the loop moving when not even that fits; with an end of 0 nothing
    // would be removed and it would never finish. A leading separator needs no such help, as it is
    // removed below.
    if (end == 0 && !text.empty() && !IsSeparator(text[0])) end = 1;
    lines.emplace_back(text.substr(0, end));
    if (end == text.size()) return lines;
    // The separator at a break is dropped, but a split word keeps all its characters: "ab cd" and
    // "abcd", both broken at 2, each give "ab" and "cd".
    text.remove_prefix(IsSeparator(text[end]) ? end + 1 : end);
  }
}

}  // namespace

void CTL4STATICTEXTBOX::RegisterProperties(PropertyList<CTL4STATICTEXTBOX>& props) {
  AddName(props);
  AddCaption(props);
  props.Int("id", &Self::id, -1);
  props.Caption("Position, Rotation");
  AddPosition(props);
  AddSize(props);
  AddRotation(props);
  props.Caption("Appearance:");
  props.String("fontName", &Self::fontName, kFileNameSize);
  props.PackedColor("color", &Self::color);
  AddTextStyle(props);
  props.Int("leadingBias", &Self::leadingBias);
  props.Caption("Box");
  props.Bool("drawBox", &Self::drawBox);
  props.PackedColor("boxColor", &Self::boxColor);
  AddAlignment(props);
  AddParentAlpha(props);
  AddEntityFlags(props);
}

int CTL4STATICTEXTBOX::Init() {
  color = 0x90FFFFFF;
  width = 100;
  return Super::Init();
}

int CTL4STATICTEXTBOX::Start() {
  if (!fontName.empty()) SetFontName(fontName);
  Recalc();
  return Super::Start();
}

int CTL4STATICTEXTBOX::Recalc() {
  PlaceAt(pos);
  return 0;
}

void CTL4STATICTEXTBOX::SetText(std::u16string_view text) {
  text = text.substr(0, kMaxTextLength);
  // With no font there is nothing to measure by, so the text stays a single line.
  backLines = font ? WrapLines(StyledFont(), text, width) : std::vector{std::u16string(text)};
}

void CTL4STATICTEXTBOX::ShowText(std::u16string_view text) {
  SetText(text);
  SwapBuffers();
}

void CTL4STATICTEXTBOX::DrawLines() const {
  CXBFont& styled = StyledFont();
  styled.hAlign = hAlign;
  styled.vAlign = vAlign;
  float y = 0;
  for (const std::u16string& line : shownLines) {
    styled.DrawText(0, y, line);
    // With a font height of 20 and a bias of 4, lines start at 0, 24 and 48; a negative bias draws
    // them closer.
    y += styled.fontHeight + static_cast<float>(leadingBias);
  }
}

int CTL4STATICTEXTBOX::Draw() {
  if (!ShouldDraw()) return kVisitChildren;
  D3dSetWorld(GetWorldMatrix());
  if (drawBox) UiFillRect(ColorMaterial(), {0, 0, width, height}, boxColor);
  if (font) DrawLines();
  return kVisitChildren;
}
