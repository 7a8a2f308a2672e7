#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ENTBASE;
class LuaScript;
class ScriptManager;
struct lua_State;

enum ScriptState {
  LSS_WAITFRAME,
  LSS_WAITTIME,
  LSS_WAITSVARTRUE,
  LSS_WAITSVAREQ,  // reserved, like the next two
  LSS_WAITSVARGT,
  LSS_WAITSVARLT,
  LSS_RUNNING,
  LSS_NOTLOADED,
  LSS_SUSPEND,  // nothing resumes it
  LSS_DONE,     // returned, or ended with an error
};

// The state's name, for display.
std::string_view ScriptStateName(int state);

// Script variables 0 to 63 are a script's own; 64 to 127 are shared by all.
using SvarBlock = std::array<int, 64>;

// A script can delete itself, so this is the only way to keep one: it reads null once the script is gone.
class ScriptRef {
 public:
  ScriptRef() = default;
  ScriptRef(LuaScript* script);

  LuaScript* Get() const { return cell ? *cell : nullptr; }
  LuaScript* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::shared_ptr<LuaScript*> cell;
};

// A ScriptRef that destroys its script when it lets go of it.
class OwnedScript : public ScriptRef {
 public:
  OwnedScript() = default;
  OwnedScript(const OwnedScript&) = delete;
  OwnedScript& operator=(const OwnedScript&) = delete;
  ~OwnedScript() { Reset(); }

  void Reset(LuaScript* script = nullptr);
};

// A chunk of Lua on a coroutine of its own, so that it can wait for frames, for time or for a script variable.
// LbNewScript makes one, and the manager owns it.
class LuaScript {
 public:
  explicit LuaScript(ScriptManager& manager);
  ~LuaScript();
  LuaScript(const LuaScript&) = delete;
  LuaScript& operator=(const LuaScript&) = delete;

  // Compile and run up to the first wait: 0, or the result of the box that showed the error. The script takes the
  // path, or the chunk's name, as its name.
  int RunFile(std::string_view path);
  int RunText(std::string_view text, std::string_view chunkName);
  // Runs the chunk from its beginning. A script without a chunk is done at once.
  int Start();
  // Goes on after a wait or a suspension; the wait call returns the value.
  int Resume(float value);
  // The step of one frame.
  void Auto(float dt);
  // Safe at any time, even from inside the script, which then stops at its next wait.
  void Destroy();

  // What the script waits for from now on.
  void WaitFrames(int count);
  void WaitUntil(float time);
  void WaitForSvar(const int& svar);
  void Suspend() { state = LSS_SUSPEND; }

  // Calls of the script's functions. They work in every state, but such a function cannot wait.
  // CallGlobal is the whole sequence; it is false when there is no such function or the call fails.
  bool CallGlobal(std::string_view function, ENTBASE* argument = nullptr);
  bool HasFunction(std::string_view function);
  bool PushGlobal(std::string_view global);  // whether it is a function
  void PushPointer(ENTBASE* entity);
  int Call(int argumentCount, int resultCount);  // Lua's status

  // The box shows the text cut to its length; `whole`, which is the text where it is empty, goes to onFailure.
  void SetErrorText(std::string_view text, std::string_view whole = {});
  // A message box that shows the error text under this caption. The complaints of the libraries use it: the script
  // goes on after them, so onFailure does not hear of them.
  int ReportError(std::string_view message) const;
  const std::string& ErrorText() const { return errorText; }
  // Uncut, as onFailure is given it.
  const std::string& WholeError() const { return wholeError; }

  // Null for a number outside 0 to 127.
  int* Svar(int number);
  ScriptState State() const { return state; }
  // Whether it could not be read or compiled, or its last run stopped at an error. Errors of the calls of its
  // functions do not count: the script goes on after them.
  bool Failed() const { return failed; }
  float Clock() const { return clock; }
  float WaitTarget() const { return waitTime; }
  bool IsDestroyed() const { return *self == nullptr; }
  const std::string& Name() const { return name; }
  void SetName(std::string_view text);
  // Whether its name is the path of the file that it was read from, and not that of a text.
  bool NamesFile() const { return namesFile; }

  // For debuggers. The hook runs at every call and every line of the script, on the thread that it is given; an
  // empty one removes it.
  void SetStepHook(std::function<void(lua_State*)> hook);
  lua_State* Thread() const { return thread.state; }

  bool autoDelete = false;  // destroy the script once it is done
  // Where set, it takes the place of the error box of a failure that stops the script: reading, compiling or running
  // it, or a file that System.DoFile cannot load. It is given the whole message: Lua's names the file and line.
  std::function<void(std::string_view message)> onFailure;
  // Where set, it hears of each file that the script's own thread loads with loadfile, dofile or System.DoFile.
  std::function<void(std::string_view path)> onFileLoaded;

 private:
  friend class ScriptRef;

  struct Coroutine {
    lua_State* state = nullptr;
    int threadRef = 0;  // keeps it from the garbage collector
  };

  void Open(Coroutine& coroutine);
  void Close(Coroutine& coroutine);
  void ApplyStepHook(Coroutine& coroutine);
  lua_State* CallThread();
  int RunChunk(std::string_view text, std::string_view chunkName, std::string_view scriptName);
  int Continue(float value);
  void StoreError(lua_State* from);
  // The report of a failure that stops the script: onFailure where it is set, else the box.
  int Fail(std::string_view message) const;

  ScriptManager& manager;
  std::shared_ptr<LuaScript*> self;
  ScriptState state = LSS_NOTLOADED;
  float clock = 0;  // seconds of scaled time since the start
  float waitTime = 0;
  int waitFrames = 0;
  const int* waitSvar = nullptr;
  bool executing = false;
  bool failed = false;
  Coroutine thread;
  Coroutine callThread;  // Lua allows no calls on a thread that waits or has failed
  int chunkRef = -1;
  SvarBlock localSvars = {};
  std::string name = "Unnamed";
  bool namesFile = false;
  std::string errorText = "No error.\n";
  std::string wholeError;
  std::function<void(lua_State*)> stepHook;
};

// A new script, which is stepped before all older ones.
LuaScript* LbNewScript();
// Runs a file in a new script that deletes itself when it is done.
void LbRunScriptFile(std::string_view path);
// The script that a Lua thread belongs to; null for a coroutine that a script made itself.
LuaScript* LbGetScript(lua_State* thread);

// Pushes a file's compiled chunk, or the compiler's message, and gives Lua's status. For a file that cannot be read
// it pushes nothing and gives kScriptUnreadable.
constexpr int kScriptUnreadable = 2;
int LbLoadFileChunk(lua_State* thread, std::string_view path);
// Takes an error message off the stack.
std::string LbPopError(lua_State* thread);
