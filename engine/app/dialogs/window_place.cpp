/*
 * Keeps a window's place in an INI section and works out where a new window goes next to its
 * owner.
 */
#include "engine/app/dialogs/window_place.h"

#include <algorithm>
#include <vector>

#include "engine/platform/log.h"
#include "engine/property/record_db.h"

void WindowPlace::RegisterProperties(PropertyList<WindowPlace>& props) {
  props.Bool("visible", &WindowPlace::visible, true);
  props.Int("x", &WindowPlace::x);
  props.Int("y", &WindowPlace::y);
  props.Int("width", &WindowPlace::width);
  props.Int("height", &WindowPlace::height);
}

void WindowPlace::Load() { RecordDb<WindowPlace>("Position:").Load(*this, fileName, section); }

void WindowPlace::Save() const {
  if (!RecordDb<WindowPlace>("Position:").Save(*this, fileName, section))
    SlLog(SLLOG_GENERAL, "** WARNING ** could not write %s\n", fileName.c_str());
}

namespace {

int Overlap(const host::Rect& a, const host::Rect& b) {
  const int width = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const int height = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
  // Rectangles that merely touch have a width or height of 0 and do not overlap. The test also
  // keeps two negative sides from giving a positive area.
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

host::Point PlaceBeside(const host::Rect& area, const host::Rect& owner, host::Size frame) {
  const auto within = [&](host::Point place) {
    // Pushes the frame back inside the area. For a frame larger than the area the outer max wins,
    // so its left or top edge stays in view.
    return host::Rect{std::max(area.x, std::min(place.x, area.Right() - frame.width)),
                      std::max(area.y, std::min(place.y, area.Bottom() - frame.height)), frame.width, frame.height};
  };
  const host::Point beside[] = {{owner.Right(), owner.y},
                                {owner.x - frame.width, owner.y},
                                {owner.x, owner.Bottom()},
                                {owner.x, owner.y - frame.height}};
  for (const host::Point& place : beside) {
    const host::Rect moved = within(place);
    // Both tests are needed: the push may have moved the frame over the owner, and a frame that is
    // too large still sticks out.
    if (area.Holds(moved) && Overlap(moved, owner) == 0) return {moved.x, moved.y};
  }
  // The corners first, and of all the least covered.
  std::vector<host::Rect> choices = {within({area.x, area.y}), within({area.Right(), area.y}),
                                     within({area.x, area.Bottom()}), within({area.Right(), area.Bottom()})};
  for (const host::Point& place : beside) choices.push_back(within(place));
  // min_element returns the first of equals, so a corner is preferred to a place beside the owner
  // that covers just as much.
  const host::Rect best =
      *std::ranges::min_element(choices, {}, [&](const host::Rect& choice) { return Overlap(choice, owner); });
  return {best.x, best.y};
}
