/*
 * Runs a fish as an entity: creation, model, effects, sounds, drawing and pad control. Create
 * fills in the species' values and a place, the caller may adjust them, and Start then loads the
 * model, goes idle and samples the water. Update takes pad input, a decision if one is due and the
 * state's step, in that order. Only then comes what depends on the new position: carried effects,
 * the nearest fear, the surface splash, sparkles and the collision box. The fear found in one
 * frame is thus what the state's step sees in the next.
 */
#include "game/wildlife/fish/fish.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/view.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/paths/fear.h"
#include "engine/world/water/ripple_burst.h"
#include "engine/world/water/water_plane.h"
#include "game/player/splash_manager.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/creatures/creature_sounds.h"

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kSparkleInterval = 0.1f;
constexpr int kFearsLookedAt = 20;

struct {
  ResRef<DS2SAMPLE> leaving, entering;
} splashes;

// The monster flag is not in the table row and stays false here; the spawner sets it afterwards.
// Designated initialisers must keep the order in which Traits declares its fields.
ENTFISHKVT1::Traits TraitsOf(int id, const AnimalInfo& row) {
  return {.species = id,
          .swimSpeed = row.swimSpeed,
          .attackSpeed = row.attackSpeed,
          .fleeSpeed = row.fleeSpeed,
          .leapChance = row.leapChance,
          .thrashMinTime = row.thrashMinTime,
          .thrashMaxTime = row.thrashMaxTime,
          .visDepth = row.visDepth,
          .visDepthOffset = row.visDepthOffset,
          .leapSpeed = row.leapSpeed,
          .weightMin = row.weightMin,
          .weightMax = row.weightMax,
          .lengthMin = row.lengthMin,
          .lengthMax = row.lengthMax,
          .fishFightDist = row.fishFightDist,
          .qteSeqLength = row.qteSeqLength,
          .lurePreferences = {row.chocolatePref, row.strawberryPref, row.vanillaPref}};
}

// An endless spray that points sideways, to be filled in and started.
PARTICLESPRAY* NewSpray(ENTBASE* parent, VECTOR3 at) {
  PARTICLESPRAY* const spray = parent ? EntCreate<PARTICLESPRAY>(parent) : nullptr;
  if (!spray) return nullptr;
  spray->pos = at;
  spray->pitch = kHalfPi;
  spray->yaw = spray->lifeSpan = spray->rate = spray->rotation = 0;
  spray->colorVar = {0, 0, 0, 0};
  return spray;
}

// Squaring softens small stick movements and keeps their sign: -0.5 gives -0.25. Callers add two
// sticks, so the input can reach 2, which the clamp brings back to 1.
float SignedSquare(float input) { return std::clamp(input * std::abs(input), -1.0f, 1.0f); }

}  // namespace

void ENTFISHKVT1::RegisterProperties(PropertyList<ENTFISHKVT1>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Misc:");
  props.Float("visFactor", &Self::visFactor, 1);
  props.Float("animVisDist", &Self::animVisDist, 100);
  props.Bool("snapToTerrain", &Self::snapToTerrain);
  props.Float("goneFadeTimer", &Self::goneFadeTimer, 0.5f);
  props.Bool("fadeIn", &Self::fadeIn, true);
  props.Float("scale", &Self::scale, 1);
  props.Float("mAnimSpeedScale", &Self::mAnimSpeedScale, 1);
  props.Bool("isSpecial", &Self::isSpecial);
}

void ENTFISHKVT1::OnRegisterClass(std::string_view dataPath) {
  splashes.leaving = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Animals\\FishSplash1.wav"));
  splashes.entering = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Animals\\FishSplash2.wav"));
}

void ENTFISHKVT1::OnUnloadClass() { splashes = {}; }

