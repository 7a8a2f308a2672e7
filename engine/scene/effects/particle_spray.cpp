/*
 * Emits sprites from a point, a disc or a rectangle into a PARTICLEPOOL, which ages, moves and
 * draws them. Start has to come first, because it makes the pool; each Update then counts down the
 * emission time, emits what is due, moves the particles and last follows the attached entity. A
 * particle gets its start values and its rates of change once, at birth, so later changes to
 * colors, sizes or speeds affect new particles only. Once the emission has ended and the pool is
 * empty, the spray destroys itself.
 */
#include "engine/scene/effects/particle_spray.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/environment.h"

namespace {

constexpr size_t kTextSize = 260;
constexpr float kFullTurn = 6.28f;
// An acceleration for each unit of wind; DriftWithWind turns it into a distance.
constexpr float kWindPush = 20;
constexpr uint32_t kDevColor = 0x300000FF;

// One mesh for all sprays, made when the class is registered and released when it is unloaded.
// DrawDev scales it to each rectangle.
std::unique_ptr<MESHBUFFER> devPlane;

float RandomSigned() { return SlRandFloatRange(-1, 1); }

float Varied(float value, float variation) { return FltSaturate(RandomSigned() * variation + value); }

// A particle without a life may still be drawn in a pause, so its rates must stay finite.
template <class Value>
Value RateOver(float life, Value from, Value to) {
  return life > 0 ? (to - from) / life : Value{};
}

}  // namespace

void PARTICLESPRAY::AddEmitter(PropertyList<PARTICLESPRAY>& props) {
  props.Caption("Emitter Properties");
  props.Int("maxParticles", &Self::maxParticles, 100);
  props.Int("particleType", &Self::particleType);
  props.Int("type", &Self::type);
  props.Float("length", &Self::length, 10);
  props.Float("width", &Self::width, 2);
  props.Float("radius", &Self::radius, 1);
  props.Float("rate", &Self::rate, 1);
  props.Float("theta", &Self::theta, 1);
  props.Float("lifeSpan", &Self::lifeSpan, 1);
  props.Vector3("gravity", &Self::gravity);
  props.String("textureFile", &Self::textureFile, kTextSize);
}

void PARTICLESPRAY::AddParticles(PropertyList<PARTICLESPRAY>& props) {
  props.Caption("Particle Properties");
  props.Float("lifeSpanMin", &Self::lifeSpanMin);
  props.Float("lifeSpanMax", &Self::lifeSpanMax);
  props.Float("sizeInitial", &Self::sizeInitial);
  props.Float("sizeFinal", &Self::sizeFinal);
  props.Float("sizeVar", &Self::sizeVar);
  props.Float("speedMin", &Self::speedMin);
  props.Float("speedMax", &Self::speedMax);
  props.Float("rotation", &Self::rotation);
  props.Float("rotRate", &Self::rotRate);
  props.Color4("colorInitial", &Self::colorInitial);
  props.Color4("colorFinal", &Self::colorFinal);
  props.Color4("colorVar", &Self::colorVar);
  props.Bool("destBlend", &Self::destBlend, true);
  props.Float("visDist", &Self::visDist, 10);
}

void PARTICLESPRAY::RegisterProperties(PropertyList<PARTICLESPRAY>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position and Orientation");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset);
  props.Angle("pitch", &Self::pitch, 1);
  props.Angle("yaw", &Self::yaw, 1);
  AddEmitter(props);
  AddParticles(props);
  props.String("entAttached", &Self::entAttached, kTextSize);
  props.Float("attachedOffset.x", PROP_FIELD(attachedOffset.x));
  props.Float("attachedOffset.y", PROP_FIELD(attachedOffset.y));
  props.Float("attachedOffset.z", PROP_FIELD(attachedOffset.z));
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW, EF_PARENTRELATIVE, EF_PASSABLE});
  props.Caption("Commands");
  AddStartCommand(props);
}

void PARTICLESPRAY::RegisterClassProperties(ClassPropertyList& props) { props.Int("flags", &classDesc.flags); }

void PARTICLESPRAY::OnRegisterClass(std::string_view) { devPlane = D3dMeshPlane(); }

void PARTICLESPRAY::OnUnloadClass() { devPlane.reset(); }

int PARTICLESPRAY::Init() {
  agl = true;
  return Super::Init();
}

