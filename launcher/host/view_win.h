#pragma once

#include <webkit2/webkit2.h>

#include <span>
#include <string>

#include "launcher/page/application.h"

namespace launcher {

// A GTK window around a WebKit view. Closing it quits the application.
class ViewWin : public View {
 public:
  ViewWin(Application& application, int width, int height);
  ~ViewWin() override;

  void SetMethodHandler(const MethodDispatcher& methods) override;
  void LoadUrl(const std::string& address, const std::string& fallback, std::span<const char* const> elements) override;
  int PagesLoaded() const override { return pagesLoaded; }
  void ExecuteJavascript(const std::string& statement) override;
  void Minimize() override { gtk_window_iconify(window); }

 private:
  static gboolean OnClose(GtkWidget*, GdkEvent*, ViewWin* view);
  // Alt+F4 closes the window, as a request to close does.
  static gboolean OnKey(GtkWidget*, GdkEventKey* key, ViewWin* view);
  static void OnTitle(WebKitWebView*, GParamSpec*, ViewWin* view);
  static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, ViewWin* view);
  static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address, GError* error, ViewWin* view);
  static void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* message, ViewWin* view);
  static void OnPageEnded(WebKitWebView*, WebKitWebProcessTerminationReason reason, ViewWin* view);
  static gboolean OnPageWaitOver(void* view);
  static void OnElementsChecked(GObject* webView, GAsyncResult* result, void* view);

  bool ShowsErrorReply() const;
  // Counts the page shown as loaded if it has the elements, and shows the fallback in its place if not.
  void CheckElements();
  void ShowFallback(const std::string& why);

  Application& application;
  const MethodDispatcher* dispatcher = nullptr;
  GtkWindow* window = nullptr;
  WebKitWebView* webView = nullptr;  // owned by the window
  GCancellable* checks = nullptr;    // of the elements, which end with the view
  std::string address;
  std::string fallbackPage;
  std::string elementsCheck;  // a script that answers whether the page has them
  bool finished = false;      // the page has loaded as far as it will
  bool showingFallback = false;
  unsigned pageWait = 0;  // the timer that runs until the page has been looked at
  int pagesLoaded = 0;
};

}  // namespace launcher
