#include "game/player/shots/bullet.h"

#include "engine/entity/entity.h"
#include "engine/platform/block_pool.h"

namespace {

// Never destroyed, as the last bullets may go after the statics.
BlockPool& Pool() {
  static BlockPool& pool = *new BlockPool(sizeof(ENTKVT1BULLET));
  return pool;
}

}  // namespace

void ENTKVT1BULLET::RegisterProperties(PropertyList<ENTKVT1BULLET>& props) {
  AddPosition(props);
  AddDynamics(props);
  AddPlayer(props);
}

int ENTKVT1BULLET::Draw() {
  if (isFired && model) DrawModelAt(Mat4RotationZ(rollAngle) * modelMatrix);
  return kVisitChildren;
}

void* ENTKVT1BULLET::operator new(size_t size) { return Pool().Take(size); }

void ENTKVT1BULLET::operator delete(void* memory, size_t size) { Pool().Give(memory, size); }
