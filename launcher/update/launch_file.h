#pragma once

#include <string>
#include <string_view>

#include "launcher/host/files.h"

namespace launcher {

// Each installation has a key under this one, named by its GUID, with the value "path".
inline constexpr const char* kInstallationsKey = "software\\Halvorn\\halvnet\\";

// What a run is asked to do:   <launch file> [force] [components] [finish]
struct LaunchText {
  // `newLauncherPresent` makes components 1 stand for finish.
  static LaunchText Parse(std::string_view text, bool newLauncherPresent);

  std::string fileName;
  bool force = false;
  bool finish = false;  // a self-update is to be finished
};

// A .qyb file: which product to update, and from where.
struct LaunchFile {
  // Reads it from the folder, or else from the product's registered installation. False without a GUID.
  bool Read(const std::string& fileName, const Path& folder);
  bool Parse(std::string_view contents);
  // The product's folder on the file server: "/prefix/product/".
  std::string ProductPath() const;

  std::string name;
  std::string updateUrl;  // the file server's host
  std::string subUrl;     // the first path segment there
  std::string guid;
  bool keep = true;  // else the file is deleted after the run
  bool update = false;
  bool chooseDir = false;
  bool force = false;
  bool opened = false;
};

}  // namespace launcher
