#pragma once

#include <utility>
#include <vector>

#include "engine/entity/entity.h"
#include "engine/platform/input/input_event.h"
#include "engine/ui/controls/control_base.h"
#include "engine/ui/menu/menu_stack.h"
#include "tests/harness/harness.h"

// A control's id, and what it said.
using Notice = std::pair<int, int>;

// An empty screen that writes down its notifications.
class ListeningMenu : public MENU3BASE {
  ENT_CLASS(ListeningMenu, MENU3BASE, "ListeningMenu");

 public:
  // This argument makes a menu that destroys itself as it is made.
  static constexpr int kGivesUp = -7;

  int Init() override {
    argument = MenuArgument();
    const int result = Super::Init();
    if (argument == kGivesUp) Destroy();
    return result;
  }
  int OnInput(const SLINPUTEVENT& event) override {
    if (event.type == SLEV_CONTROL) heard.emplace_back(event.value, event.extra);
    return MapActionToControl(event, SLEV_PADB_PRESS, backId) ? kInputConsumed : kInputPassOn;
  }
  std::vector<Notice> TakeHeard() { return std::exchange(heard, {}); }

  int argument = 0;
  int backId = -100;

 private:
  static void OnUnloadClass() { ClassShutdown(); }

  std::vector<Notice> heard;
};

inline HarnessOptions WithListeningMenu(HarnessOptions options = {}) {
  options.changeParts = [](GameParts& parts) { parts.classes.push_back(Publish<ListeningMenu>()); };
  return options;
}
