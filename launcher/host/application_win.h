#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "launcher/page/application.h"

typedef struct _GtkWidget GtkWidget;  // NOLINT(bugprone-reserved-identifier): GTK's own name

namespace launcher {

// The application on GTK.
class ApplicationWin : public Application {
 public:
  // False when there is no display.
  static bool Load();

  void Run(Listener& listener) override;
  void Quit() override;
  std::unique_ptr<View> CreateView(int width, int height) override;
  std::string Start(const Path& program, const std::vector<std::string>& arguments) override;
  void Open(const std::string& addressOrFile) override;
  bool ShowMessage(const std::string& text, const std::string& caption, Buttons buttons) override;
  std::optional<Path> ChooseFolder(const std::string& title) override;

 private:
  bool Turn();
  bool Running();
  // Has the loop's thread do the work, and waits for it; on that thread, does it at once. After Quit nothing is done.
  void OnLoopThread(const std::function<void()>& work);
  int RunDialog(GtkWidget* dialog);

  Listener* listener = nullptr;
  std::thread::id loopThread;
  GtkWidget* openDialog = nullptr;

  std::mutex mutex;  // guards what follows
  std::condition_variable workDone;
  const std::function<void()>* pendingWork = nullptr;
  bool running = true;
};

}  // namespace launcher
