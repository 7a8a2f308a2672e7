#include <lua.hpp>

#include "engine/entity/script/engine_libraries.h"
#include "engine/entity/script/lua_script.h"
#include "engine/entity/script/script_library.h"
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

void DoFile(ScriptCall& call, std::string_view path) {
  constexpr std::string_view kCaption = "LuaScript Compile/Load Error";
  lua_State* thread = call.Thread();
  const int status = LbLoadFileChunk(thread, path);
  if (status == kScriptUnreadable)
    SlMessageBox(path, kCaption);
  else if (status != 0 || lua_pcall(thread, 0, 0, 0) != 0)
    SlMessageBox(LbPopError(thread), kCaption);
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
