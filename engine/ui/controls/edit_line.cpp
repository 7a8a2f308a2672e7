/*
 * Edits one line of text and draws the part of it that fits the box. Press makes the control the
 * holder of Ctl4CaptureControl; while it holds that, HandleInput sends events to HandleTyping, and
 * otherwise to HandleIdle, which follows the pointer and the select key. Characters arrive through
 * TypeChar and editing keys through EditKey, which Update repeats while a key is held. The editing
 * methods keep caretIndex between 0 and text.size(), and the erasing and measuring code relies on
 * that.
 */
#include "engine/ui/controls/edit_line.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/entity.h"
#include "engine/host/scan_codes.h"
#include "engine/platform/convert.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/transforms.h"
#include "engine/ui/common/flat_draw.h"

namespace {

constexpr int kNoKey = -1;
constexpr float kRepeatDelay = 0.8f;
constexpr float kRepeatInterval = 0.1f;
// Tested against a clock in milliseconds, so the caret shows for 512 ms and hides for the next
// 512.
constexpr uint32_t kBlinkBit = 512;
constexpr size_t kScrollStep = 5;  // characters
constexpr float kCaretDepth = 0.1f;

// The keypad's keys differ from the editing keys by this bit alone.
constexpr int kExtendedKey = 0x80;
constexpr int kScanInsert = 0xD2;

// In the order of the CTLS_ values: the colours registered under these names are picked in DrawBox
// with `state` as the index.
constexpr std::array<const char*, 4> kStateNames = {"Normal", "Hover", "Pressed", "Disabled"};

std::string_view Stars(size_t count) {
  // Static, so the view stays valid after the return. A count above the maximum just gives the
  // whole string.
  static const std::string stars(CTL4EDITLINE::kMaxTextLength, '*');
  return std::string_view(stars).substr(0, count);
}

}  // namespace

void CTL4EDITLINE::RegisterProperties(PropertyList<CTL4EDITLINE>& props) {
  AddName(props);
  AddPosition(props);
  props.Float("horizScale", &Self::hScale);  // "hScale" is read later, and wins
  props.Bool("passwordMode", &Self::passwordMode);
  props.Bool("allowLeadingWhite", &Self::allowLeadingWhite);
  AddRotation(props);
  props.String("defaultText", &Self::defaultText, kMaxTextLength + 1);
  props.Caption("Text");
  props.String("fontName", &Self::fontName, kFileNameSize);
  props.Float("italic", &Self::italic);
  props.Float("hScale", &Self::hScale, 1);
  props.Float("vScale", &Self::vScale, 1);
  props.PackedColor("color", &Self::color);
  props.Int("textOffsetX", &Self::textOffsetX);
  props.Int("textOffsetY", &Self::textOffsetY);
  props.Float("kernBias", &Self::charBias);
  props.Caption("Box");
  props.Float("height", &Self::height, 200);
  props.Float("width", &Self::width, 24);
  for (size_t i = 0; i < kStateNames.size(); ++i)
    props.PackedColor(std::string("clrBack") + kStateNames[i], PROP_FIELD(backColors[i]), 0xFF5F5F5F);
  props.Int("frameWidth", &Self::frameWidth, 2);
  for (size_t i = 0; i < kStateNames.size(); ++i)
    props.PackedColor(std::string("clrFrame") + kStateNames[i], PROP_FIELD(frameColors[i]));
  props.Caption("Cursor");
  props.Float("cursorFlashRate", &Self::cursorFlashRate, 1);
  props.Int("cursorWidth", &Self::cursorWidth, 2);
  props.Int("cursorOffsetX", &Self::cursorOffsetX);
  props.Int("cursorOffsetY", &Self::cursorOffsetY);
  AddAlignment(props);
  AddEntityFlags(props);
}

int CTL4EDITLINE::Init() {
  Super::Init();
  SetDefaults();
  return 0;
}

int CTL4EDITLINE::Start() {
  SetText(defaultText);
  return Recalc();
}

int CTL4EDITLINE::Recalc() {
  LoadNamedFont();
  LayOutBox();
  return 0;
}

void CTL4EDITLINE::LayOutBox() {
  PlaceAt(pos);
  SetHitArea({1, 1, width, height});
}

// Editing

void CTL4EDITLINE::SetText(std::string_view newText) {
  // Longer text is cut without notice. The text is set before the caret, because MoveCaret clamps
  // to its size.
  text = newText.substr(0, kMaxTextLength);
  insertMode = true;
  MoveCaret(text.size());
}

