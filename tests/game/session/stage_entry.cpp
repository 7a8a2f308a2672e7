#include "tests/game/session/stage_entry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/session/kvt1_game.h"

int DisciplineOf(int category) {
  if (category == kCategoryArchery) return kDisciplineBow;
  return category == kCategoryRifle ? kDisciplineRifle : kDisciplineShotgun;
}

void EnterStage(MenuDriver& game, int guid, int ammo, std::string_view script) {
  ENTKVT1GAME& session = game.Session();
  if (session.playerId <= 0) game.Unseen([&] { game.SignIn(); });
  const auto stages = session.tables.stages->Records();
  const auto stage = std::ranges::find(stages, guid, &StageInfo::guid);
  if (stage == stages.end()) throw std::runtime_error("no stage " + std::to_string(guid));
  session.eventCategory = stage->eventCategory;
  session.currentDiscipline = DisciplineOf(stage->eventCategory);
  session.selectedStage = &*stage;
  session.stageSlot = static_cast<int>(stage - stages.begin());
  const WeaponInfo* weapon = session.GetEquippedWeaponInfo(session.GetEquippedWeaponItem()->type);
  session.selectedAmmoItem = session.GetEquippedItem(weapon->ammoType, -1)->id;
  session.LocalPlayerState().ammo = ammo;
  session.SetStageScriptPath(script.empty() ? stage->scriptFile : std::string(script));
  game.Open("MenuLoadScript");
}
