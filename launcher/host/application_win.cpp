/*
 * Runs the launcher on a GTK main loop and lets other threads show its dialogs. Run starts a timer
 * whose Turn carries out the work left in pendingWork and then updates the listener. ShowMessage
 * and ChooseFolder pass their work through OnLoopThread, which blocks the calling thread until a
 * Turn has dealt with it. Quit just clears running; the next Turn releases whoever waits and ends
 * the loop. Load has to succeed before any of this.
 */
#include "launcher/host/application_win.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <cstring>
#include <utility>

#include "launcher/common/text.h"
#include "launcher/host/system.h"
#include "launcher/host/view_win.h"

namespace launcher {
namespace {

constexpr unsigned kTurnMilliseconds = 15;

GtkWidget* NewMessageBox(const std::string& text, const std::string& caption, Application::Buttons buttons) {
  const GtkButtonsType type = buttons == Application::Buttons::kOkCancel ? GTK_BUTTONS_OK_CANCEL
                              : buttons == Application::Buttons::kYesNo  ? GTK_BUTTONS_YES_NO
                                                                         : GTK_BUTTONS_OK;
  std::string shown = AsUtf8(text);
  // A text of newlines alone becomes empty. The "%s" below keeps a percent sign in the text from
  // being read as a format.
  shown.erase(0, shown.find_first_not_of('\n'));
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER, type, "%s", shown.c_str());
  gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
  return box;
}

}  // namespace

bool ApplicationWin::Load() {
  // Has to precede gtk_init_check, which would otherwise set the locale.
  gtk_disable_setlocale();  // numbers keep their decimal point
  return gtk_init_check(nullptr, nullptr);
}

void ApplicationWin::Run(Listener& newListener) {
  const GSourceFunc turn = [](void* self) -> gboolean { return static_cast<ApplicationWin*>(self)->Turn(); };
  const GSourceFunc quit = [](void* self) -> gboolean {
    static_cast<ApplicationWin*>(self)->Quit();
    return G_SOURCE_REMOVE;
  };

  listener = &newListener;
  // Set before OnLoaded, so that a dialog opened there runs at once instead of waiting for a timer
  // that has not started.
  loopThread = std::this_thread::get_id();
  listener->OnLoaded();
  g_timeout_add(kTurnMilliseconds, turn, this);
  for (int ending : {SIGINT, SIGTERM, SIGHUP}) g_unix_signal_add(ending, quit, this);
  gtk_main();
  listener->OnShutdown();
}

bool ApplicationWin::Turn() {
  std::unique_lock lock(mutex);
  if (pendingWork && running) {
    // The work may run a dialog, whose nested loop can reach Quit or Running, and both take this
    // mutex. pendingWork stays set meanwhile, so the thread that asked keeps waiting.
    lock.unlock();
    (*pendingWork)();
    lock.lock();
  }
  // Cleared even when Quit kept the work from running, or the waiting thread would never wake.
  pendingWork = nullptr;
  workDone.notify_all();
  const bool goesOn = running;
  lock.unlock();

  if (goesOn)
    listener->OnUpdate();
  else
    gtk_main_quit();
  // False also removes the timer.
  return goesOn;
}

bool ApplicationWin::Running() {
  const std::lock_guard lock(mutex);
  return running;
}

void ApplicationWin::Quit() {
  // Ends the gtk_dialog_run in progress, so that the loop can get back to Turn.
  if (openDialog) gtk_dialog_response(GTK_DIALOG(openDialog), GTK_RESPONSE_CANCEL);
  const std::lock_guard lock(mutex);
  running = false;
}

std::unique_ptr<View> ApplicationWin::CreateView(int width, int height) {
  return std::make_unique<ViewWin>(*this, width, height);
}

// An empty result means success; otherwise it is the system's text for the error.
std::string ApplicationWin::Start(const Path& program, const std::vector<std::string>& arguments) {
  const int error = StartProgram(program, arguments);
  if (!error) return {};
  g_printerr("Cannot start %s: %s\n", program.c_str(), std::strerror(error));
  return std::strerror(error);
}

void ApplicationWin::Open(const std::string& addressOrFile) { OpenForUser(addressOrFile); }

bool ApplicationWin::ShowMessage(const std::string& text, const std::string& caption, Buttons buttons) {
  bool agreed = false;
  OnLoopThread([&] {
    GtkWidget* box = NewMessageBox(text, caption, buttons);
    const int answer = RunDialog(box);
    // No, Cancel and closing the box all count as refusal, and so does a Quit that came before the
    // box could open.
    agreed = answer == GTK_RESPONSE_OK || answer == GTK_RESPONSE_YES;
    gtk_widget_destroy(box);
  });
  return agreed;
}

std::optional<Path> ApplicationWin::ChooseFolder(const std::string& title) {
  std::optional<Path> chosen;
  OnLoopThread([&] {
    GtkWidget* chooser = gtk_file_chooser_dialog_new(title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                                     "_Cancel", GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_OK, nullptr);
    if (RunDialog(chooser) == GTK_RESPONSE_OK) {
      g_autofree char* folder = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
      if (folder) chosen = folder;
    }
    gtk_widget_destroy(chooser);
  });
  return chosen;
}

void ApplicationWin::OnLoopThread(const std::function<void()>& work) {
  std::unique_lock lock(mutex);
  // The caller's preset answer then stands: false, or no folder.
  if (!running) return;
  if (std::this_thread::get_id() == loopThread) {
    // The mutex is not recursive, and RunDialog may lock it through Running.
    lock.unlock();
    return work();
  }
  pendingWork = &work;
  // The work refers to the caller's local variables, so returning earlier would leave it with
  // dangling references.
  workDone.wait(lock, [this] { return !pendingWork; });
}

// The turn that asked waits for the answer, so the page beneath is kept current by a tick of the dialog's own.
int ApplicationWin::RunDialog(GtkWidget* dialog) {
  const GSourceFunc update = [](void* self) -> gboolean {
    static_cast<ApplicationWin*>(self)->listener->OnUpdate();
    return G_SOURCE_CONTINUE;
  };
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  // A box may open while another waits (the updater asks while the page's box is up): Quit answers both.
  GtkWidget* const outer = std::exchange(openDialog, dialog);
  const unsigned ticking = g_timeout_add(kTurnMilliseconds, update, this);
  const int answer = gtk_dialog_run(GTK_DIALOG(dialog));
  g_source_remove(ticking);
  openDialog = outer;
  // Quit cancels only the innermost dialog; each one that closes afterwards passes the cancel on
  // to the one around it.
  if (outer && !Running()) gtk_dialog_response(GTK_DIALOG(outer), GTK_RESPONSE_CANCEL);
  return answer;
}

}  // namespace launcher
