#pragma once

#include "game/player/shots/projectile.h"

// It flies for as long as it takes. It has no model unless one is named.
class ENTKVT1BULLET : public ENTKVT1PROJECTILE {
  ENT_CLASS(ENTKVT1BULLET, ENTKVT1PROJECTILE, "Kvt1Bullet");

 public:
  // From memory that the class keeps: after the first, the bullet that a gun makes ready allocates nothing.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  int Draw() override;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1BULLET>& props);
  static void OnRegisterClass(std::string_view dataPath) { KeepClassSounds(); }
  static void OnUnloadClass() { ReleaseClassSounds(); }
};
