#pragma once

#include <map>
#include <optional>

#include "engine/entity/ent_ref.h"
#include "tests/game/menus/menu_driver.h"

// A shotgunner who aims with the mouse as a player does. Each frame he turns the view toward the nearest quarry
// (flying clays and birds, living males), where it will be when the pellets arrive, and pulls the trigger once he is
// on it. He shoots at each one twice at most.
//
//   ShotgunMarksman marksman(game);
//   game.StepUntil([&] { marksman.TakeAim(0.02f); return game.Screen() == "MenuRoundOver"; }, 900);
class ShotgunMarksman {
 public:
  explicit ShotgunMarksman(MenuDriver& game, float aimError = 0) : game(game), aimError(aimError) {}

  // Once a frame of `dt` seconds, before it is stepped.
  void TakeAim(float dt);
  // Lets go of the trigger, for a screen that is not the game's.
  void Rest();

  int shots = 0;

 private:
  // Where to aim, and the quarry that it is for.
  std::optional<VECTOR3> Choose(VECTOR3 from, VECTOR3 ahead, float dt);

  MenuDriver& game;
  float aimError = 0;  // radians to the right of the lead
  EntRef<ENTBASE> target;
  std::map<const ENTBASE*, VECTOR3> lastSeen;
  std::map<const ENTBASE*, int> shotsAt;
  float sinceShot = 0;
  bool triggerHeld = false;
};
