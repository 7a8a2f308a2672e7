/*
 * Slides a column of text panels between two places, with one spring for each panel. Show and Hide
 * play a sound and give the springs a new target, 0 for in place or 1 for hidden. Update advances
 * the springs and counts down to the automatic Hide. Draw turns each spring's position into a
 * shift in pixels, through PanelCorner, for both the frame and the text.
 */
#include "engine/ui/hud/objectives.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"
#include "engine/ui/common/flat_draw.h"
#include "engine/ui/common/font_style.h"

namespace {

constexpr float kInPlace = 0;
constexpr float kHidden = 1;

}  // namespace

void HUDOBJECTIVES::RegisterProperties(PropertyList<HUDOBJECTIVES>& props) {
  props.Caption("Position:");
  AddPosition(props);
  props.Int("hAnchor", &Self::hAnchor, kAnchorStart);
  props.Int("vAnchor", &Self::vAnchor, kAnchorStart);
  props.Caption("Assets:");
  props.String("texFrameFile", &Self::texFrameFile, 260);
  props.String("texIconFile", &Self::texIconFile, 260);
  props.String("pldActivateFile", &Self::pldActivateFile, 260);
  props.String("pldDeActivateFile", &Self::pldDeActivateFile, 260);
  for (int i = 0; i < 2; ++i) {
    props.Float(Format("icon.%i.l", i), PROP_FIELD(iconRects[i].left));
    props.Float(Format("icon.%i.t", i), PROP_FIELD(iconRects[i].top));
    props.Float(Format("icon.%i.r", i), PROP_FIELD(iconRects[i].right));
    props.Float(Format("icon.%i.b", i), PROP_FIELD(iconRects[i].bottom));
  }
  props.Caption("Appearance:");
  props.Int("panelWidth", &Self::panelWidth, 200);
  props.Int("panelHeight", &Self::panelHeight, 48);
  props.Int("panelYSpacing", &Self::panelYSpacing, 2);
  props.PackedColor("panelColor", &Self::panelColor, 0x7F000000);
  props.PackedColor("textColor", &Self::textColor);
  props.Int("textXOffset", &Self::textXOffset, 48);
  props.Int("textYOffset", &Self::textYOffset, 2);
  props.Caption("Behavior:");
  props.Bool("autoHide", &Self::autoHide, true);
  props.Float("autoHideTime", &Self::autoHideTime, 5);
  props.Float("fadeRate", &Self::fadeRate, 0.25f);
  props.Float("slidePeriod", &Self::slidePeriod, 0.05f);
  props.Float("slideXFact", &Self::slideXFact, 200);
  props.Float("slideYFact", &Self::slideYFact);
  props.Int("numToShow", &Self::numToShow, kPanelCount);
  props.Float("flashDuration", &Self::flashDuration, 5);
  props.Float("flashRate", &Self::flashRate, 4);
  props.Bool("noTexture", &Self::noTexture);
  props.Caption("Commands:");
  props.Command("Activate", &Self::Show);
  props.Command("DeActivate", &Self::Hide);
  props.Command("Toggle", &Self::Toggle);
}

int HUDOBJECTIVES::Init() {
  Super::Init();
  SetDefaults();
  material = SHADER1::Find("Hud");
  for (int i = 0; i < kPanelCount; ++i) {
    // Two short lines stand in each panel until SetPanelText replaces them: the first panel reads
    // 1a over 1b.
    panels[i].text = Widen(Format("%ia\n%ib", i + 1, i + 1));
    panels[i].slide.Reset(kHidden);
  }
  return Recalc();
}

int HUDOBJECTIVES::Start() {
  Super::Start();
  activateSound = LoadSound(pldActivateFile);
  deactivateSound = LoadSound(pldDeActivateFile);
  frame = LoadTexture(texFrameFile);
  icon = LoadTexture(texIconFile);
  fullFrame.Set(frame, 0, 0, 256, 21);
  shortFrame.Set(frame, 0, 48, 96, 128);
  return Recalc();
}

