/*
 * Shows the launcher's page in a GTK window and falls back to a built-in page when the real one is
 * unusable. LoadUrl starts the load and a timer; the end of the load or the timer, whichever comes
 * first, leads to CheckElements, whose answer arrives later in OnElementsChecked. That either
 * counts the page as loaded, which lets ExecuteJavascript through, or calls ShowFallback. In the
 * other direction, clicks in the page arrive as messages in OnMessage and go to the dispatcher.
 * The callbacks receive the view as a bare pointer, so the destructor has to cut them off.
 */
#include "launcher/host/view_win.h"

#include <utility>

#include "launcher/common/text.h"

namespace launcher {
namespace {

// The launcher's own patience with a server that does not answer. A page whose pictures are still on their way may be
// used before that.
constexpr unsigned kPageWaitMilliseconds = 10000;

void CenterWindowOnDesktop(GtkWindow* window) { gtk_window_set_position(window, GTK_WIN_POS_CENTER); }

// Each method posts "Object.Method" to the program.
std::string BindingScript(const MethodDispatcher& dispatcher) {
  // A method "Page.Play" becomes window.Page.Play(). The ||= keeps the object that an earlier
  // method of the same name group has made.
  std::string script;
  for (const auto& [key, method] : dispatcher.Methods())
    script +=
        Printed("(window.%1$s ||= {}).%2$s = () => { webkit.messageHandlers.launcher.postMessage('%1$s.%2$s'); };\n",
                key.first.c_str(), key.second.c_str());
  return script;
}

}  // namespace

ViewWin::ViewWin(Application& application, int width, int height)
    : application(application), window(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))), checks(g_cancellable_new()) {
  // The page keeps nothing between runs, and is too plain to need a graphics card.
  WebKitWebContext* context = webkit_web_context_new_ephemeral();
  // The view holds its own reference to the context, so this one can be given up.
  webView = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  g_object_unref(context);
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(webView),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // G_CALLBACK casts away the handler's type, so each signature must match its signal by hand;
  // `this` arrives as the last argument.
  g_signal_connect(webView, "notify::title", G_CALLBACK(OnTitle), this);
  g_signal_connect(webView, "load-changed", G_CALLBACK(OnLoadChanged), this);
  g_signal_connect(webView, "load-failed", G_CALLBACK(OnLoadFailed), this);
  g_signal_connect(webView, "web-process-terminated", G_CALLBACK(OnPageEnded), this);
  g_signal_connect(window, "delete-event", G_CALLBACK(OnClose), this);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), this);

  gtk_window_set_title(window, "Application");
  gtk_window_set_icon_name(window, "applications-games");
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_default_size(window, width, height);
  CenterWindowOnDesktop(window);
  // From here on the window owns the web view, and destroying the window ends both.
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(webView));
  gtk_widget_show_all(GTK_WIDGET(window));
}

ViewWin::~ViewWin() {
  // A timer that has fired has set pageWait to 0, so a source that is already gone is not removed
  // twice.
  if (pageWait) g_source_remove(pageWait);
  // A check still under way ends with the cancelled error, by which OnElementsChecked knows not to
  // touch this object.
  g_cancellable_cancel(checks);
  g_object_unref(checks);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(webView), this);
  g_signal_handlers_disconnect_by_data(webView, this);
  gtk_widget_destroy(GTK_WIDGET(window));
}

// Only the pointer is kept, so the dispatcher must outlive the view. The script is built here
// once: a method bound later would not be reachable from the page. The signal is connected before
// the handler is registered, so no message arrives without a receiver. Frames inside the page get
// no methods.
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

void ViewWin::LoadUrl(const std::string& newAddress, const std::string& fallback,
                      std::span<const char* const> elements) {
  address = newAddress;
  fallbackPage = fallback;
  std::string ids;
  // The ids "play" and "quit" give ['play', 'quit'].every(...). With no ids the list is empty and
  // every page passes.
  for (const char* id : elements) ids += Printed("%s'%s'", ids.empty() ? "" : ", ", id);
  elementsCheck = "[" + ids + "].every(id => document.getElementById(id) !== null)";
  webkit_web_view_load_uri(webView, address.c_str());
  pageWait = g_timeout_add(kPageWaitMilliseconds, OnPageWaitOver, this);
}

