/*
 * Finds, maps and retitles windows of any program on the X display over an XCB connection of its
 * own. The constructor connects and fetches the root window and the atoms; if it finds no screen
 * it leaves the connection null, which the public methods check before they ask anything. Named
 * gathers the whole tree through AllWindows and then compares titles. Both send a batch of
 * requests before they read the first reply, so they wait for a round trip per batch and not per
 * window.
 */
#include "engine/host/display_windows.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace host {
namespace {

constexpr std::string_view kUtf8TitleAtom = "_NET_WM_NAME";
constexpr std::string_view kUtf8TypeAtom = "UTF8_STRING";
// 256 units of 4 bytes, so a title of up to 1024 bytes can match.
constexpr uint32_t kTitleWords = 256;  // 32-bit units of a title that is read; a longer one matches none

// XCB allocates replies with malloc and leaves it to the caller to free them.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

bool IsTitle(const xcb_get_property_reply_t* reply, std::string_view title) {
  // A property that the window lacks comes back with format 0, so it does not match even an empty
  // title.
  if (!reply || reply->format != 8 || reply->bytes_after != 0) return false;
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply));
  // The value has no terminating zero, so its length has to come from the reply.
  return std::string_view(text, xcb_get_property_value_length(reply)) == title;
}

}  // namespace

DisplayWindows::DisplayWindows() {
  int screen = 0;
  connection = xcb_connect(nullptr, &screen);
  // xcb_connect returns an object even when it fails; only this call tells.
  const xcb_setup_t* const setup = xcb_connection_has_error(connection) ? nullptr : xcb_get_setup(connection);
  xcb_screen_iterator_t screens = {};
  if (setup) screens = xcb_setup_roots_iterator(setup);
  // Steps to the display's default screen, whose number xcb_connect stored: for screen 1 it moves
  // on once.
  for (; screens.rem > 0 && screen > 0; --screen) xcb_screen_next(&screens);
  // Also taken after a failed connection, as the iterator then still holds 0. A connection in
  // error has to be disconnected too.
  if (screens.rem <= 0) {
    xcb_disconnect(connection);
    connection = nullptr;
    return;
  }
  root = screens.data->root;
  netWmName = Atom(kUtf8TitleAtom);
  utf8String = Atom(kUtf8TypeAtom);
}

uint32_t DisplayWindows::Atom(std::string_view name) const {
  const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, /*only_if_exists=*/0, name.size(), name.data()), nullptr));
  // 0 is no valid atom, so it can stand for a failed request.
  return atom ? atom->atom : 0;
}

DisplayWindows::~DisplayWindows() {
  if (connection) xcb_disconnect(connection);
}

// Needs a connection, which Named has checked.
std::vector<uint32_t> DisplayWindows::AllWindows() const {
  std::vector<uint32_t> windows = {root};
  // One level at a time, its questions sent together. A window that went meanwhile has no answer.
  for (size_t level = 0; level < windows.size();) {
    // The result is also the queue: windows from level up to end are asked, and their children are
    // appended behind them. With three windows under the root the ranges are 0 to 1, then 1 to 4;
    // a level that adds nothing ends the loop.
    const size_t end = windows.size();
    std::vector<xcb_query_tree_cookie_t> questions;
    for (size_t i = level; i < end; ++i) questions.push_back(xcb_query_tree(connection, windows[i]));
    for (const xcb_query_tree_cookie_t question : questions) {
      const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, question, nullptr));
      if (!tree) continue;
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      windows.insert(windows.end(), children, children + xcb_query_tree_children_length(tree.get()));
    }
    level = end;
  }
  return windows;
}

std::vector<uint32_t> DisplayWindows::Named(std::string_view title) const {
  std::vector<uint32_t> named;
  if (!connection) return named;
  const std::vector<uint32_t> windows = AllWindows();
  // Without the atom of the UTF-8 title WM_NAME is simply asked for twice.
  const std::array<uint32_t, 2> properties = {netWmName ? netWmName : uint32_t{XCB_ATOM_WM_NAME}, XCB_ATOM_WM_NAME};
  std::vector<std::array<xcb_get_property_cookie_t, 2>> questions;
  for (const uint32_t window : windows) {
    auto& asked = questions.emplace_back();
    for (size_t i = 0; i < properties.size(); ++i)
      asked[i] =
          xcb_get_property(connection, /*_delete=*/0, window, properties[i], XCB_GET_PROPERTY_TYPE_ANY, 0, kTitleWords);
  }
  for (size_t w = 0; w < windows.size(); ++w) {
    bool matches = false;
    for (const xcb_get_property_cookie_t question : questions[w]) {
      // Each reply is fetched even after a match, because XCB would keep an unclaimed one in
      // memory as long as the connection lasts.
      const ReplyPtr<xcb_get_property_reply_t> value(xcb_get_property_reply(connection, question, nullptr));
      matches = matches || IsTitle(value.get(), title);
    }
    if (matches) named.push_back(windows[w]);
  }
  return named;
}

bool DisplayWindows::IsViewable(uint32_t window) const {
  if (!connection) return false;
  const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  // A window that is gone gives no reply and counts as not viewable.
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

void DisplayWindows::Map(uint32_t window) const {
  if (!connection) return;
  xcb_map_window(connection, window);
  // XCB only buffers the request, and no reply is awaited here that would push it out.
  xcb_flush(connection);
}

void DisplayWindows::SetTitle(uint32_t window, std::string_view title) const {
  if (!connection || !utf8String) return;
  for (const uint32_t property : {uint32_t{XCB_ATOM_WM_NAME}, netWmName}) {
    // The atom is 0 when the constructor could not get it; WM_NAME is still set then.
    if (property == 0) continue;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, utf8String, 8,
                        static_cast<uint32_t>(title.size()), title.data());
  }
  xcb_flush(connection);
}

}  // namespace host
