/*
 * Keeps a sphere of fear that counts down its duration and then switches itself off, without being
 * destroyed. Its memory comes from a pool shared by the class, which Reserve enlarges ahead of
 * time; the running total behind that starts again at each class reset.
 */
#include "engine/scene/paths/fear.h"

#include "engine/entity/entity.h"
#include "engine/platform/block_pool.h"

namespace {

// Of the world's reservations together.
size_t gReservedZones = 0;

}  // namespace

void ENTFEAR::Reserve(size_t count) {
  gReservedZones += count;
  PoolOf<ENTFEAR>().Reserve(gReservedZones);
  EntReserveIds(gReservedZones);  // more than enough, as some of those are made already
}

void ENTFEAR::OnResetClass() { gReservedZones = 0; }

void* ENTFEAR::operator new(size_t size) { return PoolOf<ENTFEAR>().Take(size); }

void ENTFEAR::operator delete(void* memory, size_t size) { PoolOf<ENTFEAR>().Give(memory, size); }

void ENTFEAR::RegisterProperties(PropertyList<ENTFEAR>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Float("radius", &Self::radius, 5);
  props.Int("type", &Self::type);
  props.Float("duration", &Self::duration, kUnlimited);
}

int ENTFEAR::Start() {
  Super::Start();
  SetRadius(radius);
  return 0;
}

void ENTFEAR::SetRadius(float value) {
  radius = value;
  radiusSq = value * value;
}

int ENTFEAR::Update(float dt) {
  // A zone that is off keeps its remaining time.
  if (type == 0) return kVisitChildren;
  // Taking a frame's time from kUnlimited changes nothing, as it is far below the precision of so
  // large a float.
  duration -= dt;
  if (duration < 0) SetEnabled(0);
  return kVisitChildren;
}

void ENTFEAR::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}
