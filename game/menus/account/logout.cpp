/*
 * Counts its timer down by the frame time and goes to "MenuLogin" once it falls below zero.
 */
#include "game/menus/account/logout.h"

#include "engine/platform/frame_clock.h"

int MENULOGOUT::Init() {
  layoutFiles = {"Menu\\MenuLogout.ini"};
  Super::Init();
  PlayMenuSong();
  return 0;
}

int MENULOGOUT::Update(float dt) {
  timer -= GameFrameTime;
  return timer < 0 ? ReplaceWith("MenuLogin") : Super::Update(dt);
}
