#pragma once

#include <array>
#include <vector>

#include "game/menus/game_menu_base.h"

// The score card of one station: a row for each target under review. The stage script opens it, polls "done" and pops
// it. The world goes on behind it.
class MENUSTATIONOVER : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUSTATIONOVER, KVT1MENUBASE, "MenuStationOver");

 public:
  int Init() override;
  void Activate() override;
  int Update(float dt) override { return active ? kVisitChildren : kSkipChildren; }
  int GameEvent(int code, const GameEventData& data) override;
  int OnInput(const SLINPUTEVENT& event) override;

  bool done = false;

 private:
  struct Row {
    std::string targetName;
    std::array<EntRef<CTL4BASE>, 3> texts;
  };

  static void AddProperties(PropertyList<MENUSTATIONOVER>& props);
  void BuildTable();
  void AddRow(const std::string& targetName, float distance, const std::string& points);

  std::vector<Row> rows;
  // For the stage script's own use.
  bool arrowHitWorld = false;
  bool arrowHitTarget = false;
  bool arrowLost = false;
  bool timeExpired = false;
};
