/*
 * Keeps a stock of child objects in the air by launching them again instead of making new ones.
 * Start finds the followed entity and spawns the children, which then move in their own updates.
 * The shower's Update moves the centre first, then switches off gusts that are over, relaunches
 * each child that is too low or out of time, and lets the wind push it. Recalc launches all the
 * children afresh, and spawns them again first if their number was changed.
 */
#include "engine/scene/effects/ballistic_shower.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/entity/script/script_library.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/random.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/scene/effects/ballistic_object.h"
#include "engine/scene/effects/debris.h"

void ENTBALLISTICSHOWER::RegisterProperties(PropertyList<ENTBALLISTICSHOWER>& props) {
  AddName(props);
  props.Caption("Ballistics:");
  props.Int("numBallistics", &Self::numBallistics, 200);
  // The count here must match the size of modelFile, as the one in AddWind must match that of
  // wind.
  for (int i = 0; i < 4; ++i) props.String(Format("modelFile.%i", i), PROP_FIELD(modelFile[i]), 260);
  props.Float("scaleMin", &Self::scaleMin, 0.1f);
  props.Float("scaleMax", &Self::scaleMax, 2);
  props.Vector3("rotVelMin", &Self::rotVelMin);
  AddAxes(props, "rotVelMax", &Self::rotVelMax);
  AddAxes(props, "velMin", &Self::velMin);
  AddAxes(props, "velMax", &Self::velMax);
  props.Float("speedMin", &Self::speedMin);
  props.Float("speedMax", &Self::speedMax, -10);
  props.Float("altMin", &Self::altMin, 100);
  props.Float("altMax", &Self::altMax, 100);
  props.Float("minY", &Self::minY);
  props.Int("type", &Self::type);
  props.Float("mass", &Self::mass, 0.01f);
  props.Vector3("gravity", &Self::gravity, {0, -4.9f, 0});
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Float("radius", &Self::radius, 100);
  props.String("entFollowName", &Self::entFollowName, 32);
  AddWind(props);
}

void ENTBALLISTICSHOWER::AddWind(PropertyList<ENTBALLISTICSHOWER>& props) {
  props.Caption("Wind:");
  props.Bool("enableWind", &Self::enableWind);
  for (int i = 0; i < 10; ++i) {
    props.Caption(Format("Wind %i:", i));
    props.Vector3(Format("wind.%i.pos", i), PROP_FIELD(wind[i].pos));
    props.Vector3(Format("wind.%i.dir", i), PROP_FIELD(wind[i].dir));
    props.Float(Format("wind.%i.mag", i), PROP_FIELD(wind[i].mag));
    props.Float(Format("wind.%i.satDist", i), PROP_FIELD(wind[i].satDist), 1);
    props.Float(Format("wind.%i.falloffDist", i), PROP_FIELD(wind[i].falloffDist), 5);
    props.Bool(Format("wind.%i.on", i), PROP_FIELD(wind[i].on));
  }
}

int ENTBALLISTICSHOWER::Init() {
  SetDefaults();
  return Super::Init();
}

int ENTBALLISTICSHOWER::Start() {
  Super::Start();
  // Looked up before Spawn, which already centres the shower on the followed entity.
  followed = EntFindName(GetRoot(), entFollowName);
  Spawn();
  return 1;
}

int ENTBALLISTICSHOWER::Recalc() {
  if (spawned != numBallistics) Spawn();
  for (ENTBALLISTICOBJECT& object : Children<ENTBALLISTICOBJECT>()) {
    Launch(object, minY);
    object.Start();
  }
  return 1;
}

void ENTBALLISTICSHOWER::Follow() {
  // The height stays the shower's own. Only the centre moves; objects already in the air are not
  // carried along.
  if (followed) pos = {followed->CopyPos().x, pos.y, followed->CopyPos().z};
}

void ENTBALLISTICSHOWER::Spawn() {
  for (ENTBALLISTICOBJECT& object : Children<ENTBALLISTICOBJECT>()) object.Destroy();
  Follow();
  // Holds the number asked for, not the one made. With 150000 asked for, 100000 are made, and
  // comparing against that would make every Recalc spawn again.
  spawned = numBallistics;
  for (int i = 0; i < std::min(numBallistics, kMaxDebris); ++i) SpawnOne();
}

void ENTBALLISTICSHOWER::SpawnOne() {
  ENTBALLISTICOBJECT* const object = EntCreate<ENTBALLISTICOBJECT>(this);
  if (!object) return;
  const std::string& file = modelFile[SlRandRange(0, 4)];
  object->modelFile = file.empty() ? "Models\\Effects\\Snowflake.md3" : file;
  // Goes before the assignments below, because some of them replace what Launch has drawn: the
  // velocity, the spin and, for a rigid body, the acceleration.
  Launch(*object, minY);

  // The object must outlive its fall and its lifetime, since Update takes it back and launches it
  // again.
  object->destroyOnExpire = false;
  object->radius = 1;
  object->type = type;
  if (type == ENTBALLISTICOBJECT::kRigidBody) {
    object->lifetime = 20;
    object->accel = gravity;
  }
  object->mass = mass;
  object->linearVel = Vec3RandomRange(-10, 10);
  object->spin = {SlRandFloatRange(-10, 10), SlRandFloatRange(-10, 10), 0};
  // The size is 1 either way; the random sign lets equal torques turn different bodies in opposite
  // directions.
  for (int axis = 0; axis < 3; ++axis) object->inertia[axis] = SlRandFloatRange(-5, 5) < 0 ? 1 : -1;
  object->restitution = SlRandFloatRange(0.25f, 0.5f);
  object->Start();
}

