/*
 * Looks up the main camera when the player starts, and holds a reference to the reticle that
 * someone else sets.
 */
#include "game/player/player.h"

#include "engine/entity/entity.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/reticle_cursor.h"

int ENTKVT1PLAYER::Start() {
  mainCamera = EntFind<ENTKVT1CAMERA>(GetRoot(), "MainCamera");
  return 0;
}

void ENTKVT1PLAYER::SetReticle(ENTRETICLECURSOR1* cursor) { reticle = cursor; }

ENTRETICLECURSOR1* ENTKVT1PLAYER::GetReticle() const { return reticle; }
