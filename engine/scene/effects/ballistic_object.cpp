/*
 * Moves one small model through the air step by step and ends it. Update advances the motion that
 * type selects, counts the lifetime down, rebuilds the matrix for Draw and only then decides
 * whether to destroy the object. A rigid body carries state between steps: TouchGround ends one
 * step by storing an impulse and a contact arm, which drive the bounce and the turning of the
 * next.
 */
#include "engine/scene/effects/ballistic_object.h"

#include "engine/entity/entity.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/kernel/render_state.h"
#include "engine/world/terrain/terrain_base.h"

namespace {

constexpr float kVisFactor = 20;  // small models would fade within a few steps
constexpr float kRandomSpeed = 10;
constexpr float kLeastBounceImpulse = 0.5f;
constexpr float kContactGap = 0.05f;
constexpr float kContactArmLength = 0.01f;
constexpr int kLandSoundGroup = 10;
constexpr float kLandSoundVolume = 0.7f;

}  // namespace

void ENTBALLISTICOBJECT::RegisterProperties(PropertyList<ENTBALLISTICOBJECT>& props) {
  AddName(props);
  AddPlacement(props);
  AddModel(props);
  props.Bool("collides", &ENTBALLISTICOBJECT::collides);
  props.Int("type", &ENTBALLISTICOBJECT::type);
  props.Vector3("linearVel", &ENTBALLISTICOBJECT::linearVel);
  props.Caption("Commands:");
  AddStartCommand(props);
}

int ENTBALLISTICOBJECT::Start() {
  Super::Start();
  visFactor = kVisFactor;
  return 0;
}

void ENTBALLISTICOBJECT::RandomizeVelocity() {
  for (int axis = 0; axis < 3; ++axis) linearVel[axis] = SlRandFloatRange(-kRandomSpeed, kRandomSpeed);
  angularVel = {};
}

int ENTBALLISTICOBJECT::Update(float dt) {
  impulseTimer -= dt;
  if (type == kFreeFlight) Fly(dt);
  if (type == kRigidBody) MoveRigidBody(dt);
  const bool expired = Age(dt);
  PlaceModel();
  if (!destroyOnExpire || !(expired || pos.y < minY)) return kVisitChildren;

  // Not expired means that it fell below minY; if both happen in one step, it goes silently.
  if (!expired) Ds2Play(kLandSoundGroup, landSound, DS2_ONCE, kLandSoundVolume);
  Destroy();
  return kSkipChildren;
}

void ENTBALLISTICOBJECT::Fly(float dt) {
  Mat4RotateX(orientation, dt * spin.x);
  Mat4RotateY(orientation, dt * spin.y);
  // The position comes first because it needs the velocity from the start of the step. With
  // velocity 2, acceleration -10 and a step of 0.1 it moves by 0.2 - 0.05 = 0.15.
  pos += dt * linearVel + (dt * dt / 2) * accel;
  linearVel += dt * accel;
}

void ENTBALLISTICOBJECT::MoveRigidBody(float dt) {
  linearVel += dt * ((mass * accel + impulse) / mass);
  // A fall makes impulse.y positive. With mass 1 and restitution 0.5 it is 1.25 times the falling
  // speed, so falls slower than 0.4 do not bounce.
  if (impulse.y > kLeastBounceImpulse) linearVel = restitution * VECTOR3{linearVel.x, -linearVel.y, linearVel.z};
  pos += dt * linearVel;
  TurnRigidBody(dt);
  // Cleared before TouchGround, so that a contact found in this step still acts in the next.
  if (impulseTimer <= 0) impulse = contactArm = {};
  TouchGround();
}

// Not true dynamics: each step turns the body by all the angles that it has gathered, which makes it tumble.
void ENTBALLISTICOBJECT::TurnRigidBody(float dt) {
  const VECTOR3 torque = Vec3Cross(contactArm, impulse);
  // No component of inertia may be zero; a negative one reverses the turning about its axis.
  const VECTOR3 angularAccel{torque.x / inertia.x, torque.y / inertia.y, torque.z / inertia.z};
  angularVel += (dt * dt / 2) * angularAccel;
  angles += dt * angularVel;
  Mat4RotateX(orientation, angles.x);
  Mat4RotateY(orientation, angles.y);
  Mat4RotateZ(orientation, angles.z);
}

void ENTBALLISTICOBJECT::TouchGround() {
  const ENTTERRAINBASE* const terrain = ENTTERRAINBASE::Cached();
  if (!terrain) return;
  const float groundHeight = terrain->HeightAt(pos);
  pos.y = std::max(pos.y, radius + groundHeight);
  if (pos.y - radius - groundHeight >= kContactGap) return;
  impulse = -mass * (1 + restitution / 2) * linearVel;
  contactArm = -kContactArmLength * Vec3NormalizeFast(terrain->NormalAt({pos.x, groundHeight, pos.z}));
}

bool ENTBALLISTICOBJECT::Age(float dt) {
  // The end is reported once: from then on the lifetime is at or below 0, which reads as no limit.
  if (lifetime <= 0) return false;
  lifetime -= dt;
  return lifetime <= 0;
}

void ENTBALLISTICOBJECT::PlaceModel() { modelMatrix = orientation * Mat4Scaling(scale) * Mat4Translation(pos); }

int ENTBALLISTICOBJECT::Draw() {
  if (!model) return kVisitChildren;
  D3dSetZEnable(true);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  DrawModelAt(modelMatrix);
  return kVisitChildren;
}
