/*
 * Carries one clay from its throw to its removal, whole or in pieces. Launch stores the throw and
 * starts the clay, which picks its model and waits for its first update to begin flying or
 * rolling. Each update runs the state first, since that sets the lift and drag, then moves the
 * clay and places its sound and matrix. No step here leads to the broken states; they are entered
 * through ChangeState. The pieces share one position and velocity and drift apart only by a common
 * spread, and the model is shared between clays.
 */
#include "game/wildlife/clays/clay_pigeon.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/entity.h"
#include "engine/platform/block_pool.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/world/water/ripple_burst.h"
#include "engine/world/water/water_plane.h"
#include "game/player/splash_manager.h"

namespace {

constexpr int kFlightSoundGroup = 2, kEffectSoundGroup = 10;
constexpr float kGravity = -9.8f;
constexpr float kLiftDecay = 6;  // a second
constexpr float kSpinRate = 6;   // radians a second
constexpr float kHitRadius = 0.1f;
constexpr float kRimRadius = 0.054f;  // at scale 1
// About 0.22 at scale 1 and 0.86 at scale 4. It lets pieces sink out of sight before the clay is
// removed.
constexpr float kBuriedDepth = 4 * kRimRadius;
constexpr float kDragSpeed = 10;  // slower pieces feel none
constexpr const char* kPieceNodes[] = {"Piece0", "Piece1", "Piece2", "Piece3"};
// In the order of ENTCLAYPIGEON::Kind.
constexpr std::array<const char*, 3> kModelFiles = {"Models\\Props\\Clays\\ClayStandardBreak4.md3",
                                                    "Models\\Props\\Clays\\ClaySpecialBreak4.md3",
                                                    "Models\\Props\\Clays\\ClaySpecialRedBreak4.md3"};

struct {
  ResRef<DS2SAMPLE> splash, shatter, powder;
  ResRef<DS2SAMPLE> baby;  // the flight of a baby clay that a clay with a sound frees
} samples;

void PlayEffect(DS2SAMPLE* sample, VECTOR3 at) { Ds2Play3d(kEffectSoundGroup, sample, DS2_ONCE, 1, at, 1, 100); }

// The angle of flight above the level: a velocity of {0, 3, 4} gives asin(0.6), about 0.64. The
// lower bound on the speed avoids dividing by zero, and the clamp at -1 guards asin against
// rounding. Straight up gives 0.
float TiltOf(VECTOR3 velocity) {
  const float speed = std::max(Vec3Length(velocity), 0.001f);
  return speed > velocity.y ? std::asin(std::max(velocity.y / speed, -1.0f)) : 0;
}

VECTOR3 RandomLevelDirection() {
  const float x = SlRandFloatRange(-1, 1);
  // Completes x to a unit vector: an x of 0.6 gives 0.8, and the draw below chooses its sign.
  const float z = std::sqrt(1 - x * x);
  return {x, 0, SlRandInt(2) == 1 ? -z : z};
}

// One in twenty.
bool DrawSpecial() {
  const int lot = SlRandInt(100);
  return lot >= 51 && lot <= 55;
}

}  // namespace

void ENTCLAYPIGEON::RegisterProperties(PropertyList<ENTCLAYPIGEON>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Misc:");
}

void ENTCLAYPIGEON::OnRegisterClass(std::string_view dataPath) {
  samples.splash = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Animals\\BirdSplash3.wav"));
  samples.shatter = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\ClayPigeonBreakShatter01.wav"));
  samples.powder = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\ClayPigeonBreakPowder01.wav"));
  samples.baby = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Animals\\BabyClay.wav"));
}

void ENTCLAYPIGEON::OnUnloadClass() { samples = {}; }

ENTCLAYPIGEON* ENTCLAYPIGEON::Launch(ENTBASE* root, const Throw& how) {
  // Without a parent nothing would ever update it, or take it away.
  ENTBASE* const last = EntFindName(root, "Last");
  ENTCLAYPIGEON* const clay = last ? EntCreate<ENTCLAYPIGEON>(last, "ClayPigeon") : nullptr;
  if (!clay) return nullptr;
  // Has to be stored before Start, which reads the colour, the models and the sound from it.
  clay->thrown = how;
  clay->pos = how.from;
  clay->scale = how.scale;
  clay->velocity = how.velocity;
  // Taken once from the throw. The clay keeps this tilt while its path bends down.
  clay->pitch = TiltOf(how.velocity);
  clay->Start();
  return clay;
}

