/*
 * Keeps one renderer light in step with its entity. Recalc claims a light when the type calls for
 * one and sends it all the settings; in ENTLIGHT2, Update then changes only what flickers or moves
 * with a carrier. The index in `light` is kept across calls, and is given back when the type turns
 * off or the entity is destroyed.
 */
#include "engine/world/sky/light.h"

#include <utility>

#include "engine/entity/entity.h"
#include "engine/platform/random.h"

namespace {

constexpr BOX3 kLocalBox = BoxSetHalfSize(2);
constexpr float kViewAngle = 1.57077f;

void SetLightColor(int light, VECTOR3 color) {
  D3dLightSetDiffuse(light, color);
  D3dLightSetSpecular(light, color);
}

}  // namespace

int ENTLIGHTBASE::Init() {
  Super::Init();
  SetFlags(EF_PASSABLE);
  return 0;
}

int ENTLIGHTBASE::Start() {
  Super::Start();
  return Recalc();
}

int ENTLIGHTBASE::Recalc() {
  // Turns by pitch, then yaw, and moves last. Origin is virtual: for a carried light it gives the
  // offset, so this matrix is then relative to the carrier and FollowCarrier completes it.
  modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(Origin());
  boundingBox = kLocalBox;
  collisionBox = BoxTransform(kLocalBox, modelMatrix);

  // Tested after the boxes are set, so a light that is off still has its bounds.
  if (type <= 0) {
    FreeLight();
    return 0;
  }
  // Claims a light only if none is held; otherwise each Recalc would take another.
  if (light < 0) light = D3dLightAlloc();
  D3dLightSetType(light, type);
  SetLightColor(light, color);
  D3dLightSetPosition(light, pos);
  D3dLightSetSpotCone(light, theta);
  D3dLightSetDirection(light, modelMatrix.Forward());
  D3dLightSetRange(light, range);
  if (type == kLightPoint) D3dLightSetAttenuationMode(light, kAttenuationNone);
  return 0;
}

std::optional<ENTVIEWINFO> ENTLIGHTBASE::GetView() {
  return ENTVIEWINFO{.fov = kViewAngle, .view = Mat4InverseRigid(modelMatrix), .eye = pos};
}

void ENTLIGHTBASE::FreeLight() {
  // The index is already -1 when the light is freed, so a second call, as from OnDestroy after
  // switching off, does nothing.
  if (light >= 0) D3dLightFree(std::exchange(light, -1));
}

void ENTLIGHTBASE::OnDestroy() {
  FreeLight();
  Super::OnDestroy();
}

void ENTLIGHT::RegisterProperties(PropertyList<ENTLIGHT>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Int("type", &Self::type, kLightPoint);
  props.Color3("color", &Self::color);
  props.Float("pitch", &Self::pitch);
  props.Float("yaw", &Self::yaw);
  props.Float("theta", &Self::theta);
  props.Float("range", &Self::range);
}

int ENTLIGHT::Init() {
  ClearFlags(EF_CASTSHADOW);
  return Super::Init();
}

void ENTLIGHT2::RegisterProperties(PropertyList<ENTLIGHT2>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Float("pitch", &Self::pitch);
  props.Float("yaw", &Self::yaw);

  props.Caption("Light");
  props.Int("type", &Self::type, kLightPoint);
  props.Color3("color", &Self::color);
  props.Float("theta", &Self::theta);
  props.Float("range", &Self::range);

  props.Caption("Flickering");
  props.Float("flickerPeriod", &Self::flickerPeriod, 0.1f);
  props.Bool("flickerRange", PROP_FIELD(flickerRange.enabled));
  props.Float("flickerRangeMin", PROP_FIELD(flickerRange.min));
  props.Float("flickerRangeMax", PROP_FIELD(flickerRange.max), 1);
  props.Bool("flickerInten", PROP_FIELD(flickerInten.enabled));
  props.Float("flickerIntenMin", PROP_FIELD(flickerInten.min));
  props.Float("flickerIntenMax", PROP_FIELD(flickerInten.max), 1);

  props.Caption("Attachment");
  props.Bool("attachTo", &Self::attachTo);
  props.String("entAttachName", &Self::entAttachName, kMaxNameLength + 1);
  props.Vector3("offset", &Self::offset);

  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

int ENTLIGHT2::Recalc() {
  // Has to come before the base's Recalc, which builds the matrix from Origin, and Origin depends
  // on the carrier. Without a carrier the light stays at pos.
  carrier = attachTo ? EntFind<ENTTYPICAL>(GetRoot(), entAttachName) : nullptr;
  return Super::Recalc();
}

int ENTLIGHT2::Update(float dt) {
  if (light >= 0 && (flickerInten.enabled || flickerRange.enabled)) StepFlicker(dt);
  if (carrier) FollowCarrier();
  return kVisitChildren;
}

void ENTLIGHT2::StepFlicker(float dt) {
  flickerTimer -= dt;
  if (flickerTimer > 0) return;
  // Adds the period instead of restarting from it, so that the overshoot is not lost: with a
  // period of 0.1, a timer at -0.02 goes on from 0.08. One call makes at most one change.
  flickerTimer += flickerPeriod;
  // Scales the configured colour, not the last one shown, so the random factors do not build up.
  // The range below is an absolute distance that stands in for `range`.
  if (flickerInten.enabled) SetLightColor(light, color * SlRandFloatRange(flickerInten.min, flickerInten.max));
  if (flickerRange.enabled) D3dLightSetRange(light, SlRandFloatRange(flickerRange.min, flickerRange.max));
}

void ENTLIGHT2::FollowCarrier() {
  const MAT4 world = modelMatrix * carrier->GetModelMatrix();
  // Overwrites pos with the world position, so once attachTo is turned off, Recalc leaves the
  // light where its carrier last had it.
  pos = world.Position();
  D3dLightSetPosition(light, pos);
  D3dLightSetDirection(light, world.Forward());
  collisionBox = BoxTransform(kLocalBox, world);
}
