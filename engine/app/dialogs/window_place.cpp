#include "engine/app/dialogs/window_place.h"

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
