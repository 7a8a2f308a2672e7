/*
 * Keeps a fixed table of paths that are distinct without regard to letter case, and hands out
 * pointers into it. The array never moves, but after EntResetPathTable its slots are filled again,
 * so an older pointer may then show another path.
 */
#include "engine/entity/source_paths.h"

#include <array>
#include <span>

#include "engine/host/text.h"

namespace {

constexpr size_t kMaxPathLength = 259;

std::array<std::string, 32> paths;
size_t pathCount = 0;

}  // namespace

const std::string* EntFindPath(std::string_view path) {
  for (const std::string& known : std::span(paths).first(pathCount))
    if (EqualsNoCase(known, path)) return &known;
  return nullptr;
}

const std::string* EntInternPath(std::string_view path) {
  if (const std::string* const known = EntFindPath(path)) return known;
  // A path already in the table is found above even when the table is full.
  if (pathCount == paths.size() || path.size() > kMaxPathLength) return nullptr;
  paths[pathCount] = path;
  return &paths[pathCount++];
}

void EntResetPathTable() { pathCount = 0; }
