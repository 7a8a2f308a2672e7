/*
 * Sets a game bird up from its species row, steps and draws it, and answers rays, pellets and the
 * noise of shots. The species has to be set before Start, which loads the model and the sounds it
 * names. Update runs the steps of the current state first and then brings the opacity, the
 * collision box and the animation in line with them. Draw feeds back into that: only a bird that
 * was last drawn skinned is animated. The stock functions share one count for the whole world,
 * which sizes the memory pool and decides how long the splash sound is held.
 */
#include "game/wildlife/birds/game_bird.h"

#include <algorithm>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/block_pool.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/effects/ballistic_object.h"
#include "engine/world/water/ripple_burst.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/creatures/name_stock.h"

namespace {

constexpr char kFeatherFile[] = "Models\\Effects\\Feather.md3";
constexpr char kFurFile[] = "Models\\Effects\\Fur.md3";
constexpr char kSplashFile[] = "Sound\\Animals\\BirdSplash3.wav";
constexpr int kCollisionCategory = 1024;
constexpr float kFadeRate = 0.5f;
constexpr int kRarePercent = 3;
constexpr uint32_t kTargetColor = 0x55FF0000;
constexpr size_t kGunSlot = 9;

// Held so that a burst loads nothing.
std::array<ResRef<MDL3EX>, 2> gDebrisModels;
// Held from the first stock so that a start loads nothing.
ResRef<DS2SAMPLE> gSplashSound;

// Of the world's stocks together.
size_t gStockedBirds = 0;

VECTOR3 RandomInCube(float half) {
  return {SlRandFloatRange(-half, half), SlRandFloatRange(-half, half), SlRandFloatRange(-half, half)};
}

}  // namespace

// The bird comes back neither started nor given speeds; ChooseSpeeds and Start are left to the
// caller. The result is null when it could not be created.
ENTBIRD1* AnimalInfo::CreateBird(ENTBASE* parent) const {
  ENTBIRD1* const bird = EntCreate<ENTBIRD1>(parent, NextSpawnName());
  if (bird) bird->SetSpecies(*this);
  return bird;
}

void ENTBIRD1::RegisterProperties(PropertyList<ENTBIRD1>& props) {
  AddName(props);
  props.Int("type", &Self::type);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Misc:");
  props.Float("visFactor", &Self::visFactor, 1);
  props.Float("visDist", &Self::visDist, 100);
  props.Float("animVisDist", &Self::animVisDist, 100);
  AddDynamics(props);
  props.Caption("Reaction Behavior Control:");
  props.Float("shotSenseRange", PROP_FIELD(shotSense.range), 100);
  props.Float("shotStartlePct", PROP_FIELD(shotSense.startlePct));
  props.Float("shotRunPct", PROP_FIELD(shotSense.runPct));
  props.Caption("Commands:");
  props.Command("Flush", &Self::Flush);
}

void ENTBIRD1::AddDynamics(PropertyList<ENTBIRD1>& props) {
  props.Caption("Dynamics:");
  props.Float("timeToLive", &Self::timeToLive, 40);
  props.Float("timeOfFlight", &Self::timeOfFlight, 38);
  props.Float("speedWalk", &Self::speedWalk, 0.5f);
  props.Float("speedRun", &Self::speedRun, 1.5f);
  props.Float("idleDurMin", PROP_FIELD(idleDur.min), 1);
  props.Float("idleDurMax", PROP_FIELD(idleDur.max), 3);
  props.Float("walkDurMin", PROP_FIELD(walkDur.min), 1);
  props.Float("walkDurMax", PROP_FIELD(walkDur.max), 3);
  props.Float("flushDurMin", PROP_FIELD(flushDur.min), 2);
  props.Float("flushDurMax", PROP_FIELD(flushDur.max), 3);
  props.Float("flapDurMin", PROP_FIELD(flapDur.min), 1);
  props.Float("flapDurMax", PROP_FIELD(flapDur.max), 1);
  props.Float("glideDurMin", PROP_FIELD(glideDur.min), 1);
  props.Float("glideDurMax", PROP_FIELD(glideDur.max), 1);
  props.Bool("fadeIn", &Self::fadeIn, true);
  props.Bool("allowVitalShots", &Self::allowVitalShots, true);
  props.Float("scale", &Self::scale, 1);
  props.Float("mAnimSpeedScale", &Self::animSpeedScale, 1);
  props.Entity("prevWpt", &Self::prevWpt).Flags(0);
  props.Bool("canBeMortWounded", &Self::canBeMortWounded);
  props.Bool("invincible", &Self::invincible);
}

void ENTBIRD1::OnRegisterClass(std::string_view dataPath) {
  gDebrisModels = {Mdl3ExLoad(gDp.Make(kFeatherFile)), Mdl3ExLoad(gDp.Make(kFurFile))};
}

