#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "launcher/host/files.h"

namespace launcher {

// The folder being updated. Every name that comes from the server becomes a real path here and nowhere else.
class Installation {
 public:
  explicit Installation(const Path& folder);

  const Path& Root() const { return root; }

  // Where a file is, or would be made. The name may have backslashes and any letter case, as the game reads it.
  // None when it is absolute, over-long, holds "..", a colon or a control character, or leaves by a link.
  std::optional<Path> Locate(std::string_view name);
  // The same for a name of the launcher's own; an empty path, on which every operation fails, when there is none.
  Path operator/(std::string_view name) { return Locate(name).value_or(Path()); }

  // Makes the folders that lead to a located file.
  void MakeFolders(const Path& file);

 private:
  std::optional<Path> Step(const Path& folder, const std::string& name);
  const std::string& SpellingOnDisk(const Path& folder, const std::string& name);

  Path root;
  // For each folder listed so far, its names by their lower case.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> listings;
};

}  // namespace launcher
