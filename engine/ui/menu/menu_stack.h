#pragma once

#include <string_view>

#include "engine/ui/menu/menu_base.h"

// The open menus. The top one is active; those below are still drawn. Leaving the stack destroys a menu, and a menu
// that is destroyed leaves the stack.

constexpr int kMenuStackSize = 10;
constexpr int kNoMenuArgument = -1;

// These create, start and activate a menu. They give null, and change nothing, when the stack is full or no menu class
// has that name. The root is gEngine.menus.
MENU3BASE* MenuPushArg(ENTBASE* parent, std::string_view className, int argument);
MENU3BASE* MenuPush(ENTBASE* parent, std::string_view className);
MENU3BASE* MenuPushArgOnRoot(std::string_view className, int argument);
MENU3BASE* MenuPushOnRoot(std::string_view className);
// Starts and activates a menu that exists already. Null takes a level too.
MENU3BASE* MenuPushEntity(MENU3BASE* menu);

// The menu below is activated, if at all, before the top one is destroyed. False when the stack is empty.
bool MenuPop(bool reactivate);
// From any level, but not from below a null one. It activates nothing. False when the menu is not found.
bool MenuRemove(MENU3BASE* menu);
// These two destroy nothing.
void MenuForget(const MENU3BASE& menu);
void MenuClearStack();
// As at the start of the program.
void MenuResetStack();

int MenuDepth();
// Null when the stack is empty.
MENU3BASE* MenuTop();
// Counted from the bottom; null where there is none.
MENU3BASE* MenuAt(int level);
// Of the latest push; a new menu may read it from its Init on.
int MenuArgument();
