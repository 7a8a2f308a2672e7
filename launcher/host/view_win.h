#pragma once

#include <webkit2/webkit2.h>

#include "launcher/page/application.h"

namespace launcher {

// A GTK window around a WebKit view. Closing it quits the application.
class ViewWin : public View {
 public:
  ViewWin(Application& application, int width, int height);
  ~ViewWin() override;

  void SetMethodHandler(const MethodDispatcher& methods) override;
  void LoadUrl(const std::string& address, const std::string& fallback) override;
  int PagesLoaded() const override { return pagesLoaded; }
  void ExecuteJavascript(const std::string& statement) override;
  void Minimize() override { gtk_window_iconify(window); }

 private:
  static gboolean OnClose(GtkWidget*, GdkEvent*, ViewWin* view);
  static void OnTitle(WebKitWebView*, GParamSpec*, ViewWin* view);
  static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, ViewWin* view);
  static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address, GError* error, ViewWin* view);
  static void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* message, ViewWin* view);

  bool ShowsErrorReply() const;
  void ShowFallback();

  Application& application;
  const MethodDispatcher* dispatcher = nullptr;
  GtkWindow* window = nullptr;
  WebKitWebView* webView = nullptr;  // owned by the window
  std::string fallbackPage;          // empty once it has been shown
  int pagesLoaded = 0;
};

}  // namespace launcher
