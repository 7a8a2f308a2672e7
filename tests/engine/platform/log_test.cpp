/*
 * Sends messages through the log and compares what reaches the file with what reaches the debugger
 * recorder. A mask picks the kinds of message and a set of outputs picks where they go, but
 * failures get through to the terminal regardless. The settings belong to the whole program, so
 * the fixture sets them anew for each test. Progress reports are tested here because they can end
 * in the log.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/host/debugger.h"
#include "engine/platform/progress.h"
#include "tests/support/folders.h"

namespace {

class Log : public testing::Test {
 protected:
  Log() {
    SlLogSetMask(kLogEverything);
    SlLogSetOutput(SLLOG_TOFILE);
    // The backslash is deliberate input: the log has to turn it into a folder step, or Debug.txt
    // would not be found inside the folder.
    SlLogSetFile(folder.Path().string() + "\\Debug.txt");
  }

  TempFolder folder;
  host::DebuggerRecorder debugger;
};

TEST_F(Log, MaskAndOutputsChooseWhatGoesWhere) {
  SlLogSetMask(SLLOG_LOAD);
  // The percent sign comes in as an argument and must not be formatted a second time.
  SlLog(SLLOG_LOAD, "%s\n", "100%s");
  SlLog(SLLOG_GENERAL, "masked\n");
  SlLogSetOutput(SLLOG_TOFILE | SLLOG_TODEBUGGER);
  SlLog(SLLOG_LOAD, "both\n");
  SlLogSetOutput(SLLOG_TODEBUGGER);
  SlLog(SLLOG_LOAD, "debugger\n");
  SlLogSetOutput(0);
  // This goes to the debugger even with no output chosen.
  SlDebugPrintf("always %i\n", 1);

  EXPECT_EQ(folder.Read("Debug.txt"), "100%s\nboth\n");
  EXPECT_EQ(debugger.Text(), "both\ndebugger\nalways 1\n");
  SlLogDeleteFile();
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A run without "debug" logs nothing and keeps the terminal quiet, but for the lines that tell of a failure.
TEST_F(Log, AFailureReachesTheTerminalOnceWhateverTheLogsState) {
  struct Case {
    int mask, outputs;
    bool listening;
  };
  for (const Case state :
       {Case{0, SLLOG_TOFILE, false}, Case{0, 0, true}, Case{kLogEverything, SLLOG_TOFILE, true},
        Case{kLogEverything, SLLOG_TODEBUGGER, false}, Case{kLogEverything, SLLOG_TODEBUGGER, true}}) {
    SlLogSetMask(state.mask);
    SlLogSetOutput(state.outputs);
    SlDebugSetListening(state.listening);
    SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", "Data\\Sky.dds");
    SlLog(SLLOG_LOAD, "chatter\n");
    // Ordinary lines need the mask, the debugger output and a listener together, which only the
    // last case has.
    const bool chatterHeard = state.mask && (state.outputs & SLLOG_TODEBUGGER) && state.listening;
    // In that last case the log itself also sends the warning to the debugger, and it still may
    // appear only once.
    EXPECT_EQ(debugger.Text(),
              std::string("** WARNING ** could not find Data\\Sky.dds\n") + (chatterHeard ? "chatter\n" : ""))
        << state.mask << " " << state.outputs << " " << state.listening;
    debugger.Clear();
  }
  // Listening is not reset by the fixture, so it is switched back on for the tests that follow.
  SlDebugSetListening(true);
}

TEST_F(Log, CutsALongMessageButNeverALongFileName) {
  // An empty string padded to 5000 characters; the first 2047 are kept.
  SlLog(SLLOG_GENERAL, "%5000s", "");
  EXPECT_EQ(folder.Read("Debug.txt").size(), 2047u);
  SlLogDeleteFile();

  // The name alone would suit common file systems, but with the folder in front the path is too
  // long for the log. It drops the message, since a shortened name would write to some other file.
  SlLogSetFile((folder / std::string(250, 'x')).string());
  SlLog(SLLOG_GENERAL, "lost");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A log begins anew at each start, but a pipe, socket or device in the file's place is nobody's file to remove: it
// stays, and the terminal names it once.
TEST_F(Log, WhatIsNoFileInTheFilesPlaceStaysAndIsNamedOnce) {
  const std::filesystem::path file = folder / "Debug.txt";
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  SlLogDeleteFile();
  // Opening a pipe for writing waits for a reader, and there is none, so a log that tried it would
  // hang the test here.
  SlLog(SLLOG_GENERAL, "first\n");
  SlLog(SLLOG_GENERAL, "second\n");
  EXPECT_TRUE(std::filesystem::is_fifo(file));
  EXPECT_EQ(debugger.Text(),
            "** WARNING ** the log cannot be written to " + file.string() + ": Is a named pipe, not a file\n");

  // A link goes, and what it leads to stays.
  std::filesystem::remove(file);
  folder.Write("elsewhere.txt", "kept");
  std::filesystem::create_symlink(folder / "elsewhere.txt", file);
  SlLogDeleteFile();
  // Asks about the link itself; a plain exists would follow it to its target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
  EXPECT_EQ(folder.Read("elsewhere.txt"), "kept");
}

TEST_F(Log, ProgressFailsWithoutAFunctionAndIsLoggedForNull) {
  // With no function set, the report fails and is not logged.
  EXPECT_EQ(SlProgress(1, "early"), -1);
  SlSetProgressFunc([](int percent, std::string_view) { return percent; });
  EXPECT_EQ(SlProgress(7, "trees"), 7);
  // Null is a setting of its own, not the same as cleared: reports go to the log and return 0.
  SlSetProgressFunc(nullptr);
  EXPECT_EQ(SlProgress(40, "grass"), 0);
  // The function is shared by the whole program, so it must not stay set for other tests.
  SlClearProgressFunc();
  EXPECT_EQ(folder.Read("Debug.txt"), "Progress: 40 grass");
}

}  // namespace
