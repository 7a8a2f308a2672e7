/*
 * Runs each script's chunk on a Lua coroutine of its own and carries it on from frame to frame.
 * The Run functions compile, Start puts the chunk on the coroutine, and Continue resumes it until
 * it yields, returns or fails. A wait function called inside records in `state` what is awaited,
 * and Auto looks for that each frame and resumes. Calls from C++ go to a second coroutine. The
 * scripts of a manager share its Lua state, whose registry keeps their coroutines and chunks
 * alive.
 */
#include "engine/entity/script/lua_script.h"

#include <lua.hpp>

#include "engine/entity/ent_ref.h"
#include "engine/entity/script/script_manager.h"
#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace {

constexpr size_t kMaxNameLength = 259;
constexpr size_t kMaxErrorLength = 129;  // without the line end
constexpr std::string_view kNoMessage = "(error with no message)";

constexpr std::array kStateNames = {"LSS_WAITFRAME",  "LSS_WAITTIME",   "LSS_WAITSVARTRUE", "LSS_WAITSVAREQ",
                                    "LSS_WAITSVARGT", "LSS_WAITSVARLT", "LSS_RUNNING",      "LSS_NOTLOADED",
                                    "LSS_SUSPEND",    "LSS_DONE"};

int Compile(lua_State* thread, std::string_view text, std::string_view chunkName) {
  return luaL_loadbuffer(thread, text.data(), text.size(), std::string(chunkName).c_str());
}

// Lua's messages then name the file by its real path, keeping its end where the path is long.
std::string FileChunkName(std::string_view path) { return "@" + host::ResolvePath(path); }

}  // namespace

std::string_view ScriptStateName(int state) {
  return IsIndexOf(state, kStateNames) ? kStateNames[state] : "ERROR - BAD STATE!";
}

// Shares the script's cell and not its address, so the reference can still be read after the
// script is deleted.
ScriptRef::ScriptRef(LuaScript* script) : cell(script ? script->self : nullptr) {}

void OwnedScript::Reset(LuaScript* script) {
  // Setting the same script again must not destroy it. One that was destroyed elsewhere already
  // reads null here.
  if (Get() && Get() != script) Get()->Destroy();
  ScriptRef::operator=(script);
}

LuaScript::LuaScript(ScriptManager& manager) : manager(manager), self(std::make_shared<LuaScript*>(this)) {
  Open(thread);
}

// Uses the manager's Lua state, so that must still be open when a script is deleted. A chunkRef of
// -1 needs no check, because luaL_unref ignores negative references.
LuaScript::~LuaScript() {
  *self = nullptr;
  luaL_unref(manager.State(), LUA_REGISTRYINDEX, chunkRef);
  Close(thread);
  Close(callThread);
}

void LuaScript::Open(Coroutine& coroutine) {
  coroutine.state = lua_newthread(manager.State());
  // luaL_ref takes the new thread off the main stack. Without this reference the collector could
  // free it while `state` still points to it.
  coroutine.threadRef = luaL_ref(manager.State(), LUA_REGISTRYINDEX);
  manager.scriptOfThread[coroutine.state] = this;
  ApplyStepHook(coroutine);
}

void LuaScript::Close(Coroutine& coroutine) {
  // The call thread is opened only on first use, so it may have nothing to close.
  if (!coroutine.state) return;
  manager.scriptOfThread.erase(coroutine.state);
  luaL_unref(manager.State(), LUA_REGISTRYINDEX, coroutine.threadRef);
  coroutine = {};
}

int LuaScript::RunFile(std::string_view path) {
  if (const auto file = SlLoadTextFile(path)) return RunChunk(*file, FileChunkName(path), path);
  SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", std::string(path).c_str());
  failed = true;
  // The box shows the placeholder, while onFailure is given the reason why the file could not be
  // read.
  SetErrorText(kNoMessage, host::NamedReadProblem(path));
  return Fail("Syntax Error");
}

int LuaScript::RunText(std::string_view text, std::string_view chunkName) {
  return RunChunk(text, chunkName, chunkName);
}

