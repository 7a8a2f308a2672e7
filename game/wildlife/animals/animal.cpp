/*
 * Spawns, updates, draws and wounds a huntable animal. CreateAnimal takes pooled memory and copies
 * the species, Start loads the body, and Update runs the current state before it brings the fear
 * source, collision box and animation into line. A hit test records where the blood starts and,
 * for a ray, the vital zone; TakeDamage then lowers the health and picks a wound reaction or a
 * death, both entered through ChangeState. Noises of shots, hits and kills only raise request
 * flags.
 */
#include "game/wildlife/animals/animal.h"

#include <algorithm>

#include "engine/entity/engine_state.h"
#include "engine/entity/ent_dev_draw.h"
#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/platform/block_pool.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/paths/fear.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/creatures/name_stock.h"

namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kNoWater = -100000;
constexpr int kWoundFear = 2, kPredatorFear = 4;  // types of ENTFEAR
constexpr float kPredatorFearLead = 3.5f;
constexpr size_t kNoisePositionSlot = 9;
constexpr uint32_t kFemaleTint = 0x80FF0000;
constexpr uint32_t kTargetMarkColor = 0x55FF0000;
constexpr float kHealthBarWidth = 60, kHealthBarHeight = 8;  // pixels

// Of the world's reservations together.
size_t reservedAnimals = 0;

}  // namespace

ENTANIMAL1::Shared ENTANIMAL1::shared;

// The pool is told the running total, the names and fears only the increase: calls with 10 and
// then 5 pass 10 and 15 to the pool, but 10 and 5 to the others.
void ENTANIMAL1::Reserve(size_t count) {
  reservedAnimals += count;
  PoolOf<ENTANIMAL1>().Reserve(reservedAnimals);
  NamesOf<ENTANIMAL1>().Add(count);
  ENTFEAR::Reserve(count);  // a wolf's at its start, another's when it is first hit
}

void ENTANIMAL1::OnResetClass() {
  // Otherwise the next stage's reservations would be added to those of the last one.
  reservedAnimals = 0;
  NamesOf<ENTANIMAL1>().Clear();
  ClearDustStock();
}

void* ENTANIMAL1::operator new(size_t size) { return PoolOf<ENTANIMAL1>().Take(size); }

void ENTANIMAL1::operator delete(void* memory, size_t size) { PoolOf<ENTANIMAL1>().Give(memory, size); }

ENTANIMAL1* AnimalInfo::CreateAnimal(ENTBASE* parent) const {
  ENTANIMAL1* const animal = EntCreate<ENTANIMAL1>(parent);
  if (!animal) return nullptr;
  animal->SetName(NextSpawnName());
  animal->CopySpecies(*this);
  return animal;
}

void ENTANIMAL1::RegisterProperties(PropertyList<ENTANIMAL1>& props) {
  AddName(props);
  props.Int("type", PROP_FIELD(stored.type));
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Misc:");
  props.Float("visFactor", PROP_FIELD(stored.visFactor), 1);
  props.Float("visDist", &Self::visDist, 100);
  props.Float("animVisDist", &Self::animVisDist, 100);
  props.Bool("snapToTerrain", &Self::snapToTerrain, true);
  props.Bool("chargeWhenShot", &Self::chargeWhenShot);
  props.Int("attackType", &Self::attackType);
  props.Float("staticAttackDist", &Self::staticAttackDist, 3.5f);
  props.Float("strafeAttackDist", &Self::strafeAttackDist, 3.5f);
  props.Float("camRelAttackDist", &Self::camRelAttackDist, 3.5f);
  props.Float("staticAttackDelay", &Self::staticAttackDelay, 1.5f);
  props.Float("strafeAttackDelay", &Self::strafeAttackDelay, 1.5f);
  props.Float("camRelAttackDelay", &Self::camRelAttackDelay, 1.5f);
  props.Float("chargeWarnDelay", PROP_FIELD(stored.chargeWarnDelay), 1.5f);
  props.Float("postAttackDir", &Self::postAttackDir, 90);
  props.Bool("postAttackRand", &Self::postAttackRand, true);
  props.Float("postAttackTimer", &Self::postAttackTimer, 2);
  props.Float("goneFadeTimer", &Self::goneFadeTimer, 1);
  props.Int("femaleType", PROP_FIELD(stored.femaleType));
  props.Bool("fadeIn", &Self::fadeIn, true);
  props.Bool("allowVitalShots", &Self::allowVitalShots, true);
  props.Bool("makeDust", &Self::makeDust, true);
  props.Int("attackDamage", PROP_FIELD(stored.attackDamage));
  props.Float("scale", &Self::scale, 1);
  props.Float("animSpeedScale", &Self::animSpeedScale, 1);
  props.Entity("prevWpt", &Self::prevWpt).Flags(0);
  props.Bool("canBeMortWounded", &Self::canBeMortWounded);
  props.Bool("isSpecial", &Self::isSpecial);
  props.Bool("bulletCamMe", &Self::bulletCamMe);
  props.Caption("Reaction Behavior Control:");
  props.Bool("neverLimp", &Self::neverLimp);
  props.Float("shotSenseRange", PROP_FIELD(shotSense.range), 100);
  props.Float("shotStartlePct", PROP_FIELD(shotSense.startlePct));
  props.Float("shotRunPct", PROP_FIELD(shotSense.runPct));
  props.Float("hitSenseRange", PROP_FIELD(hitSense.range), 10);
  props.Float("hitStartlePct", PROP_FIELD(hitSense.startlePct));
  props.Float("hitRunPct", PROP_FIELD(hitSense.runPct));
  props.Float("killSenseRange", PROP_FIELD(killSense.range), 10);
  props.Float("killStartlePct", PROP_FIELD(killSense.startlePct));
  props.Float("killRunPct", PROP_FIELD(killSense.runPct));
}

