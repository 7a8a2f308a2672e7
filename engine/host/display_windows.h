#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct xcb_connection_t;

namespace host {

// The windows of the X display named by $DISPLAY, as any other program of that display sees them: for telling
// whether a window that another process makes has reached the screen. It has a connection of its own, so one thread
// at a time may use it whatever the others do with the window system.
class DisplayWindows {
 public:
  DisplayWindows();
  ~DisplayWindows();
  DisplayWindows(const DisplayWindows&) = delete;
  DisplayWindows& operator=(const DisplayWindows&) = delete;

  // False without an X display.
  bool IsConnected() const { return connection; }
  // The windows of this title, shown or not, from the whole tree: a window manager puts its frame in between.
  std::vector<uint32_t> Named(std::string_view title) const;
  // Mapped, and so are all the windows around it.
  bool IsViewable(uint32_t window) const;
  // Asks for the window to be mapped, which a window manager does in its own time.
  void Map(uint32_t window) const;
  // Gives the window this title in both of its title properties, each in UTF-8 as window tools read it.
  void SetTitle(uint32_t window, std::string_view title) const;

 private:
  std::vector<uint32_t> AllWindows() const;
  uint32_t Atom(std::string_view name) const;  // made when the display has none of that name yet

  xcb_connection_t* connection = nullptr;
  uint32_t root = 0;
  uint32_t netWmName = 0;   // the atom of the UTF-8 title; the older WM_NAME is looked at too
  uint32_t utf8String = 0;  // the type of a UTF-8 text
};

}  // namespace host
