#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_ref.h"
#include "game/session/tables/experience_table.h"

class CTL4BASE;
class CTL4STATBAR3COLOR;
class CTL4STATICGRAPHIC;
class ENTKVT1GAME;

// The controls of the top bar: the balances, the player's name, and the rank and experience of one discipline. They may
// belong to any open screen, and any of them may be missing.
class MenuHeader {
 public:
  // As at the start of the program.
  static void ResetCycle();
  // "1,200 / 3,000", or the first number alone at the highest rank.
  static std::u16string ExperienceText(ENTKVT1GAME& game, int discipline);

  void Bind(ENTBASE* root);
  void Refresh(ENTKVT1GAME& game);
  // While no discipline is chosen, shows the three in turn. The turn carries on from screen to screen.
  void Cycle(ENTKVT1GAME& game, float dt);
  void SetDisciplineGraphic(int discipline);

 private:
  void ShowDiscipline(ENTKVT1GAME& game, int discipline);

  EntRef<CTL4BASE> zelcoins, glintcoins, profileName;
  std::array<EntRef<CTL4BASE>, kDisciplineCount> experience, ranks;
  EntRef<CTL4STATICGRAPHIC> emblem;
  EntRef<CTL4STATBAR3COLOR> rankBar;
};
