#include "game/player/shots/bullet.h"

#include "engine/entity/entity.h"

void ENTKVT1BULLET::RegisterProperties(PropertyList<ENTKVT1BULLET>& props) {
  AddPosition(props);
  AddDynamics(props);
  AddPlayer(props);
}

int ENTKVT1BULLET::Draw() {
  if (isFired && model) DrawModelAt(Mat4RotationZ(rollAngle) * modelMatrix);
  return kVisitChildren;
}
