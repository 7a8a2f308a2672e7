/*
 * Puts C++ functions and constants into Lua's global tables. RunFunction is the one C function
 * behind the library entries: each closure carries its own ScriptFunction as an upvalue, which
 * reads the arguments, makes the call and pushes the result through a ScriptCall.
 */
#include "engine/entity/script/script_library.h"

#include <algorithm>
#include <lua.hpp>
#include <new>

#include "engine/entity/script/script_manager.h"

namespace {

int RunFunction(lua_State* thread) {
  ScriptCall call(thread);
  static_cast<const ScriptFunction*>(lua_touserdata(thread, lua_upvalueindex(1)))->Run(call);
  return call.Result();
}

void PushFunction(lua_State* state, const ScriptFunction& function) {
  static_assert(std::is_trivially_destructible_v<ScriptFunction>);
  // The copy lives in memory that Lua collects without running a destructor, hence the assertion.
  new (lua_newuserdata(state, sizeof function)) ScriptFunction(function);
  lua_pushcclosure(state, RunFunction, 1);
}

}  // namespace

void LbRegisterLibrary(const char* name, std::initializer_list<ScriptFunction> functions) {
  ScriptManager& manager = ScriptManager::Instance();
  lua_State* state = manager.State();

  lua_pushstring(state, name);
  // The lookup consumes one copy of the name; the other stays below the table as the key for the
  // last lua_rawset.
  lua_pushvalue(state, -1);
  lua_rawget(state, LUA_GLOBALSINDEX);
  if (!lua_istable(state, -1)) {
    lua_pop(state, 1);
    lua_newtable(state);
  }
  for (const ScriptFunction& function : functions) {
    lua_pushstring(state, function.Name());
    PushFunction(state, function);
    lua_rawset(state, -3);
  }
  lua_rawset(state, LUA_GLOBALSINDEX);

  if (std::ranges::count(manager.libraries, name) == 0) manager.libraries.emplace_back(name);
}

void LbRegisterConstants(std::span<const ScriptConstant> constants) {
  for (const auto& [name, value] : constants) ScriptManager::Instance().SetGlobalNumber(value, name);
}

void LbRegisterConstants(std::initializer_list<ScriptConstant> constants) { LbRegisterConstants(std::span(constants)); }

void LbRegisterMember(const char* library, ScriptConstant constant) {
  lua_State* state = ScriptManager::Instance().State();
  // The library must already be a table, since lua_rawset writes into whatever this lookup leaves
  // on the stack.
  lua_pushstring(state, library);
  lua_rawget(state, LUA_GLOBALSINDEX);
  lua_pushstring(state, constant.name);
  lua_pushinteger(state, constant.value);
  lua_rawset(state, -3);
  lua_pop(state, 1);
}