// The order must be that of Kind, because Start uses the kind as the index.
ENTCLAYPIGEON::Models ENTCLAYPIGEON::LoadModels() {
  return {Mdl3ExLoad(gDp.Make(kModelFiles[kStandard])), Mdl3ExLoad(gDp.Make(kModelFiles[kSpecial])),
          Mdl3ExLoad(gDp.Make(kModelFiles[kRed]))};
}

void ENTCLAYPIGEON::Reserve(size_t count) { PoolOf<ENTCLAYPIGEON>().Reserve(count); }

void* ENTCLAYPIGEON::operator new(size_t size) { return PoolOf<ENTCLAYPIGEON>().Take(size); }

void ENTCLAYPIGEON::operator delete(void* memory, size_t size) { PoolOf<ENTCLAYPIGEON>().Give(memory, size); }

int ENTCLAYPIGEON::Init() {
  const int result = Super::Init();
  clsnCats = 8192;
  visFactor = 1000;
  return result;
}

int ENTCLAYPIGEON::Start() {
  // Measured once, at the starting point, and used for every later splash.
  waterLevel = ENTWATERPLANE2::WaterHeightAt(pos);
  // A red clay counts as special without a draw, so it also gets the special smoke.
  special = thrown.red || DrawSpecial();
  const Kind kind = thrown.red ? kRed : special ? kSpecial : kStandard;
  // A model handed over by the launcher spares loading it again. Without one the base class loads
  // the file by name.
  if (thrown.models[kind]) {
    StartWithModel(thrown.models[kind], kModelFiles[kind]);
  } else {
    modelFile = kModelFiles[kind];
    Super::Start();
  }
  for (Piece& piece : pieces) piece = {RandomLevelDirection()};
  state = kLaunched;
  sound = thrown.sound;
  return 1;
}

void ENTCLAYPIGEON::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  voice.Stop();
  // The smoke hangs on the clay's parent, not on the clay, so it would outlive it if it were not
  // shut down here.
  if (smoke) smoke->Shutdown();
  Super::OnDestroy();
}

// The hit radius is the same for every scale, so a smaller clay is no harder to hit.
std::optional<ShotHit> ENTCLAYPIGEON::ShotHitTest(VECTOR3 centre, float radius) {
  if (!SphereOverlapsSphere(centre, radius, pos, kHitRadius)) return {};
  return ShotHit{pos, kHitRadius};
}

float ENTCLAYPIGEON::ShotHitDistance(VECTOR3 centre, float radius) {
  return SphereOverlapDepth(centre, radius, pos, kHitRadius);
}

// The old state is looked at before it is overwritten, so that leaving the powder stops the smoke.
// Asking for the current state enters it again, with its sound and timers. Breaking in any way
// silences the flight sound.
void ENTCLAYPIGEON::ChangeState(State newState) {
  if (state == kPowdered && smoke) smoke->rate = 0;
  state = newState;
  if (state == kFlight) EnterFlight();
  if (state == kPowdered) EnterPowdered();
  if (state == kShattered) EnterShattered();
  if (state == kChipped) pieces[0].loose = true;
  if (state == kRolling) EnterRolling();
  if (state == kPowdered || state == kShattered || state == kChipped) voice.Stop();
}

void ENTCLAYPIGEON::EnterFlight() {
  // The adjustment is added to 2 seconds: 0 gives 2, and the 5 of a baby gives 7. Anything below
  // -1.9 gives 0.1, so the time is never zero or negative.
  flightTimeLeft = thrown.lifetimeAdjustment < -1.9f ? 0.1f : thrown.lifetimeAdjustment + 2;
  voice = Ds2Play3d(kFlightSoundGroup, sound, thrown.red ? DS2_ONCE : DS2_INFINITE, 1, pos, 15, 40);
}

void ENTCLAYPIGEON::EnterPowdered() {
  if (!smoke) StartSmoke();
  if (smoke) smoke->rate = 50;
  PlayEffect(samples.powder, pos);
  // Takes almost all the speed away, so the cloud stays about where the clay was hit.
  velocity *= 0.01f;
  drag = {};
  effectTimer = 2;
}

void ENTCLAYPIGEON::EnterShattered() {
  for (Piece& piece : pieces) piece.loose = true;
  PlayEffect(samples.shatter, pos);
  // The flag is cleared as it is read, so shattering twice frees only one baby. Powdered or
  // chipped clays free none.
  if (std::exchange(thrown.baby, false)) LaunchBaby();
}