int HUDOBJECTIVES::Recalc() {
  // With a slidePeriod of 0.05 the smooth times run from 0.05 for the first panel to 0.25 for the
  // fifth, so the lower panels trail behind.
  for (int i = 0; i < kPanelCount; ++i) panels[i].slide.SetSmoothTime(slidePeriod * (i + 1));
  return 0;
}

void HUDOBJECTIVES::Show() {
  // Set anew on each call, so a Show while the panels are already out prolongs their stay.
  autoHideTimer = autoHideTime;
  SlideTo(kInPlace, activateSound);
}

void HUDOBJECTIVES::Hide() {
  // Zero stops the countdown in Update, so a Hide by hand is not followed by an automatic one.
  autoHideTimer = 0;
  SlideTo(kHidden, deactivateSound);
}

// Tests the target and not the position, so a toggle in the middle of a slide turns it round. The
// exact comparison holds because SlideTo is given just the two constants.
void HUDOBJECTIVES::Toggle() { panels[0].slide.target == kHidden ? Show() : Hide(); }

void HUDOBJECTIVES::SlideTo(float target, DS2SAMPLE* sound) {
  Ds2Play(kInterfaceSoundGroup, sound);
  for (Panel& panel : panels) panel.slide.SetTarget(target);
}

// Fed "ab", a zero and "cd", it stores "ab" and gives back "cd". Without a zero, find gives the
// largest size_t, so the minimum falls to kMaxCaptionLength. A text cut at that length loses
// nothing: its rest stands at the front of what is returned. A bad index gives the text back
// whole.
std::u16string_view HUDOBJECTIVES::SetPanelText(int index, std::u16string_view text) {
  if (index < 0 || index >= kPanelCount) return text;
  panels[index].text = text.substr(0, std::min(text.find(u'\0'), kMaxCaptionLength));
  text.remove_prefix(panels[index].text.size());
  return text.substr(text.starts_with(u'\0') ? 1 : 0);
}

int HUDOBJECTIVES::Update(float dt) {
  // The slide and the countdown both run on GameFrameTime; dt is not used.
  for (Panel& panel : panels) panel.slide.Update(GameFrameTime);
  if (autoHide && autoHideTimer > 0) {
    autoHideTimer -= GameFrameTime;
    if (autoHideTimer <= 0) Hide();
  }
  return kSkipChildren;
}

VECTOR3 HUDOBJECTIVES::PanelCorner(int index) const {
  const VECTOR3 at = AnchoredPos(pos);
  const float slide = panels[index].slide.current;
  const float rowHeight = static_cast<float>(panelHeight) + panelYSpacing;
  // With a slideXFact of 200, a panel halfway through its slide lies 100 pixels to the right of
  // its place. Rows of height 48 and spacing 2 lie 50 apart. The position and the slide are each
  // cut to whole pixels.
  return {std::trunc(at.x) + std::trunc(slide * slideXFact),
          std::trunc(at.y) + index * rowHeight + std::trunc(slide * slideYFact), kDepth};
}

int HUDOBJECTIVES::Draw() {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  // A numToShow of 9 draws five panels and one of -1 draws none, so the index stays inside the
  // array.
  const int count = std::clamp(numToShow, 0, kPanelCount);
  // The short piece is moved sideways: a text offset of 48 and a full frame 256 wide give -208,
  // which is to the left.
  const float frameShift = noTexture ? static_cast<float>(textXOffset) - fullFrame.width : 0;
  D3dSetWorld(Mat4Identity());
  for (int i = 0; i < count; ++i)
    UiDrawRegion(material, frame, noTexture ? shortFrame : fullFrame, PanelCorner(i) + kAxisX * frameShift);

  if (!font) return kVisitChildren;
  // Changes the member itself, not a copy. A stored 0 thus draws as opaque black, and whoever
  // reads textColor after a draw finds its alpha full.
  textColor |= 0xFF000000;
  for (int i = 0; i < count; ++i) {
    const VECTOR3 corner = PanelCorner(i);
    Styled(*font, {.color = textColor}).DrawText(corner.x + textXOffset, corner.y + textYOffset, panels[i].text);
  }
  return kVisitChildren;
}
