#pragma once

#include <string>
#include <vector>

namespace host {

struct Size {
  int width = 0;
  int height = 0;

  auto operator<=>(const Size&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  void operator+=(Point other) { *this = {x + other.x, y + other.y}; }
};

// A rectangle of the desktop, in pixels.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool Holds(const Rect& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
  }
  bool operator==(const Rect&) const = default;
};

// Whether nobody is watching (SDL_VIDEODRIVER=offscreen): windows draw off screen and always count as active, and
// nothing waits for an answer.
bool IsUnattended();
// Makes this process and its children unattended. Call it before the first window is made.
void RunUnattended();
// For tests of the whole program: an unattended run ends by itself once the screen of this class has been drawn
// ($VORNIC_END_AFTER_SCREEN). Empty when that is not set, and whenever somebody is watching.
std::string UnattendedEndScreen();

// Keeps the window system running while it lives.
class VideoUse {
 public:
  VideoUse();
  ~VideoUse();
  VideoUse(const VideoUse&) = delete;
  VideoUse& operator=(const VideoUse&) = delete;

  bool IsRunning() const { return running; }

 private:
  bool running = false;
};

struct Display {
  std::string name;
  Size desktop;
  std::vector<Size> modes;  // each size once, from small to large
};

// The monitors; none when there is no window system.
std::vector<Display> Displays();

}  // namespace host