void ENTCLAYPIGEON::EnterRolling() {
  rollTimer = 6;
  // Without lift the whole of gravity pulls it down, which the bouncing in UpdateRolling relies
  // on.
  lift = 0;
  voice = Ds2Play3d(kFlightSoundGroup, sound, DS2_INFINITE, 1, pos, 5, 40);
}

void ENTCLAYPIGEON::StartSmoke() {
  smoke = Parent() ? EntCreate<PARTICLESPRAY>(Parent()) : nullptr;
  if (!smoke) return;
  PARTICLESPRAY& spray = *smoke;
  spray.pos = pos;
  spray.maxParticles = 8;
  spray.pitch = kHalfPi;
  spray.yaw = 0;
  spray.rate = 100;
  spray.theta = 0.1f;
  spray.gravity = {};
  spray.textureFile = "Models\\Effects\\SmokeTrail2";
  spray.lifeSpanMin = 3;
  spray.lifeSpanMax = 3.3f;
  spray.sizeInitial = 0.2f;
  spray.sizeFinal = 0.6f;
  spray.sizeVar = 0.1f;
  // With no speed and no gravity the puffs stay where they were released. Their final colours have
  // an alpha of 0, so they fade out.
  spray.speedMin = spray.speedMax = spray.rotation = spray.rotRate = 0;
  spray.colorInitial = special ? VECTOR4{0.36f, 1, 0, 1} : VECTOR4{1, 0.156f, 0, 1};
  spray.colorFinal = special ? VECTOR4{1.36f, 1, 0, 0} : VECTOR4{1, 0.156f, 0, 0};
  spray.colorVar = {0, 0, 0, 0};
  spray.destBlend = false;
  spray.Start();
}

void ENTCLAYPIGEON::LaunchBaby() {
  const MAT4 turn = Mat4RotationY(SlRandFloatRange(-0.09f, 0.09f));
  // The baby starts where its parent broke, within about 5 degrees of its course, 15 percent
  // faster and 17 percent smaller. A parent at 20 frees a baby at 23.
  Launch(GetRoot(), {.from = pos,
                     .velocity = Vec3TransformDir(velocity, turn) * 1.15f,
                     .scale = scale * 0.83f,
                     .lifetimeAdjustment = 5,
                     .rolling = thrown.rolling,
                     .bounceLoss = thrown.bounceLoss,
                     .red = true,
                     .sound = thrown.sound ? samples.baby : nullptr,
                     .models = thrown.models});
}

int ENTCLAYPIGEON::Update(float dt) {
  UpdateState(dt);
  yaw += kSpinRate * dt;
  Fly(dt);
  voice.SetPosition(pos);
  Place();
  if (state != kGone) return kVisitChildren;
  // Kept to the end, as nothing may use the clay afterwards; skipping the children belongs to
  // that.
  Destroy();
  return kSkipChildren;
}

void ENTCLAYPIGEON::UpdateState(float dt) {
  if (IsFlying()) age += dt;
  switch (state) {
    case kLaunched:
      return ChangeState(thrown.rolling ? kRolling : kFlight);
    case kFlight:
      // The lift is untouched until this time is up. Only then does Sink begin to wear it down and
      // the path steepen.
      if ((flightTimeLeft -= dt) <= 0) ChangeState(kFalling);
      return;
    case kFalling:
      EnterWater(pos, splashed);
      return Sink(dt, 1);
    case kPowdered:
      if (smoke) smoke->SetPosV(pos);
      if ((effectTimer -= dt) <= 0) ChangeState(kGone);
      return;
    case kShattered:
      return UpdateShattered(dt);
    case kChipped:
      // With four pieces the spread grows by 0.24 a second, against 0.8 for a shattered clay.
      pieceSpread += 0.06f * dt * pieces.size();
      return Sink(dt, kBuriedDepth * scale.y);
    case kRolling:
      return UpdateRolling(dt);
    default:
      return;
  }
}

void ENTCLAYPIGEON::UpdateShattered(float dt) {
  pieceSpread += 0.2f * dt * pieces.size();
  // The drag builds up with each update while the level speed is above the limit. Below it nothing
  // is added, but what has gathered stays.
  if (Vec3Length(Vec3Flat(velocity)) > kDragSpeed) drag += Vec3Flat(velocity) * -0.001f;
  // Each piece is tested at its own place and has its own flag, so the pieces splash one by one.
  for (Piece& piece : pieces) EnterWater(pos + Vec3MulComponents(OffsetOf(piece), scale), piece.splashed);
  Sink(dt, kBuriedDepth * scale.y);
}