void ENTANIMAL1::CopySpecies(const AnimalInfo& info) {
  male = info.male;
  rare = info.rare;
  modelFile = info.animFile;
  sounds.SetSpecies(info);
  visDist = info.visDist;
  animVisDist = info.animVisDist;
  fadeIn = info.fadeIn;
  goneFadeTimer = info.goneFadeTimer;
  makeDust = info.makeDust;
  dustRateRun = info.dustRateRun;
  dustRadInitial = info.dustRadInitial;
  dustRadFinal = info.dustRadFinal;
  shotSense = {info.shotSenseRange, info.shotStartlePct, info.shotRunPct};
  hitSense = {info.hitSenseRange, info.hitStartlePct, info.hitRunPct};
  killSense = {info.killSenseRange, info.killStartlePct, info.killRunPct};

  // These start equal because TakeDamage takes health == maxHealth as the sign of a first hit, and
  // Draw shows the bar only below maxHealth.
  health = maxHealth = info.hitPoints;
  canBeMortWounded = info.canBeMortWounded;
  allowVitalShots = info.allowVitalShots;
  bulletCamMe = info.bulletCamMe;

  // Whether and how it attacks is up to the stage.
  chargeWhenShot = false;
  // This overwrites any earlier choice, so a spawner has to set its own attack after CopySpecies.
  attackType = ATK_STATIC;
  attackRepeat = info.attackRepeat;
  staticAttackDist = info.staticAttackDist;
  strafeAttackDist = info.strafeAttackDist;
  camRelAttackDist = info.camRelAttackDist;
  staticAttackDelay = info.staticAttackDelay;
  strafeAttackDelay = info.strafeAttackDelay;
  camRelAttackDelay = info.camRelAttackDelay;
  camRelVertOffset = info.camRelVertOffset;
  camRelDistOffset = info.camRelDistOffset;
  postAttackDir = info.postAttackDir;
  postAttackRand = info.postAttackRand;
  postAttackTimer = info.postAttackTimer;

  stored.femaleType = info.femaleType;
  stored.attackDamage = info.attackDamage;
  stored.chargeWarnDelay = info.chargeWarnDelay;
  stored.dustRateWalk = info.dustRateWalk;
  stored.camShakePitch = info.camShakePitch;
  stored.camShakeYaw = info.camShakeYaw;
  stored.camShakeRoll = info.camShakeRoll;
  stored.camShakeMoveTime = info.camShakeMoveTime;
  stored.camShakeBackTime = info.camShakeBackTime;
  stored.headShotBonus = info.headShotBonus;
  stored.heartShotBonus = info.heartShotBonus;
  stored.lungShotBonus = info.lungShotBonus;
  stored.headShotDamage = info.headShotDamage;
  stored.heartShotDamage = info.heartShotDamage;
  stored.lungShotDamage = info.lungShotDamage;
}

