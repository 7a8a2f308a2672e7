/*
 * Moves a growing sphere along a straight line and reports the entities it sweeps over. Each
 * update grows the radius, ends the shot if it is past maxDist or stopped, and otherwise moves it
 * and tests the way between the old and the new sphere, then the water. Start clears the list of
 * touched entities and the hit mark; both then last for the whole flight, the list to prevent
 * repeated reports and the mark to decide whether a miss is sent.
 */
#include "game/player/shots/shotgun_shot.h"

#include <algorithm>
#include <span>

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/entity/hit_test.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/sound/sample.h"
#include "engine/render/model/mdl3ex.h"
#include "game/player/shots/hit_record.h"

namespace {

constexpr int kSplashSoundGroup = 1;

ResRef<DS2SAMPLE> splashSound;
ResRef<MDL3EX> groupModel;

}  // namespace

void ENTSHOTGUNSHOT1::RegisterProperties(PropertyList<ENTSHOTGUNSHOT1>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, 1);
  props.Float("maxDist", &Self::maxDist, 120);
  props.Float("initRadius", &Self::initRadius, 0.1f);
  props.Float("spreadRate", &Self::spreadRate, 20);
  props.Caption("Stats:");
  props.Float("effRangeSq", &Self::effRangeSq, 4096);
  props.Float("falloffDistSq", &Self::falloffDistSq, 10);
  props.Caption("Misc:");
  props.Int("PlayerId", &Self::PlayerId);
  props.Caption("Commands:");
  AddStartCommand(props);
}

void ENTSHOTGUNSHOT1::OnRegisterClass(std::string_view dataPath) {
  splashSound = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Weapons\\ArrowSplash1.wav"));
  groupModel = Mdl3ExLoad(gDp.Make("Models\\Weapons\\ShotgunBuckshotGroup.md3"));
}

void ENTSHOTGUNSHOT1::OnUnloadClass() {
  splashSound.Reset();
  groupModel.Reset();
}

int ENTSHOTGUNSHOT1::Init() {
  SetDefaults();
  return Super::Init();
}

int ENTSHOTGUNSHOT1::Start() {
  Super::Start();
  distanceFlown = 0;
  radius = initRadius;
  hit = false;
  touched = {};
  touchedCount = 0;
  water = {};
  return Recalc();
}

int ENTSHOTGUNSHOT1::Recalc() {
  lastPos = pos;
  return 1;
}

int ENTSHOTGUNSHOT1::Shutdown() {
  // Only leaves a mark. The next Update ends the shot, so a miss is still sent if nothing was
  // touched.
  stopped = true;
  return 1;
}

int ENTSHOTGUNSHOT1::Update(float dt) {
  const float lastRadius = radius;
  // With the defaults the radius grows from 0.1 to 2.1 in a tenth of a second.
  radius += spreadRate * dt;
  distanceFlown += dt * Vec3Length(velocity);
  // The distance already includes this update's step, so the step that would pass maxDist is
  // neither flown nor tested.
  if (distanceFlown > maxDist || stopped) {
    if (!hit) GeSendShotMissed(PlayerId);
    Destroy();
    return kSkipChildren;
  }
  // In a pause it would touch the same things again in every frame.
  if (dt <= 0) return kVisitChildren;

  lastPos = pos;
  pos += dt * velocity;
  ReportTouches(lastRadius);
  if (const std::optional<VECTOR3> entry = water.Test(lastPos, pos)) SplashShot(*entry, kSplashSoundGroup, splashSound);
  return kVisitChildren;
}

void ENTSHOTGUNSHOT1::ReportTouches(float lastRadius) {
  std::array<ENTHITREC, kMostTouches> room;
  for (const ENTHITREC& touch : EntHitTestShotPath(GetRoot(), lastPos, lastRadius, pos, radius, room)) {
    // Set even when the touch has no entity or one already reported, so such a shot does not count
    // as missed.
    hit = true;
    if (!touch.entity || HasTouched(*touch.entity)) continue;
    // When all 20 places are taken, a further entity is still reported but not remembered, so a
    // later update can report it again.
    if (touchedCount < touched.size()) touched[touchedCount++] = touch.entity;
    const HitRecord record{this, touch.entity, touch.point, GetDirection(), touch.value};
    GetRoot()->GameEventPre(KVT1_PROJECTILEHIT, record.ToArgs());
  }
}

// The sphere where one update leaves it overlaps the way of the next, and the pellets pass a thing only once.
bool ENTSHOTGUNSHOT1::HasTouched(const ENTBASE& entity) const {
  return std::ranges::any_of(std::span(touched).first(touchedCount),
                             [&](const EntRef<ENTBASE>& earlier) { return earlier.Get() == &entity; });
}
