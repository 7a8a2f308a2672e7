/*
 * Lets a developer step the profile's experience and ranks with buttons and read the result on the
 * same screen. A click goes through OnClick, which matches its id to a row or a rank button,
 * changes the profile and then calls Refresh to write the numbers out again. Experience is
 * requested from the service first, while ranks change in the local profile alone.
 */
#include "game/menus/developer/quick_debug.h"

#include <algorithm>

#include "engine/host/text.h"
#include "game/session/kvt1_game.h"
#include "game/session/records/saturating.h"

namespace {

constexpr int kRaiseRanks = 10006;
constexpr int kLowerRanks = 10007;
constexpr int kClose = 10008;
constexpr int kXpStep = 1000;

struct XpRow {
  std::string_view text;
  int addControl = 0;  // the next id subtracts
  void (Profile::*add)(int) = nullptr;
  int serviceDiscipline = 0;
};

// By discipline.
constexpr std::array<XpRow, kDisciplineCount> kRows = {{
    {"TxtExpRifle", 10000, &Profile::AddRifleXp, kServiceRifle},
    {"TxtExpShotgun", 10002, &Profile::AddShotgunXp, kServiceShotgun},
    {"TxtExpBow", 10004, &Profile::AddBowXp, kServiceArchery},
}};

void AddXp(ENTKVT1GAME& game, const XpRow& row, int amount) {
  // The profile must not run ahead of the service when a request is dropped.
  if (game.client.RequestAddExperience(row.serviceDiscipline, amount)) (game.profile.*row.add)(amount);
}

// Moves the rank of each discipline by the amount and stops at zero: rank 0 lowered by 1 becomes
// -1 and is put back to 0.
void AddRanks(Profile& profile, int amount) {
  for (int& rank : profile.rank) {
    AddSaturating(rank, amount);
    rank = std::max(rank, 0);
  }
}

}  // namespace

int MENUQUICKDEBUG::Init() {
  layoutFiles = {"Menu\\Kvt1MenuQuickDebug.ini"};
  const int result = Super::Init();
  ShowCursor();
  return result;
}

int MENUQUICKDEBUG::Start() {
  ShowCursor();
  Refresh();
  return Super::Start();
}

// Row i shows xp[i], so the order of kRows must follow the numbering of the disciplines.
void MENUQUICKDEBUG::Refresh() {
  const Profile& profile = game->profile;
  for (size_t i = 0; i < kRows.size(); ++i) SetNumber(kRows[i].text, profile.xp[i]);
  SetText("TxtRanks", Widen(Format("%i / %i / %i", profile.rank[kDisciplineRifle], profile.rank[kDisciplineShotgun],
                                   profile.rank[kDisciplineBow])));
}

int MENUQUICKDEBUG::OnClick(int id) {
  if (id == kClose) {
    MenuPop(true);
    return kInputConsumed;
  }
  // Ids go in pairs: for the rifle, 10000 adds 1000 points and 10001 takes 1000 away.
  for (const XpRow& row : kRows) {
    if (id == row.addControl) AddXp(*game, row, kXpStep);
    if (id == row.addControl + 1) AddXp(*game, row, -kXpStep);
  }
  if (id == kRaiseRanks) AddRanks(game->profile, 1);
  if (id == kLowerRanks) AddRanks(game->profile, -1);
  Refresh();
  return kInputPassOn;
}