int LuaScript::RunChunk(std::string_view text, std::string_view chunkName, std::string_view scriptName) {
  lua_State* mainState = manager.State();
  if (Compile(mainState, text, chunkName) != 0) {
    failed = true;
    StoreError(mainState);
    return Fail("Syntax Error");
  }
  // Only a chunk that compiled gets this far: after a syntax error the script keeps its former
  // name and chunk, and the log entry still bears that name.
  SetName(scriptName);
  namesFile = chunkName.starts_with('@');
  luaL_unref(mainState, LUA_REGISTRYINDEX, chunkRef);
  chunkRef = luaL_ref(mainState, LUA_REGISTRYINDEX);
  return Start();
}

int LuaScript::Start() {
  // A script cannot start itself anew from inside its own run, as its coroutine is still in use.
  if (executing) return -1;
  clock = 0;
  waitTime = 0;
  waitSvar = nullptr;
  localSvars = {};
  failed = false;
  if (chunkRef == LUA_REFNIL) {
    state = LSS_DONE;
    return 0;
  }
  if (lua_status(thread.state) != 0) {  // an earlier run still waits on it, or failed
    Close(thread);
    Open(thread);
  }
  lua_rawgeti(thread.state, LUA_REGISTRYINDEX, chunkRef);
  return Continue(0);
}

int LuaScript::Resume(float value) {
  // A coroutine that has not begun, is running or has returned has status 0 and is refused. The
  // state is tested as well, because a yield outside the wait functions leaves the status at
  // LUA_YIELD though the script is done.
  const bool canGoOn = state != LSS_DONE && lua_status(thread.state) == LUA_YIELD;
  return canGoOn ? Continue(value) : -1;
}

int LuaScript::Continue(float value) {
  state = LSS_RUNNING;
  // The chunk gets this number as its argument on the first run; later it is what the wait call
  // returns.
  lua_pushnumber(thread.state, value);
  executing = true;
  const int status = lua_resume(thread.state, 1);
  executing = false;

  // A yield that no wait function made leaves the state as it was, and ends the script.
  if (status != LUA_YIELD || state == LSS_RUNNING) state = LSS_DONE;
  // Drops the chunk's results, since Start uses a coroutine that returned normally again.
  if (status == 0) lua_settop(thread.state, 0);
  if (status == 0 || status == LUA_YIELD) return 0;
  failed = true;
  StoreError(thread.state);
  return Fail("LuaScript Runtime Error");
}

void LuaScript::Auto(float dt) {
  // A destroyed script remains an object until its manager deletes it, and must not be resumed
  // meanwhile.
  if (IsDestroyed()) return;
  if (callThread.state) lua_settop(callThread.state, 0);  // what callers pushed and did not use
  clock += dt;
  switch (state) {
    case LSS_WAITFRAME:
      if (--waitFrames <= 0) Resume(0);
      break;
    case LSS_WAITTIME:
      if (clock >= waitTime) Resume(0);
      break;
    case LSS_WAITSVARTRUE:
      if (*waitSvar != 0) Resume(0);
      break;
    case LSS_DONE:
      if (!autoDelete) break;
      SlLog(SLLOG_LOAD, "SCRIPT::Auto deleting %s\n", name.c_str());
      Destroy();
      break;
    default:
      break;
  }
}

// Frees nothing: references read null at once, but the coroutines last until the destructor, so a
// script can call this in the middle of its own run.
void LuaScript::Destroy() { *self = nullptr; }

void LuaScript::WaitFrames(int count) {
  state = LSS_WAITFRAME;
  // A count of 3 resumes in the third Auto from now; 0 and negative counts act as 1, the next
  // Auto.
  waitFrames = std::max(count, 1);
}

void LuaScript::WaitUntil(float time) {
  state = LSS_WAITTIME;
  // An absolute value of the script's clock, not a duration: at clock 2.5 a wait of half a second
  // needs 3. The script goes on in the first frame that reaches it.
  waitTime = time;
}

void LuaScript::WaitForSvar(const int& svar) {
  state = LSS_WAITSVARTRUE;
  // Auto reads the variable through this pointer each frame, so it must outlive the wait.
  waitSvar = &svar;
}

lua_State* LuaScript::CallThread() {
  if (!callThread.state) Open(callThread);
  lua_checkstack(callThread.state, 1);
  return callThread.state;
}

bool LuaScript::CallGlobal(std::string_view function, ENTBASE* argument) {
  if (!PushGlobal(function)) {
    // PushGlobal leaves its value on the stack even when that is no function.
    lua_pop(callThread.state, 1);
    return false;
  }
  if (argument) PushPointer(argument);
  return Call(argument ? 1 : 0, 0) == 0;
}

