/*
 * Creates, steps and closes the one Lua state and the scripts on it. Instance builds the manager
 * on demand, Update steps the scripts and then frees the destroyed ones, and Destroy closes the
 * state while the manager can still be reached. Globals are written by pushing a value and letting
 * PopIntoGlobal store it.
 */
#include "engine/entity/script/script_manager.h"

#include <lua.hpp>

#include "engine/entity/script/engine_libraries.h"
#include "engine/host/files.h"

namespace {

std::unique_ptr<ScriptManager> gManager;

void OpenStandardLibrary(lua_State* state, lua_CFunction open, const char* name) {
  lua_pushcfunction(state, open);
  lua_pushstring(state, name);
  lua_call(state, 1, 0);
}

// Lua's own loadfile and dofile know nothing of backslashes and loose letter case; these two stand in for them.
int LoadFile(lua_State* thread) {
  const char* path = luaL_checkstring(thread, 1);
  const int status = LbLoadFileChunk(thread, path);
  if (status == 0) return 1;
  if (status == kScriptUnreadable) lua_pushfstring(thread, "cannot open %s", host::NamedReadProblem(path).c_str());
  // Puts nil below the message, so the script receives nil and then the reason.
  lua_pushnil(thread);
  lua_insert(thread, -2);
  return 2;
}

int DoFile(lua_State* thread) {
  // Leaves only the path on the stack, so that whatever lies above slot 1 after the call is a
  // result: a chunk that returns 3 values leaves 4 slots, and 3 are returned.
  lua_settop(thread, 1);
  if (LoadFile(thread) != 1) return lua_error(thread);
  lua_call(thread, 0, LUA_MULTRET);
  return lua_gettop(thread) - 1;
}

}  // namespace

ScriptManager& ScriptManager::Instance() {
  if (!gManager) {
    // The pointer must be set before the library is registered, because registering calls Instance
    // again and would otherwise recurse without end.
    gManager.reset(new ScriptManager);
    LbRegisterScriptLib();
  }
  return *gManager;
}

void ScriptManager::Destroy() {
  // Closing the state runs finalisers, which may still call the libraries.
  if (gManager) gManager->Close();
  gManager.reset();
}

ScriptManager::ScriptManager() : mainState(lua_open()) {
  OpenStandardLibrary(mainState, luaopen_base, "");
  OpenStandardLibrary(mainState, luaopen_string, LUA_STRLIBNAME);
  OpenStandardLibrary(mainState, luaopen_math, LUA_MATHLIBNAME);
  // These must come after the base library, whose functions of the same names they replace.
  lua_register(mainState, "loadfile", LoadFile);
  lua_register(mainState, "dofile", DoFile);
}

ScriptManager::~ScriptManager() { Close(); }

void ScriptManager::Close() {
  if (!mainState) return;
  // The scripts are deleted first, while the state they run on is still open.
  scripts.clear();
  lua_close(mainState);
  mainState = nullptr;
}

void ScriptManager::Update(float dt) {
  // By index, because a script's step may add scripts.
  for (size_t i = scripts.size(); i-- > 0;) scripts[i]->Auto(dt);
  // Erasing waits until the loop is over, so a script destroyed during a step keeps its memory and
  // the indices stay valid.
  std::erase_if(scripts, [](const auto& script) { return script->IsDestroyed(); });
}

LuaScript* ScriptManager::NewScript() { return scripts.emplace_back(std::make_unique<LuaScript>(*this)).get(); }

std::vector<LuaScript*> ScriptManager::Scripts() const {
  std::vector<LuaScript*> live;
  for (auto script = scripts.rbegin(); script != scripts.rend(); ++script)
    if (!(*script)->IsDestroyed()) live.push_back(script->get());
  return live;
}

void ScriptManager::SetGlobalNumber(int value, std::string_view name) {
  // Passing through float keeps whole numbers exact only up to 16777216; 16777217 is stored as
  // 16777216.
  lua_pushnumber(mainState, static_cast<float>(value));
  PopIntoGlobal(name);
}

void ScriptManager::SetGlobalPointer(const void* pointer, std::string_view name) {
  lua_pushlightuserdata(mainState, const_cast<void*>(pointer));
  PopIntoGlobal(name);
}

// A raw write: nothing here could catch the error of a script's metamethod.
void ScriptManager::PopIntoGlobal(std::string_view name) {
  lua_pushlstring(mainState, name.data(), name.size());
  // lua_rawset wants the key below the value, but the value was pushed first.
  lua_insert(mainState, -2);
  lua_rawset(mainState, LUA_GLOBALSINDEX);
}

LuaScript* LbNewScript() { return ScriptManager::Instance().NewScript(); }

LuaScript* LbGetScript(lua_State* thread) {
  // Looks at gManager directly, so that a mere query does not create a manager.
  if (!gManager) return nullptr;
  const auto found = gManager->scriptOfThread.find(thread);
  return found == gManager->scriptOfThread.end() ? nullptr : found->second;
}
