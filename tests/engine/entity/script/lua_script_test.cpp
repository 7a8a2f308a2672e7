/*
 * Runs Lua scripts through the script manager frame by frame and checks when they resume, what
 * they share, how they end and what they report. A script runs until a wait hands control back,
 * and later frames resume it. Scripts that only a ScriptRef points to are removed after they end,
 * while an OwnedScript keeps its script for further calls or a restart. Errors appear as captions,
 * joined by "|" when there are several, with the text of the last box in lastText.
 */
#include "engine/entity/script/lua_script.h"

#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/entity/script/script_library.h"
#include "tests/engine/entity/script/script_fixture.h"
#include "tests/support/folders.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Scripts = ScriptTest;

TEST_F(Scripts, ResumeOnTheRightFrame) {
  // Frames are 0.25 s long.
  const std::pair<std::string, int> cases[] = {
      {"Script.WaitFrame(1)", 1},
      {"Script.WaitFrame(3.9)", 3},
      {"Script.WaitFrame(0)", 1},
      {"Script.WaitFrame(-5)", 1},
      {"Script.WaitSec(1)", 4},
      {"Script.WaitSeconds(0.6)", 3},
      {"Script.WaitFrame(2) Script.WaitSec(0.5)", 4},
      {"Script.WaitFrame(2) Script.WaitTime(1.25)", 5},
      {"Script.WaitFrame(4) Script.WaitTime(0.5)", 5},
  };
  for (const auto& [waits, expected] : cases) {
    RunLua("done = false " + waits + " done = true");
    int frames = 0;
    // The limit of ten frames makes a script that never resumes fail the test instead of hanging
    // it.
    for (; EvalLua("done") == "false" && frames < 10; ++frames) Frames(1);
    EXPECT_EQ(frames, expected) << waits;
  }
}

TEST_F(Scripts, ShareOnlyTheUpperSvars) {
  RunLua("Script.SetSvar(63, 7.9) Script.WaitSvarTrue(64) seen = Script.GetSvar(64) + Script.GetSvar(63)");
  Frames(3);
  // EvalLua reads 0 for svar 63 because the 7.9 belongs to the other script alone, which is still
  // waiting for 64.
  EXPECT_EQ(EvalLua("seen, Script.GetSvar(63)"), "nil, 0");
  // Cleared, raised twice and lowered once, svar 64 ends at 1 and releases the waiting script.
  // That adds its own 63, stored as 7, and gets 8.
  RunLua("Script.SetSvar(64, 5) Script.ClearSvar(64) Script.IncSvar(64) Script.IncSvar(64) Script.DecSvar(64)");
  Frames(1);
  EXPECT_EQ(EvalLua("seen"), "8");
  // Valid numbers run from 0 to 127; those outside raise an error.
  EXPECT_EQ(EvalLua("pcall(Script.GetSvar, 127), (pcall(Script.GetSvar, 128)), (pcall(Script.GetSvar, -1))"),
            "true, false, false");
}

TEST_F(Scripts, StepNewestFirstAndAreDeletedAFrameAfterTheyEnd) {
  RunLua("order = '' Script.WaitFrame(1) order = order .. 'a'");
  const ScriptRef second = RunLua("Script.WaitFrame(1) order = order .. 'b'");
  Frames(1);
  EXPECT_EQ(EvalLua("order"), "ba");
  // A finished script stays for one more frame, so its state can still be read here.
  EXPECT_EQ(second->State(), LSS_DONE);
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_THAT(ScriptManager::Instance().Scripts(), ElementsAre());
}

TEST_F(Scripts, AFaultyOneShowsItsBoxAndTheOthersGoOn) {
  RunLua("ticks = 0 while true do Script.WaitFrame(1) ticks = ticks + 1 end");
  RunLua("Script.WaitFrame(2) error(string.rep('x', 200), 0)");
  Frames(5);
  EXPECT_EQ(EvalLua("ticks"), "5");
  EXPECT_EQ(TakeCaptions(), "LuaScript Runtime Error");
  // The message of 200 letters is cut to 129 and a line end. Level 0 in the error call keeps Lua
  // from putting the position in front of it.
  EXPECT_EQ(lastText, std::string(129, 'x') + "\n");

  EXPECT_EQ(RunLua("ran = true if")->State(), LSS_NOTLOADED);
  EXPECT_EQ(TakeCaptions(), "Syntax Error");
  // Text that does not compile is not run at all, not even the assignment ahead of the mistake.
  EXPECT_EQ(EvalLua("ran"), "nil");

  EXPECT_NE(LbNewScript()->RunFile("no\\such.lua"), 0);
  EXPECT_EQ(TakeCaptions(), "Syntax Error");
  EXPECT_EQ(lastText, "(error with no message)\n");
}

