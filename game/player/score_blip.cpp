/*
 * Runs and draws a fixed pool of short floating texts. The Add methods fill the first idle slot,
 * Update takes each item through its phases by a table of rules, and Draw shows those that are
 * past their delay. An item that finishes its fade-out turns idle, which is what frees its slot.
 * All texts share one font, loaded when the class is registered; without it nothing is drawn.
 */
#include "game/player/score_blip.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/render/kernel/transforms.h"
#include "engine/ui/common/font_style.h"
#include "game/player/cameras/main_camera.h"

namespace {

using Phase = SCOREBLIPITEM::Phase;
using Kind = SCOREBLIPITEM::Kind;

constexpr float kWorldUnitsPerPixel = 0.025f;
constexpr VECTOR3 kWorldLift = {0, 1, 0};

// What a phase does: which of the item's times is its length, the alpha at both ends, and the
// phase that follows.
struct PhaseRule {
  float BlipTimes::*length = nullptr;
  float startAlpha = 0;
  float endAlpha = 0;
  Phase next = Phase::kIdle;
};

// In the order of the phases.
constexpr PhaseRule kPhaseRules[] = {
    {},
    {&BlipTimes::delay, 0, 0, Phase::kFadeIn},
    {&BlipTimes::fadeIn, 0, 255, Phase::kHold},
    {&BlipTimes::hold, 255, 255, Phase::kFadeOut},
    {&BlipTimes::fadeOut, 255, 0, Phase::kIdle},
};

ResRef<TEXFONT2> blipFont;

}  // namespace

void SCOREBLIPITEM::Update(float dt) {
  // The rule for kIdle has no length member to read, so idle items must leave here.
  if (phase == Phase::kIdle) return;
  if (IsShown()) {
    scale += dt * growth;
    pos.y += dt * riseSpeed;
  }

  const PhaseRule& rule = kPhaseRules[static_cast<size_t>(phase)];
  const float length = times.*rule.length;
  phaseTime += dt;
  // A length of 0 is over at once, which also keeps the division below from dividing by 0.
  const bool over = !(phaseTime < length);
  // Halfway through a fade-in, 0 to 255 gives 127.5, stored as 127.
  const float alpha = over ? rule.endAlpha : FltLerp(rule.startAlpha, rule.endAlpha, phaseTime / length);
  color = (color & 0x00FFFFFF) | static_cast<uint32_t>(alpha) << 24;
  if (over) {
    phase = rule.next;
    // Time beyond the end of a phase is dropped, so even a phase of length 0 takes one update.
    phaseTime = 0;
  }
}

void ENTSCOREBLIP::RegisterProperties(PropertyList<ENTSCOREBLIP>& props) {
  props.Caption("Position:");
  AddPosition(props);
}

void ENTSCOREBLIP::OnRegisterClass(std::string_view dataPath) {
  blipFont = TEXFONT2::GetOrLoad(std::string(dataPath) + "Fonts\\Trajan Pro_20.abc");
}

void ENTSCOREBLIP::OnUnloadClass() { blipFont.Reset(); }

// The whole slot is overwritten, so nothing of its last text remains. The pointer is into the
// pool: once the item is idle again, the same slot may carry another text.
SCOREBLIPITEM* ENTSCOREBLIP::AddBlip(std::u16string_view text, const Style& style, const ScreenPlace& place) {
  const auto idle = std::ranges::find(items, Phase::kIdle, &SCOREBLIPITEM::phase);
  if (idle == items.end()) return nullptr;
  *idle = {.text = std::u16string(text.substr(0, kMaxCaptionLength)),
           .phase = Phase::kDelay,
           .pos = {place.x, place.y, 0},
           .color = style.color,
           .times = style.times,
           .riseSpeed = style.riseSpeed,
           .worldScale = style.scale,
           .growth = style.growth,
           .hAnchor = place.hAnchor,
           .vAnchor = place.vAnchor};
  return &*idle;
}

SCOREBLIPITEM* ENTSCOREBLIP::AddBlip3D(std::u16string_view text, const Style& style, VECTOR3 position) {
  // Made as a screen text at first; kind and position are then replaced.
  SCOREBLIPITEM* const item = AddBlip(text, style, {});
  if (item) {
    item->kind = Kind::kWorld;
    item->pos = position;
  }
  return item;
}

SCOREBLIPITEM* ENTSCOREBLIP::AddPopBlip(std::u16string_view text, const Style& style, uint32_t popColor,
                                        const ScreenPlace& place) {
  Style plain = style;
  plain.growth = 0;
  SCOREBLIPITEM* const item = AddBlip(text, plain, place);

  Style pop = style;
  pop.color = popColor;
  // The copy appears at full strength and is gone sooner: a hold of 1 and a fade-out of 0.5 become
  // 0.5 and 0.25.
  pop.times = {style.times.delay, 0, style.times.hold / 2, style.times.fadeOut / 2};
  // With a single free slot there is no copy. Otherwise it lands in a later slot than the plain
  // text, and so is drawn over it.
  if (SCOREBLIPITEM* const copy = AddBlip(text, pop, place)) copy->kind = Kind::kScreenSwelling;
  return item;
}

int ENTSCOREBLIP::Update(float) {
  for (SCOREBLIPITEM& item : items) item.Update(GameFrameTime);
  return kSkipChildren;
}

int ENTSCOREBLIP::Draw() {
  if (!TestFlags(EF_DRAW) || !blipFont) return kVisitChildren;
  for (const SCOREBLIPITEM& item : items)
    if (item.IsShown()) item.kind == Kind::kWorld ? DrawInWorld(item) : DrawOnScreen(item);
  return kVisitChildren;
}

void ENTSCOREBLIP::DrawOnScreen(const SCOREBLIPITEM& item) {
  // The control's own anchors are set anew for each item, before its position is worked out.
  hAnchor = item.hAnchor;
  vAnchor = item.vAnchor;
  VECTOR3 point = AnchoredPos(item.pos);
  // Moves up by half of the added height, so that the text swells about its middle: at a font
  // height of 40 and a scale of 1.5, by 10 pixels.
  if (item.kind == Kind::kScreenSwelling) point.y -= (item.scale - 1) * blipFont->fontHeight / 2;
  D3dSetWorld(Mat4Identity());
  Styled(*blipFont, {.color = item.color, .hAlign = HAL_CENTER, .hScale = item.scale, .vScale = item.scale})
      .DrawText(point.x, point.y, item.text);
}

void ENTSCOREBLIP::DrawInWorld(const SCOREBLIPITEM& item) {
  const ENTKVT1CAMERA* const camera = EntFirstInstance<ENTKVT1CAMERA>();
  if (!camera) return;
  // For a level camera this is half a turn about X, as the text's y runs downwards.
  const MAT4& eye = camera->GetWorldMatrix();
  // The text is scaled and turned about its own origin first, and only then moved to its place.
  D3dSetWorld(Mat4Scaling({kWorldUnitsPerPixel, kWorldUnitsPerPixel, kWorldUnitsPerPixel}) *
              Mat4RotationX(Mat4GetPitch(eye) + kHalfPi) * Mat4RotationY(Mat4GetHeading(eye)) *
              Mat4Translation(item.pos + kWorldLift));
  Styled(*blipFont, {.color = item.color, .hAlign = HAL_CENTER, .hScale = item.worldScale, .vScale = item.worldScale})
      .DrawText(0, 0, item.text);
}