void ENTANIMAL1::SetSpeciesRow(int row) {
  // Start compares this with AID_WOLF to decide on the predator's fear, so the row has to be set
  // before Start.
  species = row;
  if (!male) std::fill(stored.tints.begin() + 1, stored.tints.end(), kFemaleTint);
}

ENTANIMAL1::~ENTANIMAL1() { NamesOf<ENTANIMAL1>().TakeBack(*this); }

int ENTANIMAL1::Init() {
  NamesOf<ENTANIMAL1>().Lend(*this);
  const int result = Super::Init();
  SetFlags(EF_DRAWREFLECTION);
  clsnCats = 1024;
  stored.type = -1;
  speed.SetSmoothTime(0.5f);
  heading.SetSmoothTime(0.75f);
  return result;
}

int ENTANIMAL1::Start() {
  Super::Start();
  const auto* const water = EntFind<ENTTYPICAL>(GetRoot(), "Water");
  waterLevel = water ? water->pos.y : kNoWater;
  if (body.Load(modelFile, animVisDist, visDist)) {
    boundingBox = body.Instance()->GetBounds();
    fadeInTimer = kFadeInTime;
    // A step of 0 makes an animal that fades in fully transparent before its first draw: 1 - 0.5 /
    // 0.5 = 0.
    UpdateFadeIn(0);
  }
  runVoice.Stop();
  sounds.Load();
  healthBar.Init();
  EnterInitialState(ST_IDLE);
  // The collision box below is made with this matrix, so the matrix has to be built first.
  BuildModelMatrix();
  collisionBox = BoxTransform(boundingBox, body.BoxMatrix(modelMatrix));
  if (makeDust && !dust) StartDust();
  if (species == AID_WOLF) DropFear(10, kPredatorFear);
  Recalc();
  return 1;
}

int ENTANIMAL1::Recalc() {
  // Checked at each Recalc, so an animal marked special after Start still gets its sparkles, and
  // gets them once.
  if (isSpecial && !sparkles) StartSparkles();
  return 1;
}

void ENTANIMAL1::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  runVoice.Stop();
  StopEffects();
  if (sparkles) sparkles->Shutdown();
  Super::OnDestroy();
}

int ENTANIMAL1::Update(float dt) {
  if (!active) return kVisitChildren;
  if (fadeTimer < 0) body.PrefetchPose();
  UpdateState(dt);
  UpdateEffects();
  // The fear source follows the animal. A predator's is held 3.5 units ahead in its direction of
  // movement, so that it lies where the predator is going; a wounded animal's stays at its
  // position.
  if (fear) fear->pos = fear->type == kPredatorFear ? pos + Vec3SetLengthFast(velocity, kPredatorFearLead) : pos;
  UpdateFadeIn(dt);
  collisionBox = BoxTransform(boundingBox, body.BoxMatrix(modelMatrix));
  if (fadeTimer < 0) body.Animate(dt * animSpeedScale);
  UpdateSparkles(dt);
  return kVisitChildren;
}

// Counts down from kFadeInTime and raises the alpha to match: after 0.1 of the 0.5 seconds it is 1
// - 0.4 / 0.5 = 0.2. Once the timer reaches 0 this leaves the alpha alone, so it cannot disturb a
// later fade. Without fadeIn the timer runs but the alpha is not touched.
void ENTANIMAL1::UpdateFadeIn(float dt) {
  if (fadeInTimer <= 0) return;
  fadeInTimer = std::max(fadeInTimer - dt, 0.0f);
  if (fadeIn) body.SetAlpha(1 - fadeInTimer / kFadeInTime);
}

// Heading 0 looks along +z and a quarter turn along +x. The side axis is built from the scaled
// forward axis and so has the scale already. Only the heading turns the model, which therefore
// stays upright on slopes.
void ENTANIMAL1::BuildModelMatrix() {
  const VECTOR3 ahead = VECTOR3{std::sin(heading.current), 0, std::cos(heading.current)} * scale;
  modelMatrix = Mat4FromAxes({ahead.z, 0, -ahead.x}, kUp * scale, ahead, pos);
}

void ENTANIMAL1::FaceEntity(const ENTBASE* entity) {
  const auto* const other = EntCast<ENTTYPICAL>(entity);
  if (!other) return;
  SetHeading(Vec3Heading(other->pos - pos));
  // Lets the new heading show at once, without waiting for the next time the matrix is built.
  BuildModelMatrix();
}

