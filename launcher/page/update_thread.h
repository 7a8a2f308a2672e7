#pragma once

#include <mutex>
#include <optional>
#include <thread>

#include "launcher/common/settings.h"
#include "launcher/page/application.h"
#include "launcher/page/launcher_state.h"

namespace launcher {

// Runs one pass at a time beside the page, and keeps the state that they share.
class UpdateThread : private UpdateListener {
 public:
  // The state, locked for as long as this lives.
  struct Locked {
    std::unique_lock<std::mutex> lock;
    LauncherState& state;

    LauncherState* operator->() const { return &state; }
  };

  UpdateThread(Application& application, const Settings& settings, LauncherState initial)
      : application(application), settings(settings), shared(std::move(initial)) {}

  Locked Lock() { return {std::unique_lock(mutex), shared}; }
  // Does nothing while a pass is running.
  void Start(const Locked& state);
  // Cancels any pass, also a quick one, and waits for its end.
  void Stop();

 private:
  void Run(const LauncherState& atStart);

  void SetState(UpdaterState state) override { Lock()->state = state; }
  void SetFolder(const Path& folder) override { Lock()->folder = folder; }
  void StatusReport(const std::string& text, ReportKind kind, int value) override;
  void Print(const std::string& text) override;
  bool PollCancel() override;
  bool AskOkCancel(const std::string& question) override;
  bool AskYesNo(const std::string& question, const std::string& caption) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  std::optional<Path> ChooseFolder(const std::string& title) override { return application.ChooseFolder(title); }
  void OpenDocument(const Path& file) override { application.Open(file); }

  Application& application;
  const Settings& settings;
  std::mutex mutex;
  LauncherState shared;
  std::optional<OutputFile> dlLog;  // the pass's own
  std::jthread thread;
};

}  // namespace launcher
