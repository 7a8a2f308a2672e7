/*
 * Spawns a flock of birds as child entities and steers a limited number of them each frame, so
 * that a large flock costs little more to steer than a small one. Start removes the old birds,
 * loads the models and calls, and spawns anew. Update then goes round the children with a cursor
 * that is kept between frames. The birds move themselves, and read their ranges, rule weights,
 * poses and calls from the flock.
 */
#include "game/wildlife/ambient/bird_flock.h"

#include <algorithm>

#include "engine/entity/ent_dev_draw.h"
#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/view.h"
#include "engine/render/model/mdl3ex.h"
#include "game/wildlife/ambient/flock_bird.h"

namespace {

constexpr size_t kFileNameSize = 260;
constexpr int kSteeredEachFrame = 10;
// Indexed by Pose: the five wing beats take 0 to 4, so the order must follow the enum.
constexpr std::array<const char*, BIRDFLOCK::kPoseCount> kPoseFiles = {
    "Flap00.MD3", "Flap01.MD3", "Flap02.MD3", "Flap03.MD3", "Flap04.MD3", "Dive.MD3", "Perched.MD3"};
constexpr std::array<float, BIRDFLOCK::kRuleCount> kDefaultWeights = {1, 0.5f, 0.1f, 1, 0.25f};

// Shared by all flocks, so that their birds get different numbers in their names.
int gBirdsSpawned = 0;

}  // namespace

BIRDFLOCK::BIRDFLOCK() = default;
BIRDFLOCK::~BIRDFLOCK() = default;

void BIRDFLOCK::RegisterProperties(PropertyList<BIRDFLOCK>& props) {
  AddName(props);
  AddConstraints(props);
  props.Caption("Rule Weights:");
  for (int i = 0; i < kRuleCount; ++i) props.Float(Format("Rule%i", i + 1), PROP_FIELD(rules[i]), kDefaultWeights[i]);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Caption("Misc:");
  props.Vector3("scale", &Self::scale, {1, 1, 1});
  props.Float("visFactor", &Self::visFactor, 1);
  props.Int("numBirds", &Self::numBirds, 10);
  AddStartCommand(props);
  props.String("modelFile", &Self::modelFile, kFileNameSize);
  for (int i = 0; i < kCallCount; ++i)
    props.String(Format("soundFile%i", i + 1), PROP_FIELD(soundFiles[i]), kFileNameSize);
  props.String("animModelName", &Self::animModelName, kFileNameSize);
}

void BIRDFLOCK::AddConstraints(PropertyList<BIRDFLOCK>& props) {
  props.Caption("Bird Constraints:");
  props.Vector3("minRange", &Self::minRange);
  props.Vector3("maxRange", &Self::maxRange);
  props.Float("minSpeed", &Self::minSpeed, 1);
  props.Float("maxSpeed", &Self::maxSpeed, 3);
  props.Float("spawnRange", &Self::spawnRange, 20);
  props.Float("neighborDist", &Self::neighborDist, 8);
  props.Float("minDistance", &Self::minDistance, 3.5f);
  props.Float("driftFrequency", &Self::driftFrequency, 30);
  props.Float("driftTime", &Self::driftTime, 4);
  props.Float("perchFrequency", &Self::perchFrequency, 100);
  props.Float("perchDuration", &Self::perchDuration, 100);
  props.Float("searchFrequency", &Self::searchFrequency, 1);
}

void BIRDFLOCK::OnUnloadClass() { gBirdsSpawned = 0; }

int BIRDFLOCK::Init() {
  Super::Init();
  ClearFlags(EF_PICKUPABLE);
  SetFlags(EF_PASSABLE);
  return 0;
}

int BIRDFLOCK::Start() {
  Super::Start();
  // Without this, each restart would add another numBirds birds to those already there.
  EntDestroyChildren(this);
  LoadModels();
  for (int i = 0; i < kCallCount; ++i)
    calls[i] = soundFiles[i].empty() ? nullptr : DS2SAMPLE::CreateFromWav(gDp.Make(soundFiles[i]));
  for (int i = 0; i < numBirds; ++i) SpawnBird();
  return Recalc();
}