TEST_F(Scripts, EndAsTheirLastStatementSays) {
  // A wait inside pcall or another coroutine fails and returns false instead of pausing the
  // script. A bare yield ends the script, whereas Suspend keeps it in place without ever resuming
  // in these eight frames.
  const std::pair<const char*, ScriptState> cases[] = {
      {"waited = pcall(Script.WaitFrame, 1)", LSS_DONE},
      {"waited = coroutine.resume(coroutine.create(function() Script.WaitSec(1) end))", LSS_DONE},
      {"waited = false coroutine.yield() waited = true", LSS_DONE},
      {"waited = false Script.Suspend() waited = true", LSS_SUSPEND},
  };
  for (const auto& [text, state] : cases) {
    const ScriptRef script = RunLua(text);
    EXPECT_EQ(script->State(), state) << text;
    Frames(8);
    EXPECT_EQ(EvalLua("waited"), "false") << text;
    EXPECT_EQ(static_cast<bool>(script), state == LSS_SUSPEND) << text;
  }
}

// Only an error that ends the script counts: not one that it catches, nor one of a call of its functions, nor one of
// a file that it includes, after which it goes on.
TEST_F(Scripts, KnowWhetherTheyStoppedAtAnError) {
  const struct {
    const char* text;
    const char* captions;
    bool failed;
  } cases[] = {
      {"Script.WaitFrame(1) ended = true", "", false},
      {"Script.WaitFrame(1) pcall(error, 'caught') Script.Suspend()", "", false},
      {"function Broken() error('in a call') end Script.WaitFrame(1)", "", false},
      {"System.DoFile('none.lua') Script.WaitFrame(1)", "LuaScript Compile/Load Error", false},
      {"ran = true if", "Syntax Error", true},
      {"error('at once')", "LuaScript Runtime Error", true},
      {"Script.WaitFrame(1) error('a frame later')", "LuaScript Runtime Error", true},
  };
  for (const auto& [text, captions, failed] : cases) {
    // Owned, so that Failed can still be asked two frames on, when a script that stopped at once
    // would otherwise have been removed.
    OwnedScript script;
    script.Reset(LbNewScript());
    script->RunText(text, "stage");
    // The third row defines Broken, and its error neither marks the script as failed nor shows a
    // box.
    script->CallGlobal("Broken");
    Frames(2);
    EXPECT_EQ(script->Failed(), failed) << text;
    EXPECT_EQ(TakeCaptions(), captions) << text;
  }

  OwnedScript missing;
  missing.Reset(LbNewScript());
  missing->RunFile("no\\such.lua");
  EXPECT_TRUE(missing->Failed());
  EXPECT_EQ(TakeCaptions(), "Syntax Error");

  // Run again, it has not failed until it fails again.
  OwnedScript again;
  again.Reset(LbNewScript());
  again->RunText("Script.WaitFrame(1) error('again')", "stage");
  Frames(1);
  // Starting again clears the failure and runs the text from the top, so the second error comes a
  // frame later and adds a second caption.
  EXPECT_EQ(again->Start(), 0);
  EXPECT_FALSE(again->Failed());
  Frames(1);
  EXPECT_TRUE(again->Failed());
  EXPECT_EQ(TakeCaptions(), "LuaScript Runtime Error|LuaScript Runtime Error");
}

TEST_F(Scripts, MayBeDestroyedAndCreatedDuringThePass) {
  static OwnedScript stage;
  // Replacing the stage destroys a script that is due in the same pass and creates another while
  // the pass is running.
  LbRegisterLibrary("Test", {{"Replace", [] { stage.Reset(RunLua("Script.WaitFrame(1) log = log .. 'n'").Get()); }}});
  stage.Reset(RunLua("log = '' Script.WaitFrame(1) log = log .. 'old'").Get());
  const ScriptRef suicide = RunLua("Script.WaitFrame(1) Test.Replace() log = log .. 's' Script.Delete() log = 'on'");
  lua_State* const thread = suicide->Thread();

  Frames(1);
  // The newest script steps first, so it removes the old stage before that can write "old".
  // Script.Delete stops it at once, so "on" is not stored, and the new stage is still in its wait.
  EXPECT_EQ(EvalLua("log"), "s");
  EXPECT_FALSE(suicide);
  // The deleted script's thread must not be taken for that of the script created meanwhile.
  EXPECT_NE(LbGetScript(thread), stage.Get());
  Frames(1);
  EXPECT_EQ(EvalLua("log"), "sn");
}

