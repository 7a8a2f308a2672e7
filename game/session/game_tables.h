#pragma once

#include <string>
#include <vector>

#include "game/session/tables/achievement_table.h"
#include "game/session/tables/animal_table.h"
#include "game/session/tables/experience_table.h"
#include "game/session/tables/item_table.h"
#include "game/session/tables/scoring_table.h"
#include "game/session/tables/stage_table.h"

// A share of every table of design data, with the items linked to their weapons and equipment. None is null.
struct GameTables {
  GameTables() { items->LinkTables(*weapons, *equipment); }

  // The files that are missing or damaged, with what is wrong with each; they have been logged.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    for (const std::string* problem :
         {&animals->Problem(), &weapons->Problem(), &achievements->Problem(), &stages->Problem(),
          &experience->Problem(), &equipment->Problem(), &items->Problem(), &scoring->Problem()})
      if (!problem->empty()) problems.push_back(*problem);
    return problems;
  }

  TableRef<AnimalInfoTable> animals = AnimalInfoTable::Acquire();
  TableRef<WeaponInfoTable> weapons = WeaponInfoTable::AcquireDat();
  TableRef<AchievementInfoTable> achievements = AchievementInfoTable::Acquire();
  TableRef<StageInfoTable> stages = StageInfoTable::Acquire();
  TableRef<ExperienceInfoTable> experience = ExperienceInfoTable::Acquire();
  TableRef<EquipInfoTable> equipment = EquipInfoTable::Acquire();
  TableRef<ItemInfoTable> items = ItemInfoTable::Acquire();
  TableRef<ScoringInfoTable> scoring = ScoringInfoTable::Acquire();
};
