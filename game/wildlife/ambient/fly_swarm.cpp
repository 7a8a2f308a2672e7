/*
 * Flies a cloud of insects in straight lines between random points of an upright cylinder, drawing
 * one shared model for each. Start scatters the insects; Update moves them all every frame but
 * lets only a limited number look for a new target, with the cursor remembering whose turn is
 * next. Insect positions are relative to pos, so moving the entity carries the cloud along.
 */
#include "game/wildlife/ambient/fly_swarm.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/model/mdl3ex.h"

namespace {

constexpr size_t kFileNameSize = 260;
constexpr uint32_t kDevColor = 0x300000FF;

}  // namespace

ENTFLYSWARM2::ENTFLYSWARM2() = default;
ENTFLYSWARM2::~ENTFLYSWARM2() = default;

void ENTFLYSWARM2::RegisterProperties(PropertyList<ENTFLYSWARM2>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.String("modelFile", &Self::modelFile, kFileNameSize);
  props.String("mSoundFile", &Self::soundFile, kFileNameSize);
  props.Float("mMinY", &Self::minY);
  props.Float("mMaxY", &Self::maxY, 5);
  props.Float("radius", &Self::radius, 5);
  props.Int("num", &Self::num, 100);
  props.Float("scale", &Self::scale, 1);
  props.Float("speed", &Self::speed, 5);
  props.Float("updatePerSec", &Self::updatePerSec, 10);
  props.Int("numGlowing", &Self::numGlowing);
  props.Float("glowRefresh", &Self::glowRefresh);
  props.Float("visFactor", &Self::visFactor, 1);
}

int ENTFLYSWARM2::Init() {
  Super::Init();
  SetDefaults();
  return 0;
}

int ENTFLYSWARM2::Start() {
  Super::Start();
  const std::string path = gDp.Make(modelFile);
  model = Mdl3ExLoad(path);
  if (!model) SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", path.c_str());
  if (model && model->Root()) boundingBox = model->Root()->box;

  insects.resize(std::max(num, 0));
  for (Insect& insect : insects) insect = {.position = RandomPoint(), .velocity = Vec3RandomUnit() * speed};
  // With the clock and the arrival times at 0, an insect counts as arrived at its first turn;
  // until then it keeps its random velocity.
  clock = sinceLastTurn = 0;
  cursor = 0;
  return Recalc();
}

int ENTFLYSWARM2::Recalc() {
  modelMatrix = Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

VECTOR3 ENTFLYSWARM2::RandomPoint() const {
  const float angle = SlRandFloat(kTwoPi), distance = SlRandFloat(radius);
  return {std::cos(angle) * distance, SlRandFloatRange(minY, maxY), std::sin(angle) * distance};
}

int ENTFLYSWARM2::Update(float dt) {
  clock += dt;
  for (Insect& insect : insects) insect.position += insect.velocity * dt;
  Recalc();
  // Both values are divisors, below and in Retarget.
  if (updatePerSec <= 0 || speed == 0) return kVisitChildren;

  sinceLastTurn += dt;
  const float turns = std::floor(sinceLastTurn * updatePerSec);
  // The unused fraction is carried over: at 10 turns a second, a step of 0.25 gives 2 turns and
  // leaves 0.05.
  sinceLastTurn = std::max(sinceLastTurn - turns / updatePerSec, 0.0f);
  // The size limit gives an insect at most one turn per frame, and keeps an empty swarm from a
  // modulo by 0.
  for (size_t turn = 0; turn < insects.size() && turn < turns; ++turn) {
    // An insect still on its way uses up its turn; one that has arrived flies on until its turn
    // comes.
    if (insects[cursor].arrivalTime <= clock) Retarget(insects[cursor]);
    cursor = (cursor + 1) % insects.size();
  }
  return kVisitChildren;
}

void ENTFLYSWARM2::Retarget(Insect& insect) const {
  const VECTOR3 way = RandomPoint() - insect.position, direction = Vec3Normalize(way);
  insect.velocity = direction * speed;
  insect.heading = Vec3Heading(direction);
  insect.arrivalTime = clock + Vec3Length(way) / speed;
}

int ENTFLYSWARM2::Draw() {
  if (!model || !ShouldDraw()) return kVisitChildren;
  Mdl3SetLodScale(D3dGetViewDistScale() * visFactor);
  const MAT4 size = Mat4Scaling({scale, scale, scale});
  for (const Insect& insect : insects) {
    MAT4 world = size * Mat4RotationY(insect.heading);
    // Set last, so that the scale changes an insect's size but not its distance from the centre.
    world.SetPosition(pos + insect.position);
    D3dSetWorld(world);
    model->Draw();
  }
  return kVisitChildren;
}

int ENTFLYSWARM2::DrawDev() {
  DevDrawSphereColored(pos, 2 * radius, kDevColor, kDevColor);
  return kVisitChildren;
}
