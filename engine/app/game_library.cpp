/*
 * Gives scripts a table of small functions that act on the game object and the shared engine
 * record. The functions look up GAME::Instance() and gEngine when a script calls them, not at
 * registration, so they see the tree as it stands at that moment. The constants and key function
 * names go in as script globals beside the library.
 */
#include "engine/app/game_library.h"

#include "engine/app/game.h"
#include "engine/entity/script/script_library.h"
#include "engine/entity/script/script_manager.h"
#include "engine/platform/input/input_event.h"

namespace {

GAME& Game() { return *GAME::Instance(); }

// The layer is a template argument, so one body serves the four Bind commands and each instance
// keeps just the two parameters that a script passes.
template <SLKEYMAP::Layer layer>
void BindKey(std::string_view key, int keyFunction) {
  Game().keyBindings.Bind(key, layer, keyFunction);
}

constexpr ScriptConstant kConstants[] = {
    {"FALSE", 0},
    {"TRUE", 1},
    SCRIPT_CONSTANT(SL_MENUSELECT),
    SCRIPT_CONSTANT(GE_WORLDLOADED),
    SCRIPT_CONSTANT(KVT1_READYTOSTART),
    SCRIPT_CONSTANT(KVT1_START),
    SCRIPT_CONSTANT(KVT1_REMOVEPROJECTILES),
    SCRIPT_CONSTANT(KVT1_SHOWRESULTS),
    SCRIPT_CONSTANT(KVT1_COUNTDOWN_3),
    SCRIPT_CONSTANT(KVT1_COUNTDOWN_2),
    SCRIPT_CONSTANT(KVT1_COUNTDOWN_1),
    SCRIPT_CONSTANT(KVT1_COUNTDOWN_HUNT),
    SCRIPT_CONSTANT(KVT1_STATIONBEGIN),
    SCRIPT_CONSTANT(KVT1_STATIONEND),
};

}  // namespace

void LbRegisterGameLib() {
  // clang-format off
  LbRegisterLibrary("Game", {
      {"Shutdown", [] { Game().quitRequested = true; }},
      {"CreateEntityTree", [] { Game().CreateEntityTree(); }},
      {"GetRootEntity", [] { return gEngine.root.Get(); }},
      {"GetViewportEntity", [](ScriptCall& call) { call.ReturnEntityOrNull(nullptr); }},
      {"GetWorldEntity", [] { return gEngine.world.Get(); }},
      {"GetMenuEntity", [] { return gEngine.menus.Get(); }},
      {"GetDataPath", [] { return std::string_view(gEngine.dataPath); }},
      {"SetKeyboardEnt", GameSetKeyboardEntity},
      {"LoadEntitiesIni", [](std::string_view file) { return Game().LoadEntitiesIni(file); }},
      {"BindKey", BindKey<SLKEYMAP::kPlain>},
      {"BindShiftKey", BindKey<SLKEYMAP::kShift>},
      {"BindCtrlKey", BindKey<SLKEYMAP::kCtrl>},
      {"BindAltKey", BindKey<SLKEYMAP::kAlt>},
      {"IsSelfLaunched", [] { return Game().selfLaunched; }},
  });
  // clang-format on
  LbRegisterConstants(kConstants);
  // The table pairs a name with its code, while SetGlobalNumber takes the number first. A script
  // can then pass such a global to BindKey as the key function.
  for (const auto& [name, code] : KeyFunctionNames()) ScriptManager::Instance().SetGlobalNumber(code, name);
}
