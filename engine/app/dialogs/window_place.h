#pragma once

#include <string>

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
