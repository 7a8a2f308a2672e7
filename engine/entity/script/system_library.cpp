#include <lua.hpp>

#include "engine/entity/script/engine_libraries.h"
#include "engine/entity/script/lua_script.h"
#include "engine/entity/script/script_library.h"
#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "engine/platform/log.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/system.h"

namespace {

void Assert(ScriptCall& call, bool condition, std::string_view message) {
  if (condition) return;
  lua_Debug caller = {};
  if (lua_getstack(call.Thread(), 1, &caller)) lua_getinfo(call.Thread(), "Snl", &caller);
  const std::string text(message.empty() ? "No error message specified." : message);
  // A file's chunk name is its path after an "@".
  const char* source = caller.source ? caller.source + (caller.source[0] == '@' ? 1 : 0) : "?";
  call.Script().SetErrorText(Format("%s\n%s (Line: %i)\nFunction: %s()", text.c_str(), source, caller.currentline,
                                    caller.name ? caller.name : "?"));
  call.Report("LUA Assert Triggered");
}

// A script whose failures have their own report (a start's) cannot go on without the file: it stops with the error,
// as dofile does, and that report names the file once. Elsewhere the box shows and the script goes on.
void DoFile(ScriptCall& call, std::string_view path) {
  constexpr std::string_view kCaption = "LuaScript Compile/Load Error";
  lua_State* thread = call.Thread();
  const LuaScript* const script = LbGetScript(thread);
  const bool stops = script && script->onFailure;
  const int status = LbLoadFileChunk(thread, path);
  if (status == kScriptUnreadable) {
    const std::string problem = host::NamedReadProblem(path);
    if (stops) call.Raise("cannot open " + (problem.empty() ? host::ResolvePath(path) : problem));
    SlMessageBox(path, kCaption);
  } else if (status != 0 || lua_pcall(thread, 0, 0, 0) != 0) {
    if (stops) lua_error(thread);
    SlMessageBox(LbPopError(thread), kCaption);
  }
}

}  // namespace

void LbRegisterSystemLibs() {
  // clang-format off
  LbRegisterLibrary("System", {
      {"OutputDebugString", SlDebugString},
      {"ConsoleBeep", SlBeep},
      {"Assert", Assert},
      {"DoFile", DoFile},
  });
  LbRegisterLibrary("Vector", {
      {"Set", [](VECTOR3& vector, VECTOR3 value) { vector = value; }},
      {"GetX", [](VECTOR3& vector) { return vector.x; }},
      {"GetY", [](VECTOR3& vector) { return vector.y; }},
      {"GetZ", [](VECTOR3& vector) { return vector.z; }},
  });
  // clang-format on
}
