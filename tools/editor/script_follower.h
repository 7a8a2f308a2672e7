#pragma once

#include <string>
#include <vector>

#include "engine/entity/script/lua_script.h"

// Watches one running script: where it is, how it got there, and what its globals hold. It never stops the script.
class ScriptFollower {
 public:
  struct Watch {
    std::string symbol = "-";
    std::string type;
    std::string value;
  };

  ScriptFollower() = default;
  ~ScriptFollower() { Follow(nullptr); }
  ScriptFollower(const ScriptFollower&) = delete;
  ScriptFollower& operator=(const ScriptFollower&) = delete;

  // Hooks every call and line of the script, which slows it down, and shows its file. Null lets go.
  void Follow(LuaScript* newScript);
  void Evaluate(Watch& watch) const;

  bool onlyThisScript = true;
  std::string shownFile;
  std::vector<std::string> source;  // its lines
  std::string sourceProblem;        // why its file could not be read, after its whole path; empty when it could
  int shownLine = -1;               // counted from 1
  std::vector<std::string> callStack;

 private:
  void UpdatePosition(lua_State* thread);
  void UpdateCallStack(lua_State* thread);
  // A text's chunk has no file to show.
  void ShowFile(const std::string& file, bool isFile);

  ScriptRef script;
  std::string scriptFile;  // the real path of its file, as its chunk is named
};