void ViewWin::ExecuteJavascript(const std::string& statement) {
  // Earlier statements are dropped, not queued; PagesLoaded tells the caller when to send them.
  if (pagesLoaded > 0)
    webkit_web_view_evaluate_javascript(webView, statement.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

gboolean ViewWin::OnClose(GtkWidget*, GdkEvent*, ViewWin* view) {
  view->application.Quit();
  // TRUE stops GTK from destroying the window, which must last until the application has left its
  // loop.
  return TRUE;
}

// The window has no frame, and a window manager may leave the key to it, or be missing.
gboolean ViewWin::OnKey(GtkWidget*, GdkEventKey* key, ViewWin* view) {
  // FALSE lets every other key go on to the page.
  if (key->keyval != GDK_KEY_F4 || !(key->state & GDK_MOD1_MASK)) return FALSE;
  view->application.Quit();
  return TRUE;
}

void ViewWin::OnTitle(WebKitWebView*, GParamSpec*, ViewWin* view) {
  const char* title = webkit_web_view_get_title(view->webView);
  // A page that has no title yet leaves the window's title as it was.
  if (title && *title) gtk_window_set_title(view->window, title);
}

void ViewWin::OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, ViewWin* view) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  view->finished = true;
  // To WebKit a 404 with a body is a load that succeeded, so the status has to be looked at here.
  // The fallback's own load ends in this handler as well.
  if (view->ShowsErrorReply())
    view->ShowFallback("the server answered with an error");
  else
    view->CheckElements();
}

gboolean ViewWin::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char* address, GError* error, ViewWin* view) {
  // A load is cancelled when another replaces it, as ShowFallback does to a page still loading;
  // that is no failure. TRUE keeps WebKit from showing an error page of its own.
  if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) view->ShowFallback(error->message);
  return TRUE;
}

// What the page showed is gone with the process that drew it, and no click reaches the launcher any more.
void ViewWin::OnPageEnded(WebKitWebView*, WebKitWebProcessTerminationReason reason, ViewWin* view) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  // The fallback has to be loaded again even if it was the page that ended, and ShowFallback would
  // otherwise do nothing.
  view->showingFallback = false;
  view->ShowFallback(reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "the web view ran out of memory"
                                                                        : "the web view ended");
}

// A page that has not finished by now is used if it can be.
gboolean ViewWin::OnPageWaitOver(void* self) {
  auto* view = static_cast<ViewWin*>(self);
  // Returning G_SOURCE_REMOVE frees the timer, so the destructor must not find its number here.
  view->pageWait = 0;
  if (view->pagesLoaded == 0) view->CheckElements();
  return G_SOURCE_REMOVE;
}

void ViewWin::CheckElements() {
  webkit_web_view_evaluate_javascript(webView, elementsCheck.c_str(), -1, nullptr, nullptr, checks, OnElementsChecked,
                                      this);
}

void ViewWin::OnElementsChecked(GObject* webView, GAsyncResult* result, void* self) {
  g_autoptr(GError) error = nullptr;
  JSCValue* found = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(webView), result, &error);
  // The view has gone.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  // A script that failed gives no value and counts as a page without the elements.
  const bool usable = found && jsc_value_is_boolean(found) && jsc_value_to_boolean(found);
  g_clear_object(&found);
  auto* view = static_cast<ViewWin*>(self);
  if (usable)
    ++view->pagesLoaded;
  else
    view->ShowFallback(view->finished ? "it lacks the launcher's buttons" : "it has not come in time");
}

void ViewWin::OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* message, ViewWin* view) {
  g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  const std::string name = text ? text : "";
  // "Page.Play" splits into "Page" and "Play". Without a dot, npos + 1 wraps to 0 and both halves
  // are the whole text.
  const size_t dot = name.find('.');
  view->dispatcher->OnMethodCall({name.substr(0, dot), name.substr(dot + 1)});
}

bool ViewWin::ShowsErrorReply() const {
  WebKitWebResource* page = webkit_web_view_get_main_resource(webView);
  // A page without a reply does not count as an error.
  WebKitURIResponse* reply = page ? webkit_web_resource_get_response(page) : nullptr;
  return reply && webkit_uri_response_get_status_code(reply) >= 400;
}

void ViewWin::ShowFallback(const std::string& why) {
  // The first reason wins. This also ends the matter when the fallback itself fails to load or
  // lacks the elements, which would otherwise load it again and again.
  if (std::exchange(showingFallback, true)) return;
  g_printerr("The launcher's page %s cannot be shown: %s.\n", address.c_str(), why.c_str());
  webkit_web_view_load_html(webView, fallbackPage.c_str(), nullptr);
}

}  // namespace launcher
