#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "launcher/update/texts.h"
#include "launcher/update/update_listener.h"

namespace launcher {

using Clock = std::chrono::steady_clock;

// Describes the updater's progress to the listener, in the player's language.
class DlgBase {
 public:
  DlgBase(UpdateListener& listener, Language language) : listener(listener), language(language) {}

  const char* TextOf(Text slot) const { return LauncherText(slot, language); }
  UpdateListener& Listener() const { return listener; }

  void SetStatus(const std::string& text) const { listener.StatusReport(text, ReportKind::kStatus, 0); }
  void SetTitle(const std::string& text) const { listener.StatusReport(text, ReportKind::kTitle, 0); }
  void SetPhase(const std::string& text) const { listener.StatusReport(text, ReportKind::kPhase, 0); }
  // Prints why a file could not be put in place.
  void ReportFileError(FileError error, const std::string& name) const;

 protected:
  UpdateListener& listener;

 private:
  Language language;
};

// The reporter of a whole run. It takes its language from the folder's language.cfg.
class DlgControl : public DlgBase {
 public:
  DlgControl(UpdateListener& listener, const Path& folder);
};

// Counts the lines of a manifest as they are compared.
class DlgManifest : public DlgBase {
 public:
  DlgManifest(const DlgBase& general, int lines);

  void NextLine();
  void Finish();

 private:
  void Report(int shownLine, int percent);

  int lines = 0;
  int line = 0;
  int reportedPercent = 0;
  Clock::time_point reportedAt = Clock::now();
};

// Counts the bytes that are downloaded or installed, and estimates the rest.
class DlgDownload : public DlgBase {
 public:
  DlgDownload(const DlgBase& general, uint64_t total) : DlgBase(general) { ProgressReset(total); }

  // Also names the count after the phase, and restarts the clock.
  void SetPhase(const std::string& text);
  void ProgressReset(uint64_t newTotal);
  void ProgressAdvance(uint64_t bytes, Clock::time_point now = Clock::now());

 private:
  void ReportAmount() const;
  void ReportSpeed(std::chrono::milliseconds elapsed) const;

  std::string label = "Downloaded";
  uint64_t total = 0;
  uint64_t done = 0;
  std::optional<Clock::time_point> start;  // none until the first report
  Clock::time_point reportedAt;
};

}  // namespace launcher
