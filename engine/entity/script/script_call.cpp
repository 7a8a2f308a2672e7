/*
 * Reads the arguments of one Lua C call from the bottom of its stack and pushes the results above
 * them. The argument count is taken at construction, before anything is pushed, and the readers
 * hold their index against it, directly or through TypeOf. Each pushed value adds one to result,
 * which the C function returns so that Lua takes that many values off the top.
 */
#include "engine/entity/script/script_call.h"

#include <cmath>
#include <lua.hpp>

#include "engine/entity/script/script_manager.h"
#include "engine/platform/convert.h"

namespace {

// Far above any mask, count or distance, and small enough that products of such numbers stay finite.
constexpr double kLargestNumber = 1e12;

}  // namespace

ScriptCall::ScriptCall(lua_State* thread) : thread(thread), argumentCount(lua_gettop(thread)) {}

// The results are pushed above the arguments, and must not be read as further ones.
int ScriptCall::TypeOf(int argument) const {
  return argument <= argumentCount ? lua_type(thread, argument) : LUA_TNONE;
}

bool ScriptCall::IsNumber(int argument) const { return TypeOf(argument) == LUA_TNUMBER; }
bool ScriptCall::IsText(int argument) const { return TypeOf(argument) == LUA_TSTRING; }
bool ScriptCall::IsPointer(int argument) const { return TypeOf(argument) == LUA_TLIGHTUSERDATA; }

float ScriptCall::Float(int argument) const {
  const double value = argument <= argumentCount ? lua_tonumber(thread, argument) : 0;
  // The negated test also refuses NaN, for which <= is false. luaL_argerror does not return.
  if (!(std::abs(value) <= kLargestNumber)) luaL_argerror(thread, argument, "number out of range");
  return static_cast<float>(value);
}

int ScriptCall::Int(int argument) const { return ToInt(Float(argument)); }
uint32_t ScriptCall::Bits(int argument) const { return ToBits(Float(argument)); }
bool ScriptCall::Bool(int argument) const { return argument <= argumentCount && lua_toboolean(thread, argument); }

std::string_view ScriptCall::Text(int argument) const {
  // lua_tostring turns a number into a string in its own stack slot, so IsNumber is false for that
  // argument afterwards.
  return IsText(argument) || IsNumber(argument) ? lua_tostring(thread, argument) : "";
}

VECTOR3 ScriptCall::Vector(int argument) const { return {Float(argument), Float(argument + 1), Float(argument + 2)}; }

void* ScriptCall::Pointer(int argument) const {
  return IsPointer(argument) ? lua_touserdata(thread, argument) : nullptr;
}

void ScriptCall::Return(std::nullopt_t) {
  lua_pushnil(thread);
  ++result;
}

void ScriptCall::Return(bool value) {
  lua_pushboolean(thread, value);
  ++result;
}

void ScriptCall::Return(float value) {
  lua_pushnumber(thread, value);
  ++result;
}

void ScriptCall::Return(std::string_view text) {
  lua_pushlstring(thread, text.empty() ? "" : text.data(), text.size());
  ++result;
}

void ScriptCall::Return(const VECTOR3& vector) {
  for (float component : {vector.x, vector.y, vector.z}) Return(component);
}

// Lua counts any light userdata as true, even a null one, so no entity becomes nil here and a
// script can test the result directly.
void ScriptCall::Return(ENTBASE* entity) { entity ? ReturnEntityOrNull(entity) : Return(std::nullopt); }

void ScriptCall::ReturnPointer(const void* pointer) {
  lua_pushlightuserdata(thread, const_cast<void*>(pointer));
  ++result;
}

void ScriptCall::Raise(std::string_view message) const {
  // The "%s" keeps percent signs in the message from being read as a format.
  luaL_error(thread, "%s", std::string(message).c_str());
  __builtin_unreachable();
}

void ScriptCall::Report(std::string_view message) const { Script().ReportError(message); }

// This must reach Lua unchanged as the C function's return value, so no Return may follow: it
// would add to it.
void ScriptCall::Yield() { result = lua_yield(thread, 0); }

LuaScript& ScriptCall::Script() const {
  LuaScript* script = LbGetScript(thread);
  if (!script) Raise("This function cannot be called from a coroutine.");
  return *script;
}

ScriptLoans& ScriptCall::Loans() { return ScriptManager::Instance().loans; }