bool LuaScript::HasFunction(std::string_view function) {
  const bool found = PushGlobal(function);
  lua_pop(callThread.state, 1);
  return found;
}

bool LuaScript::PushGlobal(std::string_view global) {
  lua_State* target = CallThread();
  lua_pushlstring(target, global.data(), global.size());
  // A raw read calls no metamethod, so the lookup cannot run script code outside a protected call.
  lua_rawget(target, LUA_GLOBALSINDEX);
  return lua_isfunction(target, -1);
}

void LuaScript::PushPointer(ENTBASE* entity) { lua_pushlightuserdata(CallThread(), EntToHandle(entity)); }

int LuaScript::Call(int argumentCount, int resultCount) {
  lua_State* target = CallThread();
  // The function must lie below its arguments, so one argument needs at least two values. This
  // failure stores no error text.
  if (lua_gettop(target) <= argumentCount) return LUA_ERRRUN;
  const int status = lua_pcall(target, argumentCount, resultCount, 0);
  if (status != 0) StoreError(target);
  return status;
}

// The log gets the whole message, which a long path can push out of the error text.
void LuaScript::StoreError(lua_State* from) {
  const std::string message = LbPopError(from);
  SlLog(SLLOG_GENERAL, "Script error in %s: %s\n", name.c_str(), message.c_str());
  SetErrorText(message);
}

void LuaScript::SetErrorText(std::string_view text, std::string_view whole) {
  errorText = text.substr(0, kMaxErrorLength);
  errorText += '\n';
  wholeError = whole.empty() ? text : whole;
}

int LuaScript::ReportError(std::string_view message) const { return SlMessageBox(errorText, message); }

int LuaScript::Fail(std::string_view message) const {
  if (!onFailure) return ReportError(message);
  onFailure(wholeError);
  // With onFailure set, a failed run also returns 0; Failed() tells the two apart.
  return 0;
}

int* LuaScript::Svar(int number) {
  if (IsIndexOf(number, localSvars)) return &localSvars[number];
  // Leaves before the subtraction, which could overflow for a very low number.
  if (number < 0) return nullptr;
  // Number 70 is shared variable 6, and 128 gives 64, which is past the end.
  const int shared = number - static_cast<int>(localSvars.size());
  return IsIndexOf(shared, manager.sharedSvars) ? &manager.sharedSvars[shared] : nullptr;
}

void LuaScript::SetName(std::string_view text) { name = text.substr(0, kMaxNameLength); }

void LuaScript::SetStepHook(std::function<void(lua_State*)> hook) {
  stepHook = std::move(hook);
  ApplyStepHook(thread);
  ApplyStepHook(callThread);
}

void LuaScript::ApplyStepHook(Coroutine& coroutine) {
  if (!coroutine.state) return;
  // The script's own coroutines inherit the hook, and have no script.
  const lua_Hook onStep = [](lua_State* running, lua_Debug*) {
    const LuaScript* script = LbGetScript(running);
    if (script && script->stepHook) script->stepHook(running);
  };
  // A mask of 0 removes the hook. Lua takes a plain function here, so it cannot capture the script
  // and looks it up by its thread.
  lua_sethook(coroutine.state, onStep, stepHook ? LUA_MASKCALL | LUA_MASKLINE : 0, 0);
}

void LbRunScriptFile(std::string_view path) {
  LuaScript* script = LbNewScript();
  script->autoDelete = true;
  script->RunFile(path);
}

int LbLoadFileChunk(lua_State* thread, std::string_view path) {
  // Told before the file is read, so also of one that then proves unreadable.
  if (const LuaScript* script = LbGetScript(thread); script && script->onFileLoaded) script->onFileLoaded(path);
  const auto file = SlLoadTextFile(path);
  return file ? Compile(thread, *file, FileChunkName(path)) : kScriptUnreadable;
}

std::string LbPopError(lua_State* thread) {
  const char* text = lua_tostring(thread, -1);
  // Copied before the pop, after which Lua may free the string. An error value that is neither a
  // string nor a number gives the placeholder.
  std::string message(text ? text : kNoMessage);
  lua_pop(thread, 1);
  return message;
}
