#include "game/player/player.h"

#include "engine/entity/entity.h"
#include "@CAMERA@"
#include "@RETICLE@"

int ENTKVT1PLAYER::Start() {
  mainCamera = EntFind<ENTKVT1CAMERA>(GetRoot(), "MainCamera");
  return 0;
}

void ENTKVT1PLAYER::SetReticle(ENTRETICLECURSOR1* cursor) { reticle = cursor; }

ENTRETICLECURSOR1* ENTKVT1PLAYER::GetReticle() const { return reticle; }
