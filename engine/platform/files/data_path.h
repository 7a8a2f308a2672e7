#pragma once

#include <string>
#include <string_view>

// A folder that names are looked up in.
class SLDATAPATH {
 public:
  // The root becomes the folder part of the path, so a folder's own path must end with a separator.
  void SetPath(std::string_view path);
  // The root becomes "Data\" beside the program.
  void SetPath();

  // Empty, or ends with a separator.
  const std::string& Root() const { return root; }
  std::string Make(std::string_view name) const { return root + std::string(name); }

 private:
  std::string root;
};