ENTFISHKVT1* ENTFISHKVT1::Create(ENTBASE* parent, int speciesId, const AnimalInfo& species, const SwimArea& area) {
  ENTFISHKVT1* const fish = parent ? EntCreate<ENTFISHKVT1>(parent) : nullptr;
  if (!fish) return nullptr;
  ENTFEAR::Reserve(1);  // the one that it carries from its first attack on
  fish->SetName(species.NextSpawnName());
  fish->traits = TraitsOf(speciesId, species);
  fish->animFile = species.animFile;
  fish->animVisDist = species.animVisDist;
  fish->fadeIn = species.fadeIn;
  fish->SetSwimArea(area.centre, area.radius, area.height);
  fish->pos = area.RandomPoint();
  return fish;
}

void ENTFISHKVT1::SetSwimArea(VECTOR3 centre, float radius, float height) {
  // The leap compares heights with this level, over the centre, while splashes use the one that
  // Start samples at the fish itself.
  area = {centre, radius, height, ENTWATERPLANE2::WaterHeightAt(centre)};
}

int ENTFISHKVT1::Init() {
  SetDefaults();
  clsnCats = 1024;
  // FollowStep adds this to a squared distance, so it is not a length in itself.
  slack = SlRandFloat(3);
  speed.SetSmoothTime(0.5f);
  heading.SetSmoothTime(0.25f);
  pitch.SetSmoothTime(0.5f);
  roll.SetSmoothTime(1.5f);
  depth.SetSmoothTime(2.5f);
  Super::Init();
  return 0;
}

int ENTFISHKVT1::Start() {
  Super::Start();
  // The model comes before the first state, because entering idle already blends a clip on the
  // body. The matrix and the bounding box must both be ready before the collision box is made from
  // them.
  LoadModel();
  ChangeState(FST_IDLE);
  depth.Reset(pos.y);
  surface = ENTWATERPLANE2::WaterHeightAt(pos);
  water = ENTWATERPLANE2::WaterAt(pos);
  BuildModelMatrix();
  collisionBox = BoxTransform(boundingBox, kHypAxisConversion * modelMatrix);
  Recalc();
  return 0;
}

void ENTFISHKVT1::LoadModel() {
  constexpr float kFarDistance = 80;
  // Without a model the bounding box keeps its old value and no fade-in starts.
  if (!body.Load(animFile, animVisDist, kFarDistance)) return;
  boundingBox = body.Instance()->GetBounds();
  fadeInCountdown = kFadeInSeconds;
  if (fadeIn) body.SetAlpha(0);
}

int ENTFISHKVT1::Recalc() {
  if (isSpecial && !sparkles) CreateSparkles();
  return 1;
}

void ENTFISHKVT1::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  // The sparkles are a child of the fish's parent, not of the fish, so they have to be ended by
  // hand.
  if (sparkles) sparkles->Shutdown();
  Super::OnDestroy();
}

void ENTFISHKVT1::TakeDamage(int points) {
  // Subtracting as double keeps the difference itself from overflowing an int. A hit in mid-leap
  // is only noted, so that the flight is not broken off; FinishDive acts on it.
  health = ToInt(static_cast<double>(health) - points);
  if (state == FST_LEAP)
    hitWhileLeaping = true;
  else if (state != FST_THRASH)
    ChangeState(FST_THRASH);
  if (health >= 1) return;
  dying = true;
  dyingDuration = 5;
}

