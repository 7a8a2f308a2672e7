/*
 * Follows a Lua script through a step hook and keeps what a debugger window shows. On each step
 * the hook reads the thread's stack, works out the file and line, loads the file's text when it
 * differs from the one shown, and rebuilds the call stack. Watches are read separately, on
 * request, from the script's thread. The hook holds a pointer to this object, so it has to be
 * taken off before the object goes or turns to another script.
 */
#include "tools/editor/script_follower.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/text/value_text.h"

namespace {

// A file's chunk is named by its path after an "@"; a text's by its name alone.
std::string FileOf(const char* source) {
  const std::string_view name = source ? source : "";
  return std::string(name.starts_with('@') ? name.substr(1) : name);
}

}  // namespace

void ScriptFollower::Follow(LuaScript* newScript) {
  if (script) script->SetStepHook({});
  script = newScript;
  if (!script) return;
  // A chunk may be named by the path as given or by the resolved one; UpdatePosition accepts both
  // as this script.
  scriptFile = host::ResolvePath(script->Name());
  script->SetStepHook([this](lua_State* thread) {
    UpdatePosition(thread);
    UpdateCallStack(thread);
  });
  // Before UpdatePosition, because ShowFile resets the line to -1.
  ShowFile(script->Name(), script->NamesFile());
  if (script->Thread()) UpdatePosition(script->Thread());
}

// The position is that of the running function's caller, unless that is the top level of the chunk.
void ScriptFollower::UpdatePosition(lua_State* thread) {
  lua_Debug frame{};
  // Level 0 is the running function and level 1 its caller. Without a caller the last position
  // stays.
  if (!script || !lua_getstack(thread, 1, &frame) || !lua_getinfo(thread, "nSl", &frame)) return;
  const std::string file = FileOf(frame.source);
  const bool ours = file == script->Name() || file == scriptFile;
  // Lua reports "main" for a chunk's top level and "C" for C functions, which have no line worth
  // showing here.
  if (std::string_view(frame.what) != "Lua" || (onlyThisScript && !ours)) return;
  if (shownFile != file) ShowFile(file, frame.source && frame.source[0] == '@');
  // Lua gives -1 when it knows no current line.
  if (frame.currentline >= 0) shownLine = frame.currentline;
}

void ScriptFollower::UpdateCallStack(lua_State* thread) {
  callStack.clear();
  lua_Debug frame{};
  for (int level = 0; lua_getstack(thread, level, &frame) && lua_getinfo(thread, "nS", &frame); ++level)
    callStack.push_back(Format("%s - %s %s", frame.name ? frame.name : "", frame.what, frame.short_src));
}

void ScriptFollower::ShowFile(const std::string& file, bool isFile) {
  shownFile = file;
  shownLine = -1;
  source.clear();
  const std::optional<std::string> read = isFile ? SlLoadTextFile(file) : std::nullopt;
  sourceProblem = read || !isFile ? std::string() : host::NamedReadProblem(file);
  if (!sourceProblem.empty())
    SlLog(SLLOG_GENERAL, "** WARNING ** the script debugger cannot show %s\n", sourceProblem.c_str());
  const std::string text = read.value_or("");
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    // Blank lines are kept, so line n of the file is source[n - 1].
    source.emplace_back(SlTrimRight(std::string_view(text).substr(start, end - start)));
  }
}

void ScriptFollower::Evaluate(Watch& watch) const {
  lua_State* const thread = script ? script->Thread() : nullptr;
  // With no thread, or no room for one more stack slot, the watch keeps its last type and value.
  if (!thread || !lua_checkstack(thread, 1)) return;
  // Raw, because a waiting thread may run no metamethod.
  lua_pushstring(thread, watch.symbol.c_str());
  lua_rawget(thread, LUA_GLOBALSINDEX);
  watch.type = luaL_typename(thread, -1);
  // lua_isnumber also accepts a string that converts to a number, so "5" shows as 5.000000 while
  // its type still reads string.
  watch.value = lua_isnumber(thread, -1) ? Format("%f", lua_tonumber(thread, -1))
                : lua_isnil(thread, -1)  ? "nil"
                : lua_islightuserdata(thread, -1)
                    ? Format("%0lx", reinterpret_cast<uintptr_t>(lua_touserdata(thread, -1)))
                    : "";
  lua_pop(thread, 1);
}