void CTL4EDITLINE::PresetText(std::string_view newText) {
  SetText(newText);
  // Keeps Update from clearing this text at the first focus, as it does with text that came
  // through SetText alone.
  firstFocusDone = true;
}

void CTL4EDITLINE::MoveCaret(size_t index) {
  // The clamp lets callers step past the end, as the right arrow key does on the last position.
  caretIndex = std::min(index, text.size());
  // Restarts the blinking in its visible phase, so the caret can be seen as it moves.
  blinkClock = 0;
}

void CTL4EDITLINE::Press() {
  Super::Press();
  // Set after the base class's Press, which ends any capture and would drop this one too.
  Ctl4CaptureControl = this;
  MoveCaret(text.size());
}

void CTL4EDITLINE::ReleaseCapture() {
  // A line left empty falls back to its default text.
  if (text.empty()) text = defaultText.substr(0, kMaxTextLength);
  // The key's release would now go to HandleIdle, which ignores it, and the key would go on
  // repeating.
  heldKey = kNoKey;
}

void CTL4EDITLINE::StopEditing() {
  state = CTLS_FOCUSED;
  EndCapture();
}

void CTL4EDITLINE::EditKey(int scanCode) {
  if (scanCode == kScanEscape) return StopEditing();
  if (scanCode == kScanBackspace) {
    // Steps back first, then erases at the new place: in "abc" with the caret at 2, it moves to 1
    // and "b" goes.
    if (caretIndex > 0) text.erase(--caretIndex, 1);
    return;
  }
  // A keypad code of 0x52 becomes 0xD2, so both Insert keys reach one case. Escape and backspace
  // are matched above, on the code as it came.
  switch (scanCode | kExtendedKey) {
    case kScanHome:
      return MoveCaret(0);
    case kScanLeft:
      // The index is unsigned: 0 - 1 would wrap to a huge value, and MoveCaret would clamp that to
      // the end.
      return MoveCaret(caretIndex > 0 ? caretIndex - 1 : 0);
    case kScanRight:
      return MoveCaret(caretIndex + 1);
    case kScanEnd:
      return MoveCaret(text.size());
    case kScanInsert:
      insertMode = !insertMode;
      return;
    case kScanDelete:
      // At the end of the text this erases nothing; an index beyond the end would throw.
      text.erase(caretIndex, 1);
      return MoveCaret(caretIndex);
  }
}

void CTL4EDITLINE::InsertChar(char character) {
  if (text.size() >= kMaxTextLength) return;
  if (character == ' ' && caretIndex == 0 && !allowLeadingWhite) return;
  // With "abc", the caret at 1 and an "x", insert mode gives "axbc" and overwrite mode "axc". At
  // the end there is nothing to replace, so both append.
  text.replace(caretIndex, insertMode ? 0 : 1, 1, character);
  MoveCaret(caretIndex + 1);
}

void CTL4EDITLINE::TypeChar(int character) {
  // Only printable ASCII gets through. Control characters are dropped here, since keys such as
  // backspace are handled by scan code in EditKey.
  if (character < ' ' || character > '~') return;
  InsertChar(static_cast<char>(character));
  // Sent for a character that InsertChar turned down as well.
  Notify(CTLN_CLICKED);
}

void CTL4EDITLINE::RepeatHeldKey() {
  if (heldKey == kNoKey) return;
  repeatTimer -= GameFrameTime;
  if (repeatTimer >= 0) return;
  // Set anew and not added to, so a long frame gives one repeat and not a burst. The first repeat
  // comes after 0.8 seconds, the next ones 0.1 apart.
  repeatTimer = kRepeatInterval;
  EditKey(heldKey);
}

int CTL4EDITLINE::Update(float dt) {
  if (HasFocus() && !firstFocusDone) PresetText({});
  RepeatHeldKey();
  blinkClock += ToBits(GameFrameTime * 1000);
  return Super::Update(dt);
}

// Input

void CTL4EDITLINE::HandleTyping(const SLINPUTEVENT& event) {
  switch (event.type) {
    case SLEV_KEYDOWN:
      repeatTimer = kRepeatDelay;
      // Set before EditKey, because Escape ends the capture and clears heldKey on the way; a later
      // assignment would bring it back.
      heldKey = event.value;
      return EditKey(event.value);
    case SLEV_KEYUP:
      // Letting go of an earlier key does not stop the repeat of the one pressed after it.
      if (event.value == heldKey) heldKey = kNoKey;
      return;
    case SLEV_CHAR:
      return TypeChar(event.value);
    case SL_MENUSELECT:
      return StopEditing();
  }
}