bool ENTANIMAL1::DrawBody() {
  if (!active || !TestClassFlags(ECF_DRAW) || !TestFlags(EF_DRAW)) return false;
  body.Draw(modelMatrix);
  return true;
}

int ENTANIMAL1::DrawReflection() {
  if (TestFlags(EF_DRAWREFLECTION)) DrawBody();
  return kVisitChildren;
}

int ENTANIMAL1::Draw() {
  if (!DrawBody()) return kVisitChildren;
  if (debugColor) {
    const MAT4 boxMatrix = body.BoxMatrix(modelMatrix);
    EntDevDrawBox(boundingBox, &boxMatrix, debugColor);
  }
  if (health > 0 && health < maxHealth) DrawHealthBar();
  if (gEngine.debug.showHitZones) DevDrawSphereColored(target, 0.5f, kTargetMarkColor, kTargetMarkColor);
  if (gEngine.debug.showAnimalNames) DrawLabel(GetName());
  return kVisitChildren;
}

// Projects a point at the height of the model to find the bar's place, then draws the bar in
// pixels with an orthographic projection. The camera's view and projection are put back for
// whatever is drawn next; the world matrix is left at identity.
void ENTANIMAL1::DrawHealthBar() {
  D3dSetWorld(modelMatrix);
  const VECTOR3 top = D3dProjectPoint({0, boundingBox.Size().z, 0});  // the model's box has z up
  // A point behind the camera or almost at it has no usable place on the screen.
  if (top.z <= 0.01f) return;
  const float width = static_cast<float>(gView.width), height = static_cast<float>(gView.height);
  // The projected x runs from -1 to 1: with x = 0 on a view 800 wide, the bar goes from 370 to
  // 430. The projected y grows upwards and pixels grow downwards, hence the 1 - y below.
  healthBar.left = (1 + top.x) / 2 * width - kHealthBarWidth / 2;
  healthBar.right = healthBar.left + kHealthBarWidth;
  healthBar.bottom = (1 - top.y) / 2 * height;
  healthBar.top = healthBar.bottom - kHealthBarHeight;
  healthBar.value = static_cast<float>(health) / static_cast<float>(maxHealth);

  const MAT4 view = D3dGetView(), projection = D3dGetProjection();
  D3dSetWorld(Mat4Identity());
  D3dSetView(Mat4Identity());
  D3dSetProjection(D3dOrtho(width, height, 0, 200));
  healthBar.Draw();
  D3dSetView(view);
  D3dSetProjection(projection);
}

std::optional<float> ENTANIMAL1::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  // Cleared before any return, so that a miss does not leave the zone of an earlier ray.
  vitalZone = -1;
  if (!active || IsIn({ST_COLLAPSE, ST_DEAD, ST_FADEOUT})) return {};
  const auto hit = body.RayHit({origin, direction}, modelMatrix, shared.hitRadiusFactor);
  if (!hit) return {};
  // Without vital shots the ray still hits, but the zone stays -1.
  if (allowVitalShots) vitalZone = hit->zone;
  bloodDirection = direction;
  bloodPoint = hit->centre;
  // A negative near distance means that the ray starts inside the zone, so the way out counts:
  // with near -0.5 and far 1.5 the result is 1.5.
  return hit->nearDistance < 0 ? hit->farDistance : hit->nearDistance;
}

// Records only the blood point; vitalZone and bloodDirection keep what the last ray gave them.
std::optional<ShotHit> ENTANIMAL1::ShotHitTest(VECTOR3 centre, float radius) {
  const auto hit = active ? body.SphereHit(centre, radius, modelMatrix) : std::nullopt;
  if (hit) bloodPoint = hit->point;
  return hit;
}

int ENTANIMAL1::TakeDamage(int damage, int side) {
  // Stored first, as Die reads it to choose the side of the fall.
  hitSide = side;
  Bleed();
  GeSendAnimalHit(0, pos);
  // Has to come before the subtraction, which ends the equality that marks a first hit. A wolf
  // already has a fear source, which is then reused with the new radius and type.
  if (health == maxHealth) DropFear(5, kWoundFear);
  // The 64-bit difference cannot overflow: health -10 less damage 2147483647 is -2147483657, which
  // is clamped to INT32_MIN.
  health = static_cast<int>(std::clamp<int64_t>(int64_t{health} - damage, INT32_MIN, INT32_MAX));
  // The jump has to be noted before the reaction or death below changes the state.
  if (state == ST_WPT_JUMP) hitWhileJumping = true;
  health > 0 ? ReactToWound() : Die();
  return health;
}

