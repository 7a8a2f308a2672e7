#pragma once

#include <optional>
#include <string>

#include "launcher/host/files.h"

namespace launcher {

enum UpdaterState {
  LST_IDLE = 0,
  LST_MANIFEST = 1,
  LST_TRANSFER = 2,
  LST_CURRENT = 3,
  LST_FULLUPDATE = 5,  // the quick check found the version marker out of date
  LST_SELFUPDATE = 6,  // a new launcher is ready beside this one
  LST_STOPPED = 7,     // cancelled, interrupted or failed
};

enum class ReportKind { kTitle = 1, kStatus, kPhase, kPercent, kSecondsLeft, kRate };

// All that the updater knows of its surroundings. Left as it is, it hears nothing, agrees, and never cancels.
// Every call comes on the updater's thread.
class UpdateListener {
 public:
  virtual ~UpdateListener() = default;

  virtual void SetState(UpdaterState state) {}
  // The run has moved to another installation.
  virtual void SetFolder(const Path& folder) {}
  virtual void StatusReport(const std::string& text, ReportKind kind, int value) {}
  // Something that went wrong, for the console. A pass that fails shows the last one below its bar.
  virtual void Print(const std::string& text) {}
  virtual bool PollCancel() { return false; }

  virtual bool AskOkCancel(const std::string& question) { return true; }
  virtual bool AskYesNo(const std::string& question, const std::string& caption) { return false; }
  virtual void ShowMessage(const std::string& text, const std::string& caption) {}
  virtual std::optional<Path> ChooseFolder(const std::string& title) { return {}; }
  virtual void OpenDocument(const Path& file) {}
};

}  // namespace launcher