int PARTICLESPRAY::Start() {
  Super::Start();
  // A second Start replaces the pool, and the particles of the old one go with it. This comes
  // before Recalc, which passes destBlend on to the pool.
  pool.emplace(maxParticles, I3DTEXTURE2::Load(gDp.Make(textureFile)));
  attached = EntFindName(GetRoot(), entAttached);
  environment = EntFind<ENTENVIRONMENT>(GetRoot(), "Environment");
  // The sign of lifeSpan is looked at only here, so a change to it while the spray runs has no
  // effect before the next Start.
  state = lifeSpan <= 0 ? State::kEndless : State::kRunning;
  lifeLeft = lifeSpan;
  emitCarry = 0;
  collisionBox = BoxSetPoint(pos);
  Recalc();
  return 0;
}

int PARTICLESPRAY::Recalc() {
  SnapToTerrain();
  if (useAngles) {
    // Pitch turns first, then yaw, and the translation comes last so that the turns are about the
    // emitter's own origin.
    modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(pos);
    emitDir = modelMatrix.Up();
  }
  // The pool keeps its own copy of the blend mode, so a changed destBlend shows only after the
  // next Recalc.
  if (pool) pool->additive = destBlend;
  return 1;
}

int PARTICLESPRAY::Shutdown() {
  // Update goes on moving the particles that are left, and destroys the spray when the last one is
  // gone.
  state = State::kStopped;
  return -1;
}

void PARTICLESPRAY::SetYaw(float angle) {
  yaw = angle;
  Recalc();
}

void PARTICLESPRAY::SetPitch(float angle) {
  pitch = angle;
  Recalc();
}

void PARTICLESPRAY::SetPosXYZ(float x, float y, float z) {
  SetPosV({x, y, z});
  rotation = 0;
}

void PARTICLESPRAY::SetPosV(VECTOR3 position) {
  pos = position;
  // The box shrinks to the point until MoveParticles next widens it around the particles.
  collisionBox = BoxSetPoint(pos);
}

void PARTICLESPRAY::SetEmitDir(VECTOR3 direction) {
  emitDir = direction;
  // Otherwise the next Recalc would overwrite the direction with one made from pitch and yaw.
  useAngles = false;
}

int PARTICLESPRAY::Update(float dt) {
  // Outside its draw layer, or while movement is off for the class, the spray stands still:
  // neither its own time nor that of its particles runs on.
  if (!IsInDrawLayer() || !TestClassFlags(ECF_MOVE)) return kVisitChildren;
  // Counting first means that the frame in which the time runs out emits nothing more by rate.
  CountDown(dt);
  if (pool) {
    if (state != State::kStopped) EmitByRate(dt);
    MoveParticles(dt);
  }
  if (!pool || (state == State::kStopped && pool->Live().empty())) {
    Destroy();
    return kSkipChildren;
  }
  // This follows the emission, so particles emitted by rate use the position found in the frame
  // before.
  FollowAttached();
  return kVisitChildren;
}

void PARTICLESPRAY::CountDown(float dt) {
  if (state != State::kRunning) return;
  lifeLeft -= dt;
  // At exactly 0 the spray still runs; it takes a value below that to stop it.
  if (lifeLeft < 0) state = State::kStopped;
}

void PARTICLESPRAY::MoveParticles(float dt) {
  if (particleType == kSwirling) {
    DriftWithWind(dt);
    pool->StepSwirling(dt);
  } else {
    pool->Step(dt, gravity);
  }
  if (floorOn) pool->LiftTo(floorY);
  if (ceilingOn) pool->RemoveAbove(ceilingY);
  // Comes last, so that the box fits the particles after the floor has lifted some and the ceiling
  // has removed others. Draw culls with it.
  collisionBox = pool->BoundsWith(pos);
}

void PARTICLESPRAY::DriftWithWind(float dt) {
  if (!environment) return;
  // The distance covered from rest in one step under a constant acceleration, a * t * t / 2. With
  // a step of 0.1 the emitter moves by 20 * 0.01 / 2 = 0.1 of the flattened wind vector. No speed
  // is carried over to the next step.
  pos += Vec3Flat(environment->GetWindState()) * (kWindPush * dt * dt / 2);
  Recalc();
}

void PARTICLESPRAY::FollowAttached() {
  if (!attached) return;
  // Takes over the whole matrix, so that a rectangle turns with the entity. The direction of
  // emission stays as it is.
  modelMatrix = attached->GetModelMatrix();
  pos = Vec3TransformPoint(attachedOffset, modelMatrix);
}

