#pragma once

#include <string>

#include "engine/host/display.h"

template <class T>
class PropertyList;

// Where a window was when it closed, kept in a section of an INI file. A width of 0 means that it was never open.
struct WindowPlace {
  static void RegisterProperties(PropertyList<WindowPlace>& props);

  void Load();
  // A place that cannot be stored is only forgotten.
  void Save() const;

  std::string fileName;
  std::string section = "unnamed";
  bool visible = true;
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a window whose frame is `frame` big goes at first within `area`: beside `owner` (to its right, left, below or
// above) where there is room for all of it, else where it covers the least of the owner.
host::Point PlaceBeside(const host::Rect& area, const host::Rect& owner, host::Size frame);