// Drops what the Stock calls have gathered and sets the count to zero, so that the next stock does
// not add to an old total. The debris models stay until the class is unloaded.
void ENTBIRD1::OnResetClass() {
  gStockedBirds = 0;
  NamesOf<ENTBIRD1>().Clear();
  gSplashSound.Reset();
  CreatureBody::ClearStock();
  CreatureSounds::ClearKept();
}

void ENTBIRD1::OnUnloadClass() {
  gDebrisModels = {};
  OnResetClass();
}

void ENTBIRD1::Stock(const AnimalInfo& species, size_t count) {
  gStockedBirds += count;
  // The pool is given the running total, while the names and the bodies get only the increase.
  // Stocks of 20 and then 15 reserve 20 and then 35.
  PoolOf<ENTBIRD1>().Reserve(gStockedBirds);
  NamesOf<ENTBIRD1>().Add(count);
  CreatureBody::Stock(species.animFile, count);
  CreatureSounds::Keep(species);
  if (!gSplashSound) gSplashSound = DS2SAMPLE::CreateFromWav(gDp.Make(kSplashFile));
}

void ENTBIRD1::Unstock(const AnimalInfo& species, size_t count) {
  // The count is unsigned, so it must not go below zero: giving back 12 when 10 are left makes 0
  // instead of a huge number.
  gStockedBirds -= std::min(count, gStockedBirds);
  CreatureBody::Unstock(species.animFile, count);
  CreatureSounds::Release(species);
  // Birds that have started are not affected, since each holds the sound through its own
  // splashSound.
  if (gStockedBirds == 0) gSplashSound.Reset();
}

void* ENTBIRD1::operator new(size_t size) { return PoolOf<ENTBIRD1>().Take(size); }

void ENTBIRD1::operator delete(void* memory, size_t size) { PoolOf<ENTBIRD1>().Give(memory, size); }

// Returns the name that Init borrowed. The two calls belong together, or the stock of names would
// run out of step with the birds.
ENTBIRD1::~ENTBIRD1() { NamesOf<ENTBIRD1>().TakeBack(*this); }

int ENTBIRD1::Init() {
  NamesOf<ENTBIRD1>().Lend(*this);
  Super::Init();
  SetDefaults();
  SetFlags(EF_DRAWREFLECTION);
  clsnCats = kCollisionCategory;
  type = -1;
  speed.SetSmoothTime(0.15f);
  // The heading answers much more slowly than the speed. This time also sets the width of the
  // turning circle that FollowPath reckons with, so a change here moves the point where waypoints
  // count as reached.
  heading.SetSmoothTime(0.75f);
  flightYaw.SetSmoothTime(kTurnTime);
  flightPitch.SetSmoothTime(kTurnTime);
  return 0;
}

// Also fills the health up to the species' full value, so calling it on a wounded bird would heal
// it. The speeds are not set here but in ChooseSpeeds.
void ENTBIRD1::SetSpecies(const AnimalInfo& species) {
  male = species.male;
  animFile = species.animFile;
  animVisDist = species.animVisDist;
  visDist = species.visDist;
  sounds.SetSpecies(species);
  health = maxHealth = species.hitPoints;
  allowVitalShots = species.allowVitalShots;
  canBeMortWounded = species.canBeMortWounded;
}

void ENTBIRD1::ChooseSpeeds(const AnimalInfo& species) {
  speedWalk = SlRandFloatRange(species.walkMin, species.walkMax);
  speedRun = SlRandFloatRange(species.runMin, species.runMax);
  flushSpeed = SlRandFloatRange(species.flushMin, species.flushMax);
}

void ENTBIRD1::Aim(float pitch, float yaw, const MAT4& frame) {
  flightPitch.Reset(pitch);
  flightYaw.Reset(yaw);
  flightFrame = frame;
  // Renewed at once, so that a bird that has not been updated yet already faces the way it will
  // fly.
  forward = FlightDirection();
}

// The pitch tilts the forward axis first, then the yaw turns it, and the frame comes last. With
// both angles at 0 the result is the frame's own forward axis.
VECTOR3 ENTBIRD1::FlightDirection() const {
  return Vec3TransformDir(Mat4RotationX(flightPitch.current).Forward(), Mat4RotationY(flightYaw.current) * flightFrame);
}

int ENTBIRD1::Start() {
  Super::Start();
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  rare = SlRandInt(100) < kRarePercent;
  LoadModel();
  sounds.Load();
  // A bird that was started without any stock in the world loads the sound itself.
  splashSound = gSplashSound ? gSplashSound : DS2SAMPLE::CreateFromWav(gDp.Make(kSplashFile));
  life = timeToLive;
  fade = {.current = 0, .target = 1, .rate = kFadeRate};
  // Set here as well as in Update, so that a draw before the first update does not show the bird
  // opaque for a moment before it fades in.
  body.SetAlpha(fade.current);
  return 0;
}

