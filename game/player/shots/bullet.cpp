/*
 * Draws a fired bullet that has a model, rolled before its model matrix places it, and takes the
 * memory for bullets from a pool of their own class.
 */
#include "game/player/shots/bullet.h"

#include "engine/entity/entity.h"
#include "engine/platform/block_pool.h"

void ENTKVT1BULLET::RegisterProperties(PropertyList<ENTKVT1BULLET>& props) {
  AddPosition(props);
  AddDynamics(props);
  AddPlayer(props);
}

int ENTKVT1BULLET::Draw() {
  if (isFired && model) DrawModelAt(Mat4RotationZ(rollAngle) * modelMatrix);
  return kVisitChildren;
}

void* ENTKVT1BULLET::operator new(size_t size) { return PoolOf<ENTKVT1BULLET>().Take(size); }

void ENTKVT1BULLET::operator delete(void* memory, size_t size) { PoolOf<ENTKVT1BULLET>().Give(memory, size); }