void ENTBALLISTICSHOWER::Launch(ENTBALLISTICOBJECT& object, float lowestHeight) const {
  const float size = SlRandFloatRange(scaleMin, scaleMax);
  object.scale = {size, size, size};
  object.accel = {0, SlRandFloatRange(speedMin, speedMax), 0};
  const VECTOR3 place = pos + RandomPointInDisc(radius);
  // Spawn and Recalc pass minY, which fills the whole height at once; Update passes altMin, so
  // that a relaunched object enters between altMin and altMax.
  object.SetPos({place.x, SlRandFloatRange(lowestHeight, altMax), place.z});
  const VECTOR3 direction = Vec3Normalize(Vec3RandomRange(velMin, velMax));
  // The box gives only the direction; the speed is 1.5 to 2 however large velMin and velMax are.
  object.linearVel = direction * SlRandFloatRange(1.5f, 2);
  object.spin = Vec3RandomRange(rotVelMin, rotVelMax);
  object.minY = minY - 10;
}

int ENTBALLISTICSHOWER::Update(float dt) {
  Follow();
  if (enableWind) CountDownGusts(dt);
  for (ENTBALLISTICOBJECT& object : Children<ENTBALLISTICOBJECT>()) {
    // A lifetime of 0 means no limit to the object but a relaunch here, so a free-flying object,
    // spawned without one, is launched again by the first update.
    if (object.pos.y < minY || object.lifetime <= 0) {
      Launch(object, altMin);
      object.lifetime = 15;
      object.RandomizeVelocity();
      object.Recalc();  // it has its model already
    }
    // A push is not scaled by the step, so a pause must not add them up.
    if (enableWind && dt > 0) Push(object);
  }
  return kVisitChildren;
}

void ENTBALLISTICSHOWER::CountDownGusts(float dt) {
  for (WindSource& source : wind) {
    // The timer runs only for a source that is on by a gust; one switched on by its property blows
    // without limit. A gust of 0.5 seconds at steps of 0.2 goes to 0.3, 0.1 and -0.1, so it pushes
    // in two steps and is off in the third.
    if (!source.on || !source.gust || (source.gustTimer -= dt) > 0) continue;
    source.on = source.gust = false;
    source.gustTimer = 0;
  }
}

void ENTBALLISTICSHOWER::Push(ENTBALLISTICOBJECT& object) const {
  for (const WindSource& source : wind) {
    const float distance = source.on ? Vec3Distance(source.pos, object.pos) : 0;
    // Zero stands for a source that is off, and also keeps an object at the very centre out of the
    // division below.
    if (distance == 0 || distance >= source.falloffDist) continue;
    // With satDist 1 and mag 2 the factor is 2 at distance 1, 0.5 at distance 4 and 4 at distance
    // 0.5. The length of dir scales the push too.
    object.linearVel += source.dir * (source.satDist / distance * source.mag);
    // No factor exceeds 1 in size, so repeated pushes wear the spin down while flipping it at
    // random.
    object.spin = Vec3MulComponents(object.spin, Vec3RandomRange(-1, 1));
  }
}

void ENTBALLISTICSHOWER::WindGust(int index, float magnitude, float seconds) {
  if (!IsIndexOf(index, wind)) return;
  WindSource& source = wind[index];
  source.mag = magnitude;
  source.on = source.gust = true;
  // A new gust replaces the time left of an earlier one. The changed mag stays after the gust.
  source.gustTimer = seconds;
}

int ENTBALLISTICSHOWER::DrawDev() {
  constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
  DevDrawCube(pos, radius);
  for (const WindSource& source : wind) {
    const uint32_t inner = 0x7F000000 | (source.on ? kBlue : kRed), outer = 0x55000000 | (source.on ? kGreen : kRed);
    DevDrawSphereColored(source.pos, 2 * source.satDist, inner, inner);
    DevDrawSphereColored(source.pos, 2 * source.falloffDist, outer, outer);
    // The OR makes the outer colour opaque: 0x5500FF00 becomes 0xFF00FF00.
    DevDrawDirectionColored(source.pos, source.dir, 0xFF000000 | outer);
  }
  return kVisitChildren;
}

void LbOpenBallisticShower() {
  LbRegisterLibrary("BallisticShower",
                    {{"WindGust", [](ENTBALLISTICSHOWER& shower, int index, float magnitude, float seconds) {
                        shower.WindGust(index, magnitude, seconds);
                      }}});
}
