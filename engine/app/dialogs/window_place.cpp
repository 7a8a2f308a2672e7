#include "engine/app/dialogs/window_place.h"

#include <algorithm>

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

host::Point PlaceBeside(const host::Rect& area, const host::Rect& owner, host::Size frame) {
  const int alongside = std::max(area.y, std::min(owner.y, area.Bottom() - frame.height));
  const int overOrUnder = std::max(area.x, std::min(owner.x, area.Right() - frame.width));
  const host::Point candidates[] = {{owner.Right(), alongside},
                                    {owner.x - frame.width, alongside},
                                    {overOrUnder, owner.Bottom()},
                                    {overOrUnder, owner.y - frame.height}};
  for (const host::Point& place : candidates)
    if (area.Holds({place.x, place.y, frame.width, frame.height})) return place;
  return {area.x, area.y};
}
