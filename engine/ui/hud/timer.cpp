/*
 * Counts a value up or down by dt and draws it as minutes and seconds, with a beep at each of the
 * last seconds of a countdown. Draw notes whether the timer was drawn, and the next Update beeps
 * only if it was.
 */
#include "engine/ui/hud/timer.h"

#include "engine/entity/entity.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/text/time_text.h"
#include "engine/render/kernel/transforms.h"

namespace {

constexpr int kBeepSoundGroup = 10;
constexpr float kLastBeep = 0.1f;  // there is none at zero

}  // namespace

void HUDTIMER::RegisterProperties(PropertyList<HUDTIMER>& props) {
  AddName(props);
  props.Caption("Position:");
  AddXY(props);
  props.Caption("Behavior:");
  props.Float("value", &Self::value);
  props.Bool("countUp", &Self::countUp);
  props.Bool("clampPositive", &Self::clampPositive, true);
  props.Float("initBeepStart", &Self::initBeepStart, 3);
  props.Caption("Commands:");
  props.Command("Activate", [](HUDTIMER& timer) { timer.SetVisible(true); });
  props.Command("DeActivate", [](HUDTIMER& timer) { timer.SetVisible(false); });
  AddLook(props);
}

int HUDTIMER::Init() {
  beep = LoadSound("Sound\\UI\\AimHelpHigh.wav");
  return Super::Init();
}

int HUDTIMER::Start() {
  Super::Start();
  LoadNamedFont();
  return Recalc();
}

void HUDTIMER::SetFontName(std::string_view file) {
  Super::SetFontName(file);
  Recalc();
}

int HUDTIMER::Update(float dt) {
  value += countUp ? dt : -dt;
  // From 10 with an initBeepStart of 3, beeps come as the value falls below 3, 2 and 1; nextBeep
  // is then 0, which kLastBeep rules out.
  if (nextBeep > value && nextBeep > kLastBeep) {
    if (drawnThisFrame) Ds2Play(kBeepSoundGroup, beep);
    // Steps on even without a sound, so a timer shown late does not catch up on missed beeps.
    nextBeep -= 1;
  } else if (value > initBeepStart) {
    // A value put back above the start arms the beeps again.
    nextBeep = initBeepStart;
  }
  return kSkipChildren;
}

// The clamp affects the text alone; value itself runs on below zero.
std::string HUDTIMER::Text() const { return SlFormatMinSec(clampPositive ? std::max(value, 0.0f) : value, countUp); }

int HUDTIMER::Draw() {
  drawnThisFrame = ShouldDraw();
  if (!drawnThisFrame || !font) return kVisitChildren;
  D3dSetWorld(GetWorldMatrix());
  Styled(*font, Style()).DrawTextA(0, 0, Text());
  return kVisitChildren;
}