int ENTFISHKVT1::Update(float dt) {
  const VECTOR3 previousPos = pos;
  if (gamepadIndex >= 0) PadControl(dt);
  if ((decisionTimer -= dt) < 0) {
    // The new time is set before Decide, since Decide and the enter steps it runs may choose their
    // own. The other way round, the four seconds of leaving, for example, would be overwritten.
    decisionTimer = SlRandFloatRange(9, 12);
    Decide();
  }
  if (state == FST_REMOVE) {
    // A fade that Decide has just ended arrives here in the same frame. Nothing of the fish may be
    // used after this, hence the immediate return.
    Destroy();
    return kSkipChildren;
  }
  if (IsIndexOf(state, kStates)) kStates[state].Update(*this, dt);

  CarryEffects();
  FindNearestFear();
  SurfaceSplash(previousPos);
  Sparkle(dt);
  if (fadeInCountdown > 0) {
    // Stopping at exactly 0 makes the last alpha written exactly 1. Halfway, with 0.25 seconds
    // left, it is 0.5.
    fadeInCountdown = std::max(fadeInCountdown - dt, 0.0f);
    if (fadeIn) body.SetAlpha(1 - fadeInCountdown / kFadeInSeconds);
  }
  collisionBox = BoxTransform(boundingBox, kHypAxisConversion * modelMatrix);
  // The countdown is -1 until the final fade begins and does not drop below 0 after that, so the
  // clips stand still while the fish fades.
  if (fadeCountdown < 0) body.Animate(dt * mAnimSpeedScale);
  return kVisitChildren;
}

int ENTFISHKVT1::Draw() {
  if (!TestFlags(EF_DRAW) || state == FST_REMOVE || !D3dIsWorldBoxVisible(collisionBox)) return kVisitChildren;
  body.Draw(modelMatrix);
  if (gEngine.debug.showHitZones) DevDrawBox(collisionBox.min, collisionBox.max);
  if (gEngine.debug.showAnimalNames) DrawLabel(GetName());
  return kVisitChildren;
}

// For developers: the fish's own steering stops, and a pad takes over.
void ENTFISHKVT1::PadControl(float dt) {
  const SLPAD& pad = SlPadGet(gamepadIndex);
  padDriven = true;
  if (pad.pressed & SLPAD_A) {
    // Each press fades the present clip out and the next one in, going back to the first after the
    // last.
    body.Clear(padClip, 0.5f);
    padClip = (padClip + 1) % kClipCount;
    body.Blend(padClip, 1, 0.5f);
  }
  if (pad.pressed & SLPAD_LTRIGGER) ChangeState(FST_SWIM);
  if (pad.released & SLPAD_LTRIGGER) ChangeState(FST_IDLE);

  pitch.target = SignedSquare(pad.leftY + pad.rightY) * kPi / 4;
  const float turn = SignedSquare(pad.leftX + pad.rightX);
  TurnAnimations(turn * kPi);
  // A turn past the dead zone moves the heading at once, by about half a circle a second.
  // Otherwise the state number is set directly, with no enter or exit step, so the clips and
  // timers stay as they are.
  if (std::abs(turn) > 0.05f)
    heading.Reset(heading.current + std::copysign(3.14154f * dt, turn));
  else
    state = speed.target > 0.01f ? FST_SWIM : FST_IDLE;
}

void ENTFISHKVT1::CarryEffects() {
  if (droplets) {
    droplets->rate = 10.01f;
    droplets->SetPosV(pos);
  }
  if (ownFear) ownFear->pos = pos;
}

void ENTFISHKVT1::FindNearestFear() {
  // Cleared every frame, so a fear that was switched off or left behind is forgotten at once.
  nearestFear = nullptr;
  float nearestSq = 0;
  int lookedAt = 0;
  for (ENTFEAR& fear : EntInstances<ENTFEAR>()) {
    // Every fish that has ever attacked keeps one that is off; those must not crowd out the rest.
    if (fear.type == 0 || fear.Parent() == this) continue;
    // Only fears that are on and not the fish's own count towards the limit. Beyond 20, the order
    // of the instances decides which are considered.
    if (++lookedAt > kFearsLookedAt) break;
    const float distanceSq = Vec3DistSq(fear.pos, pos);
    // A fear counts only inside its own radius. With a radius of 3, one at a squared distance of 4
    // is taken, and a later one at 5 does not replace it.
    if (distanceSq >= fear.radiusSq || (nearestFear && distanceSq >= nearestSq)) continue;
    nearestFear = &fear;
    nearestSq = distanceSq;
  }
}