void ENTCLAYPIGEON::UpdateRolling(float dt) {
  rollTimer -= dt;
  // Despite its name, bounceLoss is the share of the speed that is kept. At 0.875 a bounce keeps
  // 0.8 to 0.95, so a fall at 4 comes back up at 3.2 to 3.8. The clamp keeps a bounce from gaining
  // speed.
  const float restitution = std::clamp(thrown.bounceLoss + SlRandFloatRange(-0.075f, 0.075f), 0.0f, 1.0f);
  // After its 6 seconds it no longer bounces, falls through the ground and is removed once it is
  // buried.
  if (rollTimer < 0) return Sink(dt, kBuriedDepth * scale.y);
  const float restingHeight = GroundHeight(pos) + kRimRadius * scale.y;
  // A clay that is already rising is left alone even if it is still too low; turning its speed
  // round again would drive it into the ground.
  if (pos.y >= restingHeight || velocity.y >= 0) return;
  velocity.y *= -restitution;
  pos.y = restingHeight;
}

// It loses its lift, and is gone when it is so far under the ground.
void ENTCLAYPIGEON::Sink(float dt, float depth) {
  // Stops at zero, since a negative lift would add to gravity.
  lift = std::max(lift - kLiftDecay * dt, 0.0f);
  if (pos.y < GroundHeight(pos) - depth) ChangeState(kGone);
}

void ENTCLAYPIGEON::EnterWater(VECTOR3 point, bool& hasSplashed) const {
  // The flag is set only once the point is under water, and it belongs to the caller, so each clay
  // or piece splashes once.
  if (point.y >= waterLevel || std::exchange(hasSplashed, true)) return;
  point.y = waterLevel + 0.1f;
  PlayEffect(samples.splash, point);
  SpawnRipples(
      point,
      {.sizeMin = 0.5f, .sizeMax = 1, .growthMin = 0.4f, .growthMax = 0.6f, .secondsMin = 1.8f, .secondsMax = 2.8f});
  ENTSPLASH2MGR::SpawnSplash(point, 0.05f, 12, 1.3f, 1.8f, 0.8f, 1, 0.5f, 0.6f);
}

void ENTCLAYPIGEON::Fly(float dt) {
  // The push is at right angles to the flight and to the clay's up axis, so it bends the path
  // sideways. Its strength is at most 5 times the curvature, whose sign chooses the side. Rolling
  // clays go straight.
  if (!thrown.rolling)
    velocity += Vec3Cross(Vec3Normalize(velocity), Vec3Normalize(modelMatrix.Row(1))) * (dt * thrown.curvature * 5);
  const VECTOR3 acceleration = {drag.x, kGravity + lift, drag.z};
  velocity += acceleration * dt;
  pos += velocity * dt + acceleration * (dt * dt / 2);
}

void ENTCLAYPIGEON::Place() {
  const bool broken = state == kPowdered || state == kShattered || state == kChipped;
  modelMatrix = Mat4Scaling(scale);
  // A broken clay gets no spin here, because Draw turns each piece by itself. Spinning the whole
  // would whirl the pieces round the centre as they spread.
  if (!broken) Mat4RotateY(modelMatrix, yaw);
  // A rolling clay is turned by a right angle to stand on its rim.
  Mat4RotateX(modelMatrix, thrown.rolling ? kHalfPi : pitch);
  modelMatrix.SetPosition(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  worldMatrix = modelMatrix;
}

int ENTCLAYPIGEON::Draw() {
  if (!TestFlags(EF_DRAW) || state == kPowdered || !model) return kVisitChildren;
  // The model is shared, so its pieces are displaced only for this draw.
  std::array<MAT4, 4> matrices;
  std::array<MDL3NODE*, 4> nodes{};
  for (size_t i = 0; i < pieces.size() && (state == kShattered || state == kChipped); ++i) {
    matrices[i] = Mat4RotationY(yaw) * Mat4Translation(OffsetOf(pieces[i]));
    nodes[i] = model->FindNode(kPieceNodes[i]);
    // The model now points at matrices on this function's stack.
    if (nodes[i]) nodes[i]->SetMatrixPtr(&matrices[i]);
  }
  D3dSetZEnable(true);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  visFactor = 500;
  alphaRef = -1;
  Super::Draw();
  // Must happen before returning: the pointers would outlive the matrices, and the next clay with
  // this model would be drawn with them.
  for (MDL3NODE* node : nodes)
    if (node) node->ClearMatrixPtr();
  return kVisitChildren;
}
