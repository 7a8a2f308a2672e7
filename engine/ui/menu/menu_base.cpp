/*
 * Gives a menu screen its life cycle, its data path and its handling of control focus. The data
 * path is shared by all screens: ClassInit sets it, DataFile builds file names with it, and
 * ClassShutdown clears it together with the menu stack. OnDestroy takes the screen off the stack
 * before the base class finishes. Key mapping and refocusing search the whole tree below the
 * screen, while FindChildById sees direct children alone.
 */
#include "engine/ui/menu/menu_base.h"

#include "engine/entity/entity.h"
#include "engine/entity/source_paths.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/input/input_queue.h"
#include "engine/ui/controls/control_base.h"
#include "engine/ui/hud/ctl3_base.h"
#include "engine/ui/menu/menu_stack.h"

namespace {

SLDATAPATH gMenuData;

// Depth first, in both families.
template <class Test>
CTLBASE* FindControl(ENTBASE& menu, const Test& test) {
  CTLBASE* found = nullptr;
  EntWalk(&menu, [&](ENTBASE& entity) {
    CTLBASE* const control = EntCast<CTLBASE>(&entity);
    // Testing `found` first keeps a later visit from replacing the first match.
    if (!found && control && test(*control)) found = control;
    return !found;
  });
  return found;
}

void GiveFocus(CTLBASE* control) {
  if (!control || !control->enabled) return;
  (EntCast<CTL4BASE>(control) ? gCtl4Family : gCtl3Family).SetFocus(control);
}

}  // namespace

void MENU3BASE::ClassInit(std::string_view dataPath) {
  dataPath.empty() ? gMenuData.SetPath() : gMenuData.SetPath(dataPath);
}

void MENU3BASE::ClassReset() { EntResetPathTable(); }

void MENU3BASE::ClassShutdown() {
  gMenuData = {};
  MenuResetStack();
}

std::string MENU3BASE::DataFile(std::string_view file) { return gMenuData.Make(file); }

int MENU3BASE::Init() {
  Super::Init();
  SlInputFlush();
  gCtl3Family.navigationEnabled = true;
  SetName("Menu3Base");
  return 0;
}

int MENU3BASE::Shutdown() {
  active = false;
  Destroy();
  return 0;
}

void MENU3BASE::OnDestroy() {
  MenuForget(*this);
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

CTL3BASE* MENU3BASE::FindChildById(int id) const {
  for (CTL3BASE& control : Children<CTL3BASE>())
    if (control.id == id) return &control;
  return nullptr;
}

bool MENU3BASE::MapActionToControl(const SLINPUTEVENT& event, int action, int id) {
  // The release event is numbered one above its press: for action 40, types 40 and 41 pass, and
  // only 40 presses.
  if (event.type != action && event.type != action + 1) return false;
  CTLBASE* const control = FindControl(*this, [id](const CTLBASE& each) { return each.id == id; });
  if (!control || !control->enabled) return false;
  if (event.type == action) control->Press();
  control->Release();
  return true;
}

void MENU3BASE::RefocusControl(int id) {
  const EntPin pin(*this);
  const ControlFamily& family = CtlFindById(this, id) ? gCtl4Family : gCtl3Family;
  // With both focuses cleared, a focus found after the pointer event can only have come from that
  // event.
  gCtl3Family.SetFocus(nullptr);
  gCtl4Family.SetFocus(nullptr);
  EntInputTree(this,
               {SLEV_MOUSEPOS, SLINPUTEVENT::FromFloat(family.pointerX), SLINPUTEVENT::FromFloat(family.pointerY)});
  if (gCtl3Family.focus) return;

  // Under the pointer, a menu control takes on the focused look, but not the focus.
  CTLBASE* const hovered = FindControl(*this, [&](const CTLBASE& each) {
    return each.state == CTLS_FOCUSED && each.HitTest(family.pointerX, family.pointerY);
  });
  CTLBASE* const wanted = CtlFindById(this, id);
  // The hovered control wins, then the one CtlFindById knows, then a direct child. If the winner
  // is disabled, nothing gets the focus.
  GiveFocus(hovered ? hovered : wanted ? wanted : FindChildById(id));
}