void BIRDFLOCK::LoadModels() {
  const std::string path = gDp.Make(modelFile), stem = gDp.Make(animModelName);
  model = Mdl3ExLoad(path);
  if (!model) SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", path.c_str());
  // Drops the poses of an earlier start, so that ModelFor falls back to the plain model when no
  // pose name is set.
  poses = {};
  for (int i = 0; i < kPoseCount && !animModelName.empty(); ++i) {
    // The file name is joined straight to the stem: one that ends in Crow gives CrowFlap00.MD3.
    poses[i] = Mdl3ExLoad(stem + kPoseFiles[i]);
    if (!poses[i]) SlLog(SLLOG_LOAD, "** WARNING ** could not find model for pose #%i of %s\n", i, stem.c_str());
  }
}

void BIRDFLOCK::SpawnBird() {
  BIRD* const bird = EntCreate<BIRD>(this, Format("Bird %d", gBirdsSpawned++));
  if (!bird) return;
  // Birds spread to both sides of pos but only upwards from it, as spawnBox shows. The position
  // must be set before Start, which looks for ground and neighbours from there.
  bird->SetPos(pos + VECTOR3{SlRandFloatRange(-spawnRange, spawnRange), SlRandFloat(spawnRange),
                             SlRandFloatRange(-spawnRange, spawnRange)});
  bird->visFactor = visFactor;
  bird->velocity = {SlRandFloat(20), SlRandFloat(2), SlRandFloat(20)};
  bird->Start();
}

const MDL3EX* BIRDFLOCK::ModelFor(int pose) const { return poses[pose] ? poses[pose] : model; }

int BIRDFLOCK::Recalc() {
  if (agl) Super::Start();
  groundHeight = agl ? GroundHeight(pos) : 0;
  UpdateBoxes();
  return 1;
}

int BIRDFLOCK::Update(float dt) {
  // A bird's turn comes about every numBirds / 10 frames, so its step is stretched to match: 25
  // birds at a dt of 0.02 get 0.05. The lower limit of 1 keeps the plain dt for ten birds or
  // fewer, which all have a turn each frame.
  const float step = dt * std::max(static_cast<float>(numBirds) / kSteeredEachFrame, 1.0f);
  for (int i = 0; i < std::min(numBirds, kSteeredEachFrame) && FirstChild(); ++i) {
    // The cursor is empty after the last sibling, and its bird may have been removed or moved to
    // another parent. The round then starts again at the first child.
    if (!cursor || cursor->Parent() != this) cursor = FirstChild();
    if (BIRD* const bird = EntCast<BIRD>(cursor.Get())) bird->Steer(step);
    cursor = cursor->NextSibling();
  }
  UpdateBoxes();
  return kVisitChildren;
}

void BIRDFLOCK::UpdateBoxes() {
  boundingBox = {minRange, maxRange};
  // Only the heights are relative to the ground, so the matrix shifts y alone; x and z are already
  // world positions.
  modelMatrix = Mat4Translation({0, groundHeight, 0});
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  const VECTOR3 reach = {spawnRange, spawnRange, spawnRange};
  spawnBox = BoxTransform({pos - Vec3Flat(reach), pos + reach}, modelMatrix);
  // An empty flock leaves extentBox as it was.
  if (!FirstChild()) return;
  BOX3 extent = BoxSetPoint(FirstChild()->CopyPos());
  for (const ENTBASE& bird : Children()) BoxAddPoint(extent, bird.CopyPos());
  extentBox = BoxTransform(extent, modelMatrix);
}

int BIRDFLOCK::DrawDev() {
  Super::DrawDev();
  if (D3dIsWorldBoxVisible(spawnBox)) EntDevDrawBox(spawnBox, nullptr, 0xFF0000FF);
  if (D3dIsWorldBoxVisible(extentBox)) EntDevDrawBox(extentBox, nullptr, 0xFFFF0000);
  return kVisitChildren;
}