void PARTICLESPRAY::EmitByRate(float dt) {
  // A rate of 0 would also be a divisor below.
  if (!pool || rate <= 0) return;
  emitCarry += dt;
  const int due = ToInt(rate * emitCarry);
  // Keeps the time that was too short for another particle. At a rate of 4 with 0.3 seconds
  // gathered, 1.2 gives one particle, which uses up 0.25 seconds and leaves 0.05. The time of all
  // due particles is taken off, even when the loop below emits fewer.
  emitCarry -= static_cast<float>(due) / rate;
  // Any more would only replace each other.
  for (int i = 0; i < std::min(due, pool->Capacity()); ++i) EmitAt(pos);
}

void PARTICLESPRAY::EmitBurst(VECTOR3 velocity) {
  for (int i = 0; i < burstCount; ++i) EmitParticle(pos, velocity);
}

void PARTICLESPRAY::EmitParticle(VECTOR3 position, VECTOR3 velocity) {
  if (!pool) return;
  PARTICLE particle;
  particle.angle = SlRandFloatRange(0, kFullTurn);
  particle.spinRate = SlRandFloatRange(-rotRate, rotRate);
  // The life has to be known before the color and the size are chosen, since both divide by it to
  // get their rates.
  particle.life = SlRandFloatRange(lifeSpanMin, lifeSpanMax);
  ChooseColor(particle);
  ChooseSize(particle);
  const float speed = SlRandFloatRange(speedMin, speedMax);
  particle.velocity = Vec3RandomSpread(emitDir, theta) * speed + velocity;
  // Kept apart from the birthplace, because swirling particles circle this point.
  particle.emissionPoint = position;
  particle.position = ChooseBirthplace(position);
  pool->Add(particle);
}

void PARTICLESPRAY::ChooseColor(PARTICLE& particle) const {
  particle.alpha = Varied(colorInitial.w, colorVar.w);
  for (int i = 0; i < 3; ++i) particle.color[i] = Varied(colorInitial.Xyz()[i], colorVar.Xyz()[i]);
  // The final color has no variation, so particles that start out different end alike. From an
  // alpha of 1 to 0 in a life of 2 seconds the rate is -0.5.
  particle.alphaRate = RateOver(particle.life, particle.alpha, colorFinal.w);
  particle.colorRate = RateOver(particle.life, particle.color, colorFinal.Xyz());
}

void PARTICLESPRAY::ChooseSize(PARTICLE& particle) const {
  // The variation is a share of the size: 0.2 on a size of 2 gives 1.6 to 2.4. Start and end are
  // drawn separately, so one particle may start large and end small for its kind.
  particle.size = (RandomSigned() * sizeVar + 1) * sizeInitial;
  const float endSize = (RandomSigned() * sizeVar + 1) * sizeFinal;
  particle.sizeRate = RateOver(particle.life, particle.size, endSize);
}

VECTOR3 PARTICLESPRAY::ChooseBirthplace(VECTOR3 position) const {
  if (type != kRectangleEmitter) return radius <= 0 ? position : pos + RandomPointInDisc(radius);
  // Centers the range on the emitter: a width of 2 gives -1 to 1. The matrix then turns and moves
  // the point into the world.
  const float x = SlRandFloatRange(0, width) - width / 2;
  const float z = SlRandFloatRange(0, length) - length / 2;
  return Vec3TransformPoint({x, 0, z}, modelMatrix);
}

int PARTICLESPRAY::Draw() {
  if (!ShouldDraw() || !pool) return kVisitChildren;
  // The particles and the box are in world coordinates already.
  D3dSetWorld(Mat4Identity());
  float distance = 0;
  if (!D3dIsBoxVisible(collisionBox, &distance) || distance > D3dGetViewDistScale() * visDist) return kSkipChildren;
  pool->Draw();
  return kVisitChildren;
}

int PARTICLESPRAY::DrawDev() {
  if (!TestClassFlags(ECF_DRAWDEV)) return kVisitChildren;
  D3dSetAlphaTest(false);
  D3dUseAlphaBlend();
  D3dUseDepth(false);
  D3dUseUnlit();
  D3dUseSolid(gpu::Cull::kNone);
  D3dUseFactorOnly();
  D3dSetTextureFactor(kDevColor);
  D3dSetWorld(Mat4Translation(pos));
  D3dShapeDrawSphere();
  if (type == kRectangleEmitter) {
    // The scaling comes before the matrix so that it stretches the plane along the emitter's own
    // axes, as in ChooseBirthplace.
    D3dSetWorld(Mat4Scaling({width, 1, length}) * modelMatrix);
    devPlane->Draw();
  }
  return Super::DrawDev();
}
