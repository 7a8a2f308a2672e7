/*
 * Runs one updater pass at a time on a thread of its own and carries its reports into the shared
 * LauncherState. Start resets the flags and launches Run, which hands this object to the updater
 * as its listener; the reports, questions and cancel checks come back through the methods below.
 * The state is touched only under the lock. Stop sets `quitting`, which PollCancel passes on, and
 * waits for the thread.
 */
#include "launcher/page/update_thread.h"

#include <algorithm>
#include <cstdio>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/host/installation.h"
#include "launcher/update/updater.h"

namespace launcher {
namespace {

constexpr size_t kMaxTextLength = 511;

void Echo(const std::string& text) {
  std::puts(text.c_str());
  std::fflush(stdout);
}

// The remark on one line: its line breaks lay it out for a console.
std::string OnOneLine(const std::string& text) {
  // "\n  Disk full.\nRetry" becomes "Disk full. Retry": leading space is dropped and each run
  // shrinks to one.
  std::string line;
  for (char c : text) {
    const bool space = c == '\n' || c == ' ';
    if (space && (line.empty() || line.back() == ' ')) continue;
    line += space ? ' ' : c;
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  // Cut between characters, not inside one.
  size_t length = std::min(line.size(), kMaxTextLength);
  while (length < line.size() && length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) --length;
  return line.substr(0, length);
}

}  // namespace

// The caller holds the lock. The thread gets its own copy of the state, so Run can read `atStart`
// without locking. Assigning the new thread joins the old one, which has cleared `running` as its
// last step and so ends at once.
void UpdateThread::Start(const Locked& state) {
  if (state->running) return;
  state->running = true;
  state->cancelRequested = state->cancelHeard = false;
  state->problem.clear();
  state->progressText = " ";
  thread = std::jthread(&UpdateThread::Run, this, state.state);
}

void UpdateThread::Stop() {
  // The lock is released at the end of this statement. Held during the join, it would block the
  // pass in PollCancel for good.
  Lock()->quitting = true;
  if (thread.joinable()) thread.join();
}

void UpdateThread::Run(const LauncherState& atStart) {
  // While an owed update runs, the marker waits as a finished download: if the process dies, the next quick check
  // finds it missing and asks for the update again.
  Installation installation(atStart.folder);
  const Path marker = installation / kVersionMarker;
  const Path waitingMarker = marker.string() + kDownloadEnding;
  // False when there is no marker to move, and then none is put back.
  const bool markerWaits = atStart.needFullUpdate && ReplaceFile(marker, waitingMarker) == kNoFileError;

  UpdaterRun(atStart.updatedSelf ? "launch.qyb 1 0 1" : "launch.qyb 1", atStart.quickMode && !atStart.updatedSelf,
             atStart.folder, settings, *this);
  // Closes the log, so that the next pass begins an empty one.
  dlLog.reset();

  const Locked state = Lock();
  // The marker returns only after a pass that ended well and left no marker of its own. Otherwise
  // it keeps waiting and the update stays owed.
  if (markerWaits && (state->state == LST_CURRENT || state->state == LST_SELFUPDATE) && !FileSize(marker))
    ReplaceFile(waitingMarker, marker);
  state->running = state->updatedSelf = state->quickMode = false;
}

void UpdateThread::StatusReport(const std::string& text, ReportKind kind, int value) {
  Locked state = Lock();
  // Relies on the order of ReportKind: the kinds from kPercent on carry a number, the earlier ones
  // text.
  if (kind >= ReportKind::kPercent) {
    if (kind == ReportKind::kPercent) state->percent = static_cast<float>(value);
    if (kind == ReportKind::kSecondsLeft) state->secondsLeft = value;
    if (kind == ReportKind::kRate) state->rate = value;
    // At 42 percent, 512 bytes a millisecond and 125 seconds left, this reads "42.0% 500.00 KB/s 2
    // mins 05 secs".
    const std::string line = Printed("%0.1f%% %.2f KB/s %d mins %02d secs", state->percent, state->rate * 1000.0 / 1024,
                                     state->secondsLeft / 60, state->secondsLeft % 60);
    state->progressText = line;
    state.lock.unlock();
    std::printf("%s\r", line.c_str());
    return;
  }

  state->statusText = text.substr(0, kMaxTextLength);
  // Copied under the lock, which is given up before the slow output. During a transfer the text
  // goes to the log, not the console.
  const bool transferring = state->state == LST_TRANSFER;
  const Path folder = state->folder;
  state.lock.unlock();
  if (!transferring) return Echo(text);
  // Opened at the first line of a transfer, so a pass without one leaves the previous log alone.
  if (!dlLog) {
    dlLog.emplace(folder / kDownloadLog, OutputFile::kEmptied);
    // The pass goes on without it.
    if (!dlLog->Ok())
      Echo(Printed("\nCannot write the download log %s: %s.", (folder / kDownloadLog).c_str(),
                   FileErrorText(dlLog->Error()).c_str()));
  }
  dlLog->Write(text + "\n");
}

void UpdateThread::Print(const std::string& text) {
  Lock()->problem = OnOneLine(text);
  Echo(text);
}

bool UpdateThread::PollCancel() {
  const Locked state = Lock();
  // Quitting stops a quick check too. `cancelHeard`, once set, stays until the next Start.
  const bool byPlayer = state->cancelRequested && !state->quickMode;
  state->cancelHeard |= byPlayer;
  return state->quitting || byPlayer;
}

// This and the next two wait for the player without holding the lock, so the page's thread can
// still use the state.
bool UpdateThread::AskOkCancel(const std::string& question) {
  return application.ShowMessage(question, "Fernhollow Launcher", Application::Buttons::kOkCancel);
}

bool UpdateThread::AskYesNo(const std::string& question, const std::string& caption) {
  return application.ShowMessage(question, caption, Application::Buttons::kYesNo);
}

void UpdateThread::ShowMessage(const std::string& text, const std::string& caption) {
  application.ShowMessage(text, caption, Application::Buttons::kOk);
}

}  // namespace launcher
