#include "launcher/host/view_win.h"

#include <utility>

#include "launcher/common/text.h"

namespace launcher {
namespace {

void CenterWindowOnDesktop(GtkWindow* window) { gtk_window_set_position(window, GTK_WIN_POS_CENTER); }

// Each method posts "Object.Method" to the program.
std::string BindingScript(const MethodDispatcher& dispatcher) {
  std::string script;
  for (const auto& [key, method] : dispatcher.Methods())
    script +=
        Printed("(window.%1$s ||= {}).%2$s = () => { webkit.messageHandlers.launcher.postMessage('%1$s.%2$s'); };\n",
                key.first.c_str(), key.second.c_str());
  return script;
}

}  // namespace

ViewWin::ViewWin(Application& application, int width, int height)
    : application(application), window(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))) {
  // The page keeps nothing between runs, and is too plain to need a graphics card.
  WebKitWebContext* context = webkit_web_context_new_ephemeral();
  webView = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  g_object_unref(context);
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(webView),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  g_signal_connect(webView, "notify::title", G_CALLBACK(OnTitle), this);
  g_signal_connect(webView, "load-changed", G_CALLBACK(OnLoadChanged), this);
  g_signal_connect(webView, "load-failed", G_CALLBACK(OnLoadFailed), this);
  g_signal_connect(window, "delete-event", G_CALLBACK(OnClose), this);

  gtk_window_set_title(window, "Application");
  gtk_window_set_icon_name(window, "applications-games");
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_default_size(window, width, height);
  CenterWindowOnDesktop(window);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(webView));
  gtk_widget_show_all(GTK_WIDGET(window));
}

ViewWin::~ViewWin() {
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(webView), this);
  g_signal_handlers_disconnect_by_data(webView, this);
  gtk_widget_destroy(GTK_WIDGET(window));
}

void ViewWin::SetMethodHandler(const MethodDispatcher& methods) {
  dispatcher = &methods;
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(webView);
  g_signal_connect(content, "script-message-received::launcher", G_CALLBACK(OnMessage), this);
  webkit_user_content_manager_register_script_message_handler(content, "launcher");
  WebKitUserScript* script =
      webkit_user_script_new(BindingScript(methods).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

void ViewWin::LoadUrl(const std::string& address, const std::string& fallback) {
  fallbackPage = fallback;
  webkit_web_view_load_uri(webView, address.c_str());
}

void ViewWin::ExecuteJavascript(const std::string& statement) {
  if (pagesLoaded > 0)
    webkit_web_view_evaluate_javascript(webView, statement.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

gboolean ViewWin::OnClose(GtkWidget*, GdkEvent*, ViewWin* view) {
  view->application.Quit();
  return TRUE;
}

void ViewWin::OnTitle(WebKitWebView*, GParamSpec*, ViewWin* view) {
  const char* title = webkit_web_view_get_title(view->webView);
  if (title && *title) gtk_window_set_title(view->window, title);
}

void ViewWin::OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, ViewWin* view) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  ++view->pagesLoaded;
  if (view->ShowsErrorReply()) view->ShowFallback();
}

gboolean ViewWin::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address, GError* error, ViewWin* view) {
  if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) view->ShowFallback();
  return TRUE;
}

void ViewWin::OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* message, ViewWin* view) {
  g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  const std::string name = text ? text : "";
  const size_t dot = name.find('.');
  view->dispatcher->OnMethodCall({name.substr(0, dot), name.substr(dot + 1)});
}

bool ViewWin::ShowsErrorReply() const {
  WebKitWebResource* page = webkit_web_view_get_main_resource(webView);
  WebKitURIResponse* reply = page ? webkit_web_resource_get_response(page) : nullptr;
  return reply && webkit_uri_response_get_status_code(reply) >= 400;
}

void ViewWin::ShowFallback() {
  if (!fallbackPage.empty()) webkit_web_view_load_html(webView, std::exchange(fallbackPage, {}).c_str(), nullptr);
}

}  // namespace launcher
