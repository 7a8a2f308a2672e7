/*
 * Throws a burst of free-flying child objects and then waits for them to finish. Start places the
 * spray, creates the pieces and sets its life running; each piece has its own lifetime and needs
 * nothing more from the spray. Update counts down the spray's life and keeps it on the attached
 * entity. It destroys the spray only once the life is over and no child is left.
 */
#include "engine/scene/effects/ballistic_spray.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/random.h"
#include "engine/scene/effects/ballistic_object.h"
#include "engine/scene/effects/debris.h"

void BALLISTICSPRAY::RegisterProperties(PropertyList<BALLISTICSPRAY>& props) {
  AddName(props);
  props.Caption("Position and Orientation");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset);
  props.Angle("pitch", &Self::pitch, 1);
  props.Angle("yaw", &Self::yaw, 1);

  props.Caption("Emitter Properties");
  props.Int("numBallistics", &Self::numBallistics, 100);
  props.Float("length", &Self::length, 10);
  props.Float("width", &Self::width, 2);
  props.Float("radius", &Self::radius, 1);
  props.Float("rate", &Self::rate, 1);
  props.Float("theta", &Self::theta, 1);
  props.Float("lifeSpan", &Self::lifeSpan, 1);
  props.Vector3("gravity", &Self::gravity);

  props.Caption("Ballistics Properties");
  props.Float("lifeSpanMin", &Self::lifeSpanMin);
  props.Float("lifeSpanMax", &Self::lifeSpanMax);
  props.Float("speedMin", &Self::speedMin);
  props.Float("speedMax", &Self::speedMax);
  props.Float("scaleMin", &Self::scaleMin, 1);
  props.Float("scaleMax", &Self::scaleMax, 1);
  // Declared as a whole vector above as well; both forms write the same member.
  AddAxes(props, "gravity", &Self::gravity);
  props.Float("visDist", &Self::visDist, 10);
  props.String("entAttached", &Self::entAttached, 260);
  AddAxes(props, "attachedOffset", &Self::attachedOffset);

  props.Caption("Commands");
  AddStartCommand(props);
}

void BALLISTICSPRAY::RegisterClassProperties(ClassPropertyList& props) { props.Int("flags", &classDesc.flags); }

int BALLISTICSPRAY::Init() {
  SetDefaults();
  // Must follow SetDefaults, so that these values replace the declared defaults.
  radius = pitch = yaw = 0;
  visDist = 400;
  return Super::Init();
}

int BALLISTICSPRAY::Start() {
  Super::Start();
  attached = EntFindName(GetRoot(), entAttached);
  if (attached) pos = attached->CopyPos();
  // Drawn once, so all pieces of a burst have the same size.
  const float size = SlRandFloatRange(scaleMin, scaleMax);
  for (int i = 0; i < std::min(numBallistics, kMaxDebris); ++i) ThrowOne(size);

  state = lifeSpan <= 0 ? State::kEndless : State::kRunning;
  lifeLeft = lifeSpan;
  collisionBox = BoxSetPoint(pos);
  Recalc();
  return 0;
}

void BALLISTICSPRAY::ThrowOne(float size) {
  const VECTOR3 birthplace = pos + RandomPointInDisc(radius);
  const VECTOR3 direction = RandomDirection();
  const VECTOR3 velocity = Vec3SetLengthFast(direction, SlRandFloatRange(1.5f, 2));
  const VECTOR3 spin = Vec3RandomRange(-10, 10);
  // Each component gets its own factor. With gravity (0, -4.9, 0) and speeds from 1 to 2, y lies
  // between -9.8 and -4.9, while x and z stay 0.
  const VECTOR3 accel = Vec3MulComponents(Vec3RandomRange(speedMin, speedMax), gravity);

  ENTBALLISTICOBJECT* const object = EntCreate<ENTBALLISTICOBJECT>(this);
  if (!object) return;
  object->modelFile = modelFile;
  object->SetPos(birthplace);
  object->scale = {size, size, size};
  object->linearVel = velocity;
  object->spin = spin;
  object->accel = accel;
  object->minY = -20;
  // A piece that draws 0 has no time limit and ends only below minY; the spray waits for it.
  object->lifetime = SlRandFloatRange(lifeSpanMin, lifeSpanMax);
  object->Start();
}

VECTOR3 BALLISTICSPRAY::RandomDirection() const {
  const float level = useAngles ? yaw : Vec3Heading(emitDir);
  // With angles, yaw 0.5 and pitch 1 give x and z from 0 to 0.5 and y from 0 to 1. Without them
  // each component can take either sign.
  return Vec3MulComponents(Vec3RandomRange(useAngles ? 0 : -1, 1), {level, pitch, level});
}

int BALLISTICSPRAY::Recalc() {
  SnapToTerrain();
  if (!useAngles) return 1;
  modelMatrix = Mat4RotationX(pitch) * Mat4RotationY(yaw) * Mat4Translation(pos);
  // The Y axis of the turned spray: (0, 1, 0) when pitch and yaw are 0. Without useAngles, emitDir
  // stays as the caller set it.
  emitDir = modelMatrix.Row(1);
  return 1;
}

int BALLISTICSPRAY::Shutdown() {
  // Only marks the end; Update destroys the spray when the pieces in the air are gone.
  state = State::kExpired;
  return -1;
}

int BALLISTICSPRAY::Update(float dt) {
  // Without this flag the life does not run down either, so the spray stays.
  if (!TestClassFlags(ECF_MOVE)) return kVisitChildren;
  // An endless spray never gets to the countdown; only Shutdown ends it.
  if (state == State::kRunning && (lifeLeft -= dt) < 0) state = State::kExpired;
  if (attached) {
    modelMatrix = attached->GetModelMatrix();
    pos = Vec3TransformPoint(attachedOffset, modelMatrix);
  }
  if (state != State::kExpired || FirstChild()) return kVisitChildren;
  Destroy();
  return kSkipChildren;
}

void BALLISTICSPRAY::SetYaw(float angle) {
  yaw = angle;
  Recalc();
}

void BALLISTICSPRAY::SetPitch(float angle) {
  pitch = angle;
  Recalc();
}

void BALLISTICSPRAY::SetPosV(VECTOR3 position) {
  pos = position;
  // The box is a single point and has to move with pos. The matrix is not rebuilt here.
  collisionBox = BoxSetPoint(pos);
}
