#pragma once

#include "game/player/shots/projectile.h"

// It flies for as long as it takes. It has no model unless one is named.
class ENTKVT1BULLET : public ENTKVT1PROJECTILE {
  ENT_CLASS(ENTKVT1BULLET, ENTKVT1PROJECTILE, "Kvt1Bullet");

 public:
  int Draw() override;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1BULLET>& props);
};