void ENTFISHKVT1::SurfaceSplash(VECTOR3 previousPos) {
  // The flag is brought up to date even where there is no water to splash.
  const bool wasUnderwater = std::exchange(underwater, pos.y < surface);
  if (wasUnderwater == underwater || !water) return;

  VECTOR3 point = {pos.x, surface + 0.1f, pos.z};
  const float rise = pos.y - previousPos.y;
  // Finds where the path crossed the surface: from 0.2 below to 0.3 above, the share is 0.2 / 0.5
  // = 0.4. Without a change of height there is nothing to divide by, and the point above the fish
  // stands.
  if (rise != 0) point = Vec3Lerp(previousPos, pos, (surface - previousPos.y) / rise);
  point.y += 0.1f;
  Ds2Play3d(kWildlifeSoundGroup, underwater ? splashes.entering : splashes.leaving, DS2_ONCE, 1, point, 1, 100);
  SpawnRipples(point);
  ENTSPLASH2MGR::SpawnSplash(point, 0.05f, 12, 0.3f, 0.8f, 0.3f, 0.8f, 0.1f, 0.2f);
}

void ENTFISHKVT1::Sparkle(float dt) {
  if (!isSpecial || !sparkles) return;
  // The remainder is carried over, so the number of sparkles does not depend on the frame rate: a
  // step of 0.25 from zero emits two and keeps 0.05.
  for (sparkleTime += dt; sparkleTime >= kSparkleInterval; sparkleTime -= kSparkleInterval) sparkles->EmitAt(pos);
}

void ENTFISHKVT1::CreateSparkles() {
  // NewSpray leaves the rate at 0, as Sparkle emits each particle itself. A fish with no parent
  // gets no spray.
  sparkles = NewSpray(Parent(), pos);
  if (!sparkles) return;
  PARTICLESPRAY& spray = *sparkles;
  spray.maxParticles = 40;
  spray.theta = spray.sizeVar = spray.speedMin = spray.speedMax = 0;
  spray.gravity = {};
  spray.textureFile = "ParticleStar";
  spray.lifeSpanMin = spray.lifeSpanMax = 0.5f;
  spray.sizeInitial = 0.2f;
  spray.sizeFinal = 0.7f;
  spray.colorInitial = {1, 0.9f, 0, 1};
  spray.colorFinal = {1, 0.9f, 0, 0};
  spray.destBlend = false;
  spray.rotRate = 2;
  spray.Start();
}

void ENTFISHKVT1::CreateDroplets() {
  // Made at the first lift and kept for later ones; as a child of the fish it needs no shutdown of
  // its own here.
  if (droplets || !(droplets = NewSpray(this, pos))) return;
  PARTICLESPRAY& spray = *droplets;
  spray.maxParticles = 10;
  spray.theta = 0.1f;
  spray.gravity = {0, -2.8f, 0};
  spray.textureFile = "Models\\Effects\\WaterDroplet";
  spray.radius = 0.25f;
  spray.lifeSpanMin = 2;
  spray.lifeSpanMax = 2.5f;
  spray.sizeInitial = spray.sizeFinal = 0.01f;
  spray.sizeVar = spray.speedMin = spray.speedMax = 0.5f;
  spray.colorInitial = {1, 1, 1, 0.5f};
  spray.colorFinal = {1, 1, 1, 1};
  spray.destBlend = true;
  spray.rotRate = 0.1f;
  spray.Start();
}

void ENTFISHKVT1::DropFear(float radius, int type) {
  // One fear is reused for every attack. Type 0 turns it off, and FindNearestFear passes over it
  // then.
  if (!ownFear && !(ownFear = EntCreate<ENTFEAR>(this))) return;
  ownFear->pos = pos;
  ownFear->SetRadius(radius);
  ownFear->SetEnabled(type);
}
