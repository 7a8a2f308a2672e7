/*
 * Keeps the open menus in a fixed array, where `depth` counts the levels in use and the top is at
 * depth - 1. A push deactivates the old top, creates the new menu and passes it to Open, which
 * stores, starts and activates it. Init and Start of a menu may themselves change the stack, so
 * the code looks at the top again after such calls.
 */
#include "engine/ui/menu/menu_stack.h"

#include <algorithm>
#include <array>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"

namespace {

struct MENUSTACK {
  bool IsFull() const { return depth == kMenuStackSize; }

  std::array<EntRef<MENU3BASE>, kMenuStackSize> levels;
  int depth = 0;
  int argument = kNoMenuArgument;
} gStack;

void DeactivateTop() {
  if (MENU3BASE* const top = MenuTop()) top->Deactivate();
}

// The menu is on the stack before it starts, as its Start may open or close menus, itself among them.
MENU3BASE* Open(const EntRef<MENU3BASE> menu) {
  gStack.levels[gStack.depth++] = menu;
  if (!menu) return nullptr;
  const EntPin pin(*menu);
  menu->Start();
  // If Start has opened another menu, that one is on top and already active, so this one must stay
  // inactive.
  if (menu && MenuTop() == menu) menu->Activate();
  return menu;
}

}  // namespace

MENU3BASE* MenuPushArg(ENTBASE* parent, std::string_view className, int argument) {
  const ENTCLASSNODE* const node = EntFindClassNode(className);
  // These tests come before any change, so a full stack or a wrong class name leaves the menu
  // below active.
  if (gStack.IsFull() || !node || !node->callback.desc.IsKindOf(MENU3BASE::classDesc)) return nullptr;
  const EntRef<MENU3BASE> below = MenuTop();
  DeactivateTop();
  // Set before the menu is created, because its Init may already read it.
  gStack.argument = argument;
  MENU3BASE* const menu = EntCast<MENU3BASE>(EntCreate(className, parent));
  if (menu && !gStack.IsFull()) return Open(menu);
  // Its Init has given up, or has taken the last level. A push that fails leaves the menu below in charge.
  EntDestroyTree(menu);
  if (below && MenuTop() == below) below->Activate();
  return nullptr;
}

MENU3BASE* MenuPush(ENTBASE* parent, std::string_view className) {
  return MenuPushArg(parent, className, kNoMenuArgument);
}

MENU3BASE* MenuPushArgOnRoot(std::string_view className, int argument) {
  return MenuPushArg(gEngine.menus, className, argument);
}

MENU3BASE* MenuPushOnRoot(std::string_view className) { return MenuPush(gEngine.menus, className); }

MENU3BASE* MenuPushEntity(MENU3BASE* menu) {
  if (gStack.IsFull()) return nullptr;
  DeactivateTop();
  return Open(menu);
}

bool MenuPop(bool reactivate) {
  if (gStack.depth == 0) return false;
  // Lowering the depth first makes MenuTop mean the menu below, and the copied reference still
  // reaches the popped one.
  const EntRef<MENU3BASE> popped = gStack.levels[--gStack.depth];
  if (reactivate && MenuTop()) MenuTop()->Activate();
  EntDestroyTree(popped);
  return true;
}

bool MenuRemove(MENU3BASE* menu) {
  // The search ends at a null level: with A, null, B from the bottom, B can be found but A cannot.
  for (int level = gStack.depth - 1; level >= 0 && gStack.levels[level]; --level) {
    if (gStack.levels[level] != menu) continue;
    MenuForget(*menu);
    menu->Destroy();
    return true;
  }
  return false;
}

void MenuForget(const MENU3BASE& menu) {
  const auto bottom = gStack.levels.begin();
  // Closes the gap and keeps the order: forgetting B in A, B, C leaves A, C and a depth of 2.
  gStack.depth = static_cast<int>(std::remove(bottom, bottom + gStack.depth, &menu) - bottom);
}

// The old references and the argument stay behind; MenuResetStack clears those too.
void MenuClearStack() { gStack.depth = 0; }
void MenuResetStack() { gStack = {}; }

int MenuDepth() { return gStack.depth; }
MENU3BASE* MenuAt(int level) { return level >= 0 && level < gStack.depth ? gStack.levels[level].Get() : nullptr; }
MENU3BASE* MenuTop() { return MenuAt(gStack.depth - 1); }
int MenuArgument() { return gStack.argument; }
