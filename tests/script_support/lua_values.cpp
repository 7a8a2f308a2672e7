/*
 * Runs Lua text for tests in new scripts. EvalLua gets its answer through the global "evaluated",
 * which the script assigns and C++ reads back.
 */
#include "tests/script_support/lua_values.h"

#include <lua.hpp>

#include "engine/entity/script/script_manager.h"

ScriptRef RunLua(std::string_view text) {
  LuaScript* script = LbNewScript();
  // Taken before the run: with autoDelete the script may be gone once RunText returns.
  const ScriptRef ref = script;
  script->autoDelete = true;
  script->RunText(text, "test");
  return ref;
}

std::string EvalLua(std::string_view expression) {
  constexpr std::string_view kJoin = R"(
      local function Join(...)
        local text = ""
        for i = 1, select("#", ...) do text = text .. (i > 1 and ", " or "") .. tostring((select(i, ...))) end
        return text
      end
      evaluated = Join()";
  lua_State* state = ScriptManager::Instance().State();
  // Remains the answer when the script fails before its assignment.
  lua_pushstring(state, "(failed)");
  lua_setglobal(state, "evaluated");

  OwnedScript script;
  script.Reset(LbNewScript());
  script->RunText(std::string(kJoin) + std::string(expression) + ")", "expression");

  lua_getglobal(state, "evaluated");
  // Copied before the pop, after which Lua may free the string.
  const std::string text = lua_tostring(state, -1);
  lua_pop(state, 1);
  return text;
}