TEST_F(Scripts, FunctionsCanBeCalledWhileTheyWaitAndAfterTheyFail) {
  OwnedScript script;
  script.Reset(LbNewScript());
  script->RunText(R"(
      function Name(e) Script.SetSvar(3, 9) named = Entity.GetName(e) end
      function Wait() Script.WaitFrame(9) end
      Script.WaitFrame(1) error(Script.GetSvar(3), 0))",
                  "stage");
  EXPECT_TRUE(script->CallGlobal("Name", root));
  // A function called from outside cannot wait, so the call fails, and the script's own wait goes
  // on undisturbed.
  EXPECT_FALSE(script->CallGlobal("Wait"));
  EXPECT_FALSE(script->CallGlobal("Missing"));
  Frames(1);
  EXPECT_EQ(TakeCaptions(), "LuaScript Runtime Error");
  // The 9 was stored by the call to Name, which shows that the call works on this script's own
  // svars.
  EXPECT_EQ(lastText, "9\n");

  root->SetName("Again");
  EXPECT_TRUE(script->CallGlobal("Name", root));
  EXPECT_EQ(EvalLua("named"), "Again");

  EXPECT_EQ(script->Start(), 0);
  EXPECT_EQ(script->State(), LSS_WAITFRAME);
  // Starting again also clears the svars.
  EXPECT_EQ(*script->Svar(3), 0);
}

TEST_F(Scripts, TheStepHookFollowsTheLinesUntilItIsRemoved) {
  const ScriptRef script = RunLua("Script.WaitFrame(1)\nlocal a = 1\nScript.WaitFrame(1)\nlocal b = 2");
  int lastLine = 0;
  script->SetStepHook([&](lua_State* thread) {
    lua_Debug frame = {};
    lua_getstack(thread, 0, &frame);
    lua_getinfo(thread, "Sl", &frame);
    // The hook may see other chunks, so only lines from this script's own source are noted.
    if (frame.source == script->Name()) lastLine = frame.currentline;
  });
  Frames(1);
  EXPECT_EQ(lastLine, 3);
  script->SetStepHook({});
  Frames(1);
  EXPECT_EQ(lastLine, 3);
}

TEST_F(Scripts, HaveOnlyTheSafeStandardLibraries) {
  EXPECT_EQ(EvalLua("table, io, os, debug, require, type(math), type(string), type(coroutine)"),
            "nil, nil, nil, nil, nil, table, table, table");
}

TEST_F(Scripts, IncludeFilesByLoosePaths) {
  const TempFolder folder;
  folder.Write("Lib/Good.lua", "count = (count or 0) + 1 return 4, 5");
  folder.Write("Lib/Bad.lua", "error('broken')");
  RunLua("lib = [[" + folder.Path().string() + "\\LIB\\]]");

  // Both calls find Good.lua although folder and file are written in another case, and each raises
  // count by one.
  RunLua("System.DoFile(lib .. 'good.lua') loadfile(lib .. 'GOOD.lua')()");
  // count is evaluated before dofile runs the file a third time, hence 2.
  EXPECT_EQ(EvalLua("count, dofile(lib .. 'good.LUA')"), "2, 4, 5");
  EXPECT_EQ(EvalLua("loadfile('none')"), "nil, cannot open none: No such file or directory");

  // A file that fails and a file that does not exist both show the box, and the including script
  // carries on after either.
  for (const auto& [file, text] : {std::pair{"bad.lua", "broken"}, {"none.lua", "\\LIB\\none.lua"}}) {
    RunLua(std::string("after = false System.DoFile(lib .. '") + file + "') after = true");
    EXPECT_EQ(TakeCaptions(), "LuaScript Compile/Load Error");
    EXPECT_THAT(lastText, HasSubstr(text));
    EXPECT_EQ(EvalLua("after"), "true");
  }
}

TEST_F(Scripts, AssertReportsNilAndFalseAndGoesOn) {
  RunLua("System.Assert(0) System.Assert(nil)\nfunction Check() System.Assert(false, 'Oops') end Check() after = true");
  EXPECT_EQ(TakeCaptions(), "LUA Assert Triggered|LUA Assert Triggered");
  EXPECT_EQ(lastText, "Oops\ntest (Line: 2)\nFunction: Check()\n");
  EXPECT_EQ(EvalLua("after"), "true");
}

}  // namespace
