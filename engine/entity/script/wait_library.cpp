/*
 * Gives scripts their variables and the means to wait, suspend or delete themselves. A waiting
 * function first marks the call as yielding and then tells the LuaScript what to wait for; the
 * script actually stops once the C++ function has returned to Lua.
 */
#include "engine/entity/script/engine_libraries.h"
#include "engine/entity/script/script_library.h"
#include "engine/entity/script/script_manager.h"
#include "engine/platform/sound/sound.h"

namespace {

int& Svar(ScriptCall& call, int number) {
  int* svar = call.Script().Svar(number);
  if (!svar) call.Raise("Script variables are numbered 0 to 127.");
  return *svar;
}

// Wraps around at the ends of the range.
void AddToSvar(ScriptCall& call, int number, int step) {
  int& svar = Svar(call, number);
  // The sum is made in 64 bits, where it cannot overflow, and wraps when narrowed: 2147483647 plus
  // 1 gives -2147483648.
  svar = static_cast<int>(int64_t{svar} + step);
}

// The calling script, which stops when the function returns. Where it cannot stop, the error comes before the
// caller has changed its state.
LuaScript& Stopped(ScriptCall& call) {
  LuaScript& script = call.Script();
  call.Yield();
  return script;
}

void WaitSec(ScriptCall& call, float seconds) {
  LuaScript& script = Stopped(call);
  // WaitUntil takes a point in time, not a duration: at clock 10, a wait of 2.5 seconds ends at
  // 12.5.
  script.WaitUntil(script.Clock() + seconds);
}

void WaitSvarTrue(ScriptCall& call, int number) {
  // Looked up before the yield, so a bad number raises its error with no wait begun.
  const int& svar = Svar(call, number);
  Stopped(call).WaitForSvar(svar);
}

void Delete(ScriptCall& call) {
  // The object stays in the manager's list until Update erases it; the yield keeps the script's
  // code from running on after this call.
  call.Script().Destroy();
  call.Yield();
}

}  // namespace

void LbRegisterScriptLib() {
  // clang-format off
  LbRegisterLibrary("Script", {
      {"Beep", SlBeep},
      {"ClearSvar", [](ScriptCall& call, int number) { Svar(call, number) = 0; }},
      {"SetSvar", [](ScriptCall& call, int number, int value) { Svar(call, number) = value; }},
      {"GetSvar", [](ScriptCall& call, int number) { return Svar(call, number); }},
      {"IncSvar", [](ScriptCall& call, int number) { AddToSvar(call, number, 1); }},
      {"DecSvar", [](ScriptCall& call, int number) { AddToSvar(call, number, -1); }},
      {"WaitFrame", [](ScriptCall& call, int count) { Stopped(call).WaitFrames(count); }},
      {"WaitTime", [](ScriptCall& call, float time) { Stopped(call).WaitUntil(time); }},
      {"WaitSec", WaitSec},
      {"WaitSeconds", WaitSec},
      {"WaitSvarTrue", WaitSvarTrue},
      {"Return", [] {}},
      {"MakeAbortable", [](ScriptCall& call) { ScriptManager::Instance().abortable = &call.Script(); }},
      {"Suspend", [](ScriptCall& call) { Stopped(call).Suspend(); }},
      {"Delete", Delete},
  });
  // clang-format on
}
