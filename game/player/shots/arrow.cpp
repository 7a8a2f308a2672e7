/*
 * Adds a limited flight time, a dying flex of the shaft and its own drawing to the projectile
 * base. Update works out the wobble angle before the base moves the arrow, and Draw later turns
 * that angle into a matrix in front of the model matrix.
 */
#include "game/player/shots/arrow.h"

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/model/mdl3ex.h"

namespace {

constexpr float kFlightTime = 2;
constexpr VECTOR3 kTipOffset = {0, 0, -0.83f};
constexpr float kDrawnTipOffset = -0.4f;
// That is 0.225 a second, so the default amplitude of 0.075 is gone after a third of a second.
constexpr float kWobbleDecay = 3 * 0.075f;  // of the amplitude, a second
constexpr float kWobbleRate = 60;           // radians a second
// A thin shaft is hard to follow.
constexpr float kFlightWidth = 1.5f;
constexpr float kLodScale = 100;

}  // namespace

void ENTKVT1ARROW::RegisterProperties(PropertyList<ENTKVT1ARROW>& props) {
  AddPosition(props);
  props.Vector3("tipOffset", &Self::tipOffset, kTipOffset);
  AddDynamics(props);
  props.Bool("isFired", &Self::isFired);
  props.Bool("wobbleEnable", &Self::wobbleEnable);
  AddPlayer(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

int ENTKVT1ARROW::Start() {
  if (modelFile.empty()) modelFile = "Models\\Weapons\\Bows\\ArrowCarbon.md3";
  Super::Start();
  // Must follow the base's Start, which sets life to 0, and 0 would mean a flight without limit.
  life = kFlightTime;
  tipOffset = kTipOffset;
  return 1;
}

int ENTKVT1ARROW::Update(float dt) {
  // Being stuck does not end this, so the shaft goes on quivering after a hit until the amplitude
  // reaches zero.
  if (isFired && wobbleEnable) Wobble(dt);
  return Super::Update(dt);
}

void ENTKVT1ARROW::Wobble(float dt) {
  wobbleClock += dt;
  wobbleAmplitude = std::max(wobbleAmplitude - dt * kWobbleDecay, 0.0f);
  wobbleAngle = std::sin(wobbleClock * kWobbleRate) * wobbleAmplitude;
}

void ENTKVT1ARROW::OnImpact() { GeSendArrowDone(); }

int ENTKVT1ARROW::Draw() {
  if (!isFired || !model) return kVisitChildren;
  const float width = stuck ? 1 : kFlightWidth;
  MAT4 shaft = Mat4Scaling({width, width, 1});
  if (wobbleEnable) Mat4RotateX(shaft, wobbleAngle);
  Mat4RotateZ(shaft, rollAngle);
  // Set last, so that the widening and the turns do not shift the offset. The depth is the drawn
  // one, -0.4, not the z of tipOffset.
  shaft.SetPosition({tipOffset.x, tipOffset.y, kDrawnTipOffset});
  D3dSetZEnable(true);  // arrows come straight after the sky, and plain-coloured models do not ask for it
  Mdl3SetLodScale(D3dGetViewDistScale() * visFactor * kLodScale);
  D3dSetWorld(shaft * modelMatrix);
  model->Draw();
  return kVisitChildren;
}
