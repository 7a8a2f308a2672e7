#include "engine/host/message_box.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
// Debian 12's C library declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "engine/host/debugger.h"
#include "engine/host/display.h"
#include "engine/host/display_windows.h"
#include "engine/host/text.h"

namespace host {
namespace {

// A box that has not reached the screen by then never will (the window manager maps no windows, or the box's process
// is stuck), and nobody could answer it.
constexpr auto kAppearDeadline = std::chrono::seconds(3);
constexpr auto kLookInterval = std::chrono::milliseconds(50);

MessageRecorder* recorder = nullptr;
std::atomic<int> shown = 0;

// Texts from data files may be Latin-1.
std::string AsUtf8(std::string_view text) { return ToUtf8(FromUtf8(text)); }

// SDL makes the box an X window where its window system is X, and where it has none running and no Wayland to try
// first.
bool BoxIsAnXWindow() {
  if (const char* const driver = SDL_GetCurrentVideoDriver()) return std::string_view(driver) == "x11";
  return !std::getenv("WAYLAND_DISPLAY");
}

// The processes that a thread of this process has started and that have not been waited for.
std::vector<pid_t> ChildrenOf(pid_t thread) {
  std::ifstream list(Format("/proc/self/task/%d/children", static_cast<int>(thread)));
  std::vector<pid_t> children;
  for (pid_t child = 0; list >> child;) children.push_back(child);
  return children;
}

bool Holds(const auto& list, const auto& item) { return std::ranges::find(list, item) != list.end(); }

// SDL shows an X box from a process of its own and waits for that process; when it fails, it tries other ways, each
// in a process of its own. While this lives, a box of this title that is not on the screen within the deadline has
// those processes ended, and each that SDL starts after it, so that the wait ends with a failure. Make it on the
// thread that shows the box, just before.
class BoxDeadline {
 public:
  explicit BoxDeadline(std::string_view boxTitle)
      : title(boxTitle), before(display.Named(title)), caller(gettid()), childrenBefore(ChildrenOf(caller)) {
    static std::once_flag guarded;
    std::call_once(guarded, [] { pthread_atfork(LockLooks, UnlockLooks, UnlockLooks); });
    if (!display.IsConnected()) return;
    // A thread that is still starting allocates without the look's lock: SDL forks only once it waits.
    std::unique_lock lock(mutex);
    watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
    wake.wait(lock, [this] { return watching; });
  }

 private:
  // A fork copies the memory allocator's locks as they stand, and a look at the display allocates: a process that SDL
  // forks while another thread looks may find the allocator locked for ever.
  static std::mutex& Looks() {
    static std::mutex looks;
    return looks;
  }
  static void LockLooks() { Looks().lock(); }
  static void UnlockLooks() { Looks().unlock(); }

  void Watch(const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + kAppearDeadline;
    const auto stopped = [&] { return stop.stop_requested(); };
    std::unique_lock lock(mutex);
    watching = true;
    wake.notify_all();
    while (!wake.wait_for(lock, stop, kLookInterval, stopped)) {
      std::unique_lock look(Looks());
      if (const std::optional<uint32_t> box = Appeared()) {
        // SDL stores the older of the box's two titles in the type of the locale's encoding, which window tools do
        // not read: they would find no box to answer.
        display.SetTitle(*box, title);
        look.unlock();
        // Somebody can answer it, however long that takes. Till then the thread stays: the thread sanitiser counts one
        // that has ended unjoined as leaked in every process that SDL may still start.
        wake.wait(lock, stop, stopped);
        return;
      }
      if (std::chrono::steady_clock::now() >= deadline) EndBoxProcesses();
    }
  }

  // The box's processes are the caller's children that were not there before: the caller does nothing else meanwhile.
  void EndBoxProcesses() const {
    for (const pid_t child : ChildrenOf(caller)) {
      if (Holds(childrenBefore, child)) continue;
      const int process = pidfd_open(child, 0);
      if (process < 0) continue;
      // Still the caller's child, so the descriptor is of that process, and not of one that took its number since.
      if (Holds(ChildrenOf(caller), child)) pidfd_send_signal(process, SIGKILL, nullptr, 0);
      close(process);
    }
  }

  std::optional<uint32_t> Appeared() const {
    for (const uint32_t window : display.Named(title))
      if (!Holds(before, window) && display.IsViewable(window)) return window;
    return std::nullopt;
  }

  DisplayWindows display;
  std::string title;
  std::vector<uint32_t> before;  // the windows of that title that are not the box
  pid_t caller = 0;
  std::vector<pid_t> childrenBefore;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool watching = false;  // the watcher has started and waits
  std::jthread watcher;   // last, so that it ends first
};

bool ShowUntilDismissed(const std::string& title, const std::string& body) {
  std::optional<BoxDeadline> deadline;
  if (BoxIsAnXWindow()) deadline.emplace(title);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), body.c_str(), nullptr) == 0;
}

}  // namespace

void ShowMessageBox(std::string_view text, std::string_view caption) {
  ++shown;
  if (recorder) {
    recorder->messages.push_back({std::string(caption), std::string(text)});
    return;
  }
  const std::string title = AsUtf8(caption);
  const std::string body = AsUtf8(text);
  if (IsUnattended() || !ShowUntilDismissed(title, body))
    DebuggerWrite(Format("[%s] %s\n", title.c_str(), body.c_str()));
}

int MessageBoxCount() { return shown; }

MessageRecorder::MessageRecorder() : outer(std::exchange(recorder, this)) {}

MessageRecorder::~MessageRecorder() { recorder = outer; }

}  // namespace host
