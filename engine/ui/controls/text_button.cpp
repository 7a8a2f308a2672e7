/*
 * Draws buttons that consist of text alone. Start makes sure of a font and Recalc sizes the
 * control to its caption, while both concrete classes draw through DrawCaption and differ in the
 * look and the mark that they pass to it.
 */
#include "engine/ui/controls/text_button.h"

#include "engine/entity/entity.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/input/rumble.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/transforms.h"

namespace {

constexpr float kPressShift = 0.08f;  // of the line height
constexpr float kRumbleSeconds = 0.05f;

}  // namespace

void CTL4CAPTIONBUTTON::AddProperties(PropertyList<CTL4CAPTIONBUTTON> props) {
  AddName(props);
  AddCaption(props);
  props.Int("id", &CTL4BASE::id);
  props.String("strExtra1", &CTL4BASE::strExtra1, kFileNameSize);
  props.Caption("Position, Rotation");
  AddPosition(props);
  AddRotation(props);
  props.Caption("Appearance:");
  props.String("fontName", &CTL4BASE::fontName, kFileNameSize);
  AddStateColors(props);
  AddTextStyle(props);
  AddAlignment(props);
  AddParentAlpha(props);
  AddEntityFlags(props);
}

int CTL4CAPTIONBUTTON::Start() {
  Super::Start();
  // A font that is already set is kept.
  if (!font) SetFontName(fontName);
  Recalc();
  return 0;
}

int CTL4CAPTIONBUTTON::Recalc() {
  if (!font) return 1;
  width = StyledFont().TextWidth(caption);
  height = font->fontHeight;
  LayOut();
  RecalcChildren();
  return 1;
}

// A hidden button still lets its children be visited, but one without a font skips them too.
int CTL4CAPTIONBUTTON::DrawCaption(int look, std::u16string_view mark) const {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  if (!font) return kSkipChildren;

  CXBFont& styled = StyledFont();
  styled.color = D3dColorScaleAlpha(look == CTLS_FOCUSED ? Pulsing(colorHover) : StateColor(look), InheritedAlpha());
  // A pressed caption moves right and down by 8% of the line height, which is 2 for a height of
  // 25.
  const float shift = look == CTLS_PRESSED ? styled.fontHeight * kPressShift : 0;
  D3dSetWorld(GetWorldMatrix());
  styled.DrawText(shift, shift, mark);
  // The caption starts where the mark ends; an empty mark leaves it at the shift.
  styled.DrawText(shift + styled.TextWidth(mark), shift, caption);
  return kVisitChildren;
}

void CTL4TEXTBUTTON::RegisterProperties(PropertyList<CTL4TEXTBUTTON>& props) { AddProperties(props); }

// A checked radio button looks pressed whatever its state is.
int CTL4TEXTBUTTON::Draw() { return DrawCaption(radio && checked ? CTLS_PRESSED : state, {}); }

void CTL4TEXTBUTTON::OnDestroy() {
  // Pulses only if the button is destroyed while pressed and there is a pad to pulse; a negative
  // index means none.
  if (state == CTLS_PRESSED && SlPadLastEventPad() >= 0) SlRumblePulse(SlPadLastEventPad(), 0, 1, kRumbleSeconds);
  Super::OnDestroy();
}

void CTL4TEXTCHECKBOX::RegisterProperties(PropertyList<CTL4TEXTCHECKBOX>& props) { AddProperties(props); }

// The disabled look is chosen from `enabled` here, so it wins over any state.
int CTL4TEXTCHECKBOX::Draw() { return DrawCaption(enabled ? state : CTLS_DISABLED, checked ? u"X " : u"O "); }