void ENTANIMAL1::ReactToWound() {
  // The division is not an integer one: with a maxHealth of 5 the half is 2.5, so a health of 2
  // already makes it limp.
  if (health < maxHealth / 2.0 && !neverLimp) {
    // An animal that is charging or attacking is not slowed down to a limp.
    if (!IsIn({ST_ATTACK_CAM_REL, ST_ATTACK_STRAFE, ST_ATTACK_STATIC, ST_WPT_CHARGE, ST_CAM_CHARGE}))
      ChangeState(kAnimalLimp);
    stored.fear = false;
  }
  sounds.Play(sounds.grunt, pos);
  if (state != kAnimalHitReaction) ChangeState(kAnimalHitReaction);
  // Comes last, so that the charge takes over from the limp and the hit reaction requested above.
  if (chargeWhenShot) ChangeState(ST_CAM_CHARGE);
}

// Chooses how the animal dies. A death during the camera attack has a state of its own, and a
// leap, a flight or the special state has its own collapse type. Otherwise the type depends on
// what it was doing before and on the side of the hit, and some animals linger mortally wounded
// first.
void ENTANIMAL1::Die() {
  if (state == ST_ATTACK_CAM_REL) return ChangeState(kAnimalCamAttackDeath);
  if (IsIn({kAnimalLeap, ST_WPT_FLY, ST_SPECIAL1})) {
    collapseType = state == kAnimalLeap ? kCollapseInLeap : state == ST_WPT_FLY ? kCollapseInFlight : CT_DIE_SPECIAL1;
    return ChangeState(ST_COLLAPSE);
  }
  const bool wasCalm = previousState == ST_IDLE || previousState == ST_GRAZING || previousState == ST_WPT_WALK ||
                       previousState == ST_WPT_STALK;
  // A calm animal simply falls sideways. Otherwise the type is drawn at random, from a wider range
  // for a running animal.
  collapseType = wasCalm ? CT_LEFT : SlRandInt(state == ST_WPT_RUN ? 4 : 3);
  // For the sideways falls the side of the hit decides, not the draw: side 1 gives left, any other
  // right.
  if (collapseType <= CT_RIGHT) collapseType = hitSide == 1 ? CT_LEFT : CT_RIGHT;
  // An animal already mortally wounded collapses at the next hit instead of lingering again. The
  // random number is drawn only when the other conditions hold.
  const bool lingers = canBeMortWounded && state != ST_MORTALLY_WOUNDED && !bulletCamMe && SlRandInt(100) <= 30;
  ChangeState(lingers ? ST_MORTALLY_WOUNDED : ST_COLLAPSE);
}

int ENTANIMAL1::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_ANIMALHIT) SenseReact(data.Args().Vector(kNoisePositionSlot), hitSense);
  if (code == KVT1_ANIMALKILLED) SenseReact(data.Args().Vector(kNoisePositionSlot), killSense);
  if (code == KVT1_SHOTNOISE) SenseReact(data.Args().Vector(kNoisePositionSlot), shotSense);
  return kVisitChildren;
}

void ENTANIMAL1::SenseReact(VECTOR3 noise, const NoiseSense& sense) {
  const NoiseSense::Reaction reaction = sense.React(pos, noise);
  if (reaction == NoiseSense::kRun) runRequest = true;
  // A second startle during the first is dropped, so noisePos keeps the noise that caused it. A
  // run request has been taken above even then.
  if (reaction != NoiseSense::kStartle || state == ST_STARTLE) return;
  startleRequest = true;
  noisePos = noise;
}

// An animal has at most one fear source: a later call moves and changes the existing one. If none
// can be created, the animal goes on without it.
void ENTANIMAL1::DropFear(float radius, int fearType) {
  if (!fear) fear = EntCreate<ENTFEAR>(this);
  if (!fear) return;
  fear->pos = pos;
  fear->SetRadius(radius);
  fear->SetEnabled(fearType);
}