void ENTBIRD1::LoadModel() {
  if (body.Load(animFile, animVisDist, visDist)) boundingBox = body.Instance()->GetBounds();
}

void ENTBIRD1::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

int ENTBIRD1::Update(float dt) {
  StepsOf(state).Update(*this, dt);
  fade.Update(dt);
  body.SetAlpha(fade.current);
  collisionBox = BoxTransform(boundingBox, body.BoxMatrix(modelMatrix));
  // While the bird is not drawn skinned its clip does not advance here, which saves the work for
  // birds that nobody sees.
  if (drawnSkinned) body.Animate(dt * animSpeedScale);
  return kVisitChildren;
}

void ENTBIRD1::BuildModelMatrix() {
  modelMatrix = Mat4Scaling({scale, scale, scale}) * Mat4FromDirFixedUp(forward);
  // The position is written last and directly, so neither the scale nor the rotation changes it.
  modelMatrix.SetPosition(pos);
}

int ENTBIRD1::Draw() {
  // Cleared before the early return, so that a bird that is hidden or gone is not animated on the
  // strength of an older draw.
  drawnSkinned = false;
  if (!TestClassFlags(ECF_DRAW) || !TestFlags(EF_DRAW) || state == BST_GONE) return kVisitChildren;
  // What has faded away would still cost a skinning, and hide what is drawn behind it later.
  if (state != BST_GONEDEAD) drawnSkinned = body.Draw(modelMatrix) == kAnimDrawnSkinned;
  if (gEngine.debug.showHitZones) DevDrawSphereColored(target, 0.5f, kTargetColor, kTargetColor);
  return kVisitChildren;
}

int ENTBIRD1::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_SHOTNOISE) SenseShot(data.Args().Vector(kGunSlot));
  return kVisitChildren;
}

// A bird that is only startled shows nothing of it.
void ENTBIRD1::SenseShot(VECTOR3 gun) {
  // Only leaves a request behind; the state itself does not change in the middle of an event.
  if (shotSense.React(pos, gun) == NoiseSense::kRun) flushRequest = true;
}

// The zone is cleared before anything else, so a miss never leaves the zone of an earlier ray
// behind. Birds that fade or are gone cannot be hit, while one that lies dead still can. Without
// vital shots the hit counts, but the zone stays -1.
std::optional<float> ENTBIRD1::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  hitZoneIndex = -1;
  if (state == BST_FADEOUT || state == BST_GONEDEAD || state == BST_GONE) return {};
  const std::optional<ZoneHit> hit = body.RayHit({origin, direction}, modelMatrix);
  if (!hit) return {};
  if (allowVitalShots) hitZoneIndex = hit->zone;
  // A ray that starts inside a zone meets it behind its origin; -0.2 becomes 0.
  return std::max(hit->nearDistance, 0.0f);
}

// A pellet hit has no vital zone, so it wipes the one that a ray may have set. A miss leaves that
// zone alone, unlike in RayHitTest.
std::optional<ShotHit> ENTBIRD1::ShotHitTest(VECTOR3 centre, float radius) {
  const std::optional<ShotHit> hit = body.SphereHit(centre, radius, modelMatrix);
  if (hit) hitZoneIndex = -1;
  return hit;
}

// The feathers are children of the bird. The first one that cannot be created ends the burst, as
// the rest are mere decoration.
void ENTBIRD1::SpawnFeathers() {
  for (int count = SlRandRange(10, 20); count > 0; --count) {
    auto* const feather = EntCreate<ENTBALLISTICOBJECT>(this);
    if (!feather) return;
    const VECTOR3 direction = RandomInCube(1);
    feather->modelFile = kFeatherFile;
    feather->pos = pos;
    // The random vector gives only the direction; its length is replaced, so the speed lies
    // between 1.5 and 2 whatever was drawn.
    feather->linearVel = Vec3SetLengthFast(direction, SlRandFloatRange(1.5f, 2));
    feather->accel = {0, -2.5f, 0};
    feather->spin = RandomInCube(5);
    feather->Start();
  }
}

// The leading colons name the free function, which this member of the same name would otherwise
// hide.
void ENTBIRD1::SpawnRipples() const {
  ::SpawnRipples(
      pos,
      {.sizeMin = 0.5f, .sizeMax = 1, .growthMin = 0.4f, .growthMax = 0.6f, .secondsMin = 1.8f, .secondsMax = 2.8f});
}