void CTL4EDITLINE::HandleIdle(const SLINPUTEVENT& event) {
  // Button events carry no position.
  const bool hover = HitTest(Ctl4PointerX, Ctl4PointerY);
  switch (event.type) {
    case SLEV_MOUSEPOS:
      if (hover && state == CTLS_NORMAL) state = CTLS_FOCUSED;
      // A control with the focus keeps its look when the pointer leaves.
      if (!hover && !HasFocus()) state = CTLS_NORMAL;
      break;
    case SLEV_MOUSE0DOWN:
      if (state == CTLS_FOCUSED) Press();
      break;
    case SLEV_MOUSE0UP:
      if (hover)
        Release();
      else
        state = CTLS_NORMAL;
      break;
    case SL_MENUSELECT:
      if (HasFocus()) Press();
      break;
    case SLEV_PADA_RELEASE:
      if (HasFocus()) Release();
      break;
  }
}

int CTL4EDITLINE::HandleInput(const SLINPUTEVENT& event) {
  // Typing bypasses the base class's input handling altogether.
  if (Ctl4CaptureControl == this) {
    HandleTyping(event);
    return kInputPassOn;
  }
  if (Super::HandleInput(event) == kInputConsumed) return kInputConsumed;
  HandleIdle(event);
  return kInputPassOn;
}

// Drawing

CXBFont& CTL4EDITLINE::LineFont() const {
  CXBFont& styled = StyledFont();
  // StyledFont sets the whole style, with spacing from kernBias, so these values have to be
  // written after it.
  styled.charSpacing = std::round(charBias);
  styled.hAlign = hAlign;
  styled.vAlign = vAlign;
  styled.color = StateColor(state);
  return styled;
}

CTL4EDITLINE::VisiblePart CTL4EDITLINE::Visible() const {
  if (!font) return {};
  const CXBFont& styled = LineFont();
  const float room = width - static_cast<float>(textOffsetX);
  std::string_view shown = passwordMode ? Stars(text.size()) : text;
  size_t caret = caretIndex;
  const auto caretX = [&] { return styled.TextWidthA(shown.substr(0, caret)); };

  // Drops characters from the front, five at a time, until the caret fits. With characters 8 wide,
  // room for 100 and the caret after the 20th, its x goes from 160 to 120 to 80, and ten
  // characters remain. The size test is needed because remove_prefix must not exceed the length.
  while (shown.size() >= kScrollStep && caretX() > room) {
    shown.remove_prefix(kScrollStep);
    caret -= std::min(caret, kScrollStep);
  }
  // Taken before the end is trimmed, which moves nothing in front of the caret.
  const float x = caretX();
  while (!shown.empty() && styled.TextWidthA(shown) > room) shown.remove_suffix(1);
  // The text is a view into `text` or the shared stars, so it holds only until `text` changes.
  return {shown, x};
}

void CTL4EDITLINE::DrawBox() const {
  const auto rim = static_cast<float>(frameWidth);
  UiFillRect(ColorMaterial(), {0, 0, width, height}, frameColors[state]);
  // Drawn over the full rectangle in the frame colour, leaving a rim of it: 200 wide with a rim of
  // 2, the back runs from 2 to 198.
  UiFillRect(ColorMaterial(), {rim, rim, width - rim, height - rim}, backColors[state]);
}

void CTL4EDITLINE::DrawLine() const {
  const VisiblePart visible = Visible();
  if (HasFocus() && !(blinkClock & kBlinkBit)) {
    const float x = static_cast<float>(cursorOffsetX) + visible.caretX;
    const RECTF caret{x, static_cast<float>(cursorOffsetY), x + static_cast<float>(cursorWidth), font->fontHeight - 2};
    UiFillRect(ColorMaterial(), caret, colorPressed, kCaretDepth);
  }
  LineFont().DrawTextA(static_cast<float>(textOffsetX), static_cast<float>(textOffsetY), visible.text);
}

int CTL4EDITLINE::Draw() {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  // Repeated for every drawing, so the box follows a changed position or parent without a Recalc.
  LayOutBox();
  D3dSetWorld(GetWorldMatrix());
  DrawBox();
  // DrawLine reads the font's height, so without a font only the box appears.
  if (font) DrawLine();
  return kVisitChildren;
}
