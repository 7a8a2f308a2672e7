#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/entity/script/lua_script.h"
#include "engine/entity/script/script_loans.h"

// Owns the one Lua state, the scripts that run on it and what they share. Main thread only.
class ScriptManager {
 public:
  // Made on first use, with Lua's base, coroutine, string and math libraries and the library "Script".
  static ScriptManager& Instance();
  // Deletes every script and closes the state. The next Instance starts afresh.
  static void Destroy();
  ~ScriptManager();

  // Steps every script, newest first. A script made meanwhile has its first step in the next call.
  void Update(float dt);

  LuaScript* NewScript();
  // Takes a script off the list at once; its memory lasts to the end of the next Update.
  void RemoveScript(LuaScript& script) { script.Destroy(); }
  // Newest first.
  std::vector<LuaScript*> Scripts() const;

  void SetGlobalNumber(int value, std::string_view name);
  void SetGlobalPointer(const void* pointer, std::string_view name);

  lua_State* State() const { return mainState; }

  SvarBlock sharedSvars = {};
  ScriptRef abortable;  // the last script that called Script.MakeAbortable
  ScriptLoans loans;
  std::vector<std::string> libraries;  // the names of those that the program registered

 private:
  friend class LuaScript;
  friend LuaScript* LbGetScript(lua_State* thread);

  ScriptManager();
  void Close();
  void PopIntoGlobal(std::string_view name);

  lua_State* mainState = nullptr;
  std::unordered_map<lua_State*, LuaScript*> scriptOfThread;
  std::vector<std::unique_ptr<LuaScript>> scripts;  // oldest first
};
