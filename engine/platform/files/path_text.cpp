/*
 * Splits paths at the last separator or dot; titles and stripped paths build on SlGetDirectory, so
 * dots in folder names do not mislead them.
 */
#include "engine/platform/files/path_text.h"

#include <algorithm>

namespace {

constexpr size_t kNone = std::string_view::npos;

}  // namespace

std::string_view SlGetDirectory(std::string_view path) {
  // A colon separates too: "C:a.txt" gives "C:".
  const size_t last = path.find_last_of("\\/:");
  return path.substr(0, last == kNone ? 0 : last + 1);
}

std::string_view SlGetFileName(std::string_view path) { return path.substr(SlGetDirectory(path).size()); }

std::string_view SlGetFileTitle(std::string_view path) {
  const std::string_view name = SlGetFileName(path);
  // Without a dot, rfind gives npos and the whole name stays; ".cfg" gives an empty title.
  return name.substr(0, name.rfind('.'));
}

std::string_view SlStripExt(std::string_view path) {
  return path.substr(0, SlGetDirectory(path).size() + SlGetFileTitle(path).size());
}

std::string SlSetExt(std::string_view path, std::string_view extension) {
  // For an empty or all-dots extension the search gives npos, which min limits to the length that
  // may be removed.
  extension.remove_prefix(std::min(extension.find_first_not_of('.'), extension.size()));
  return std::string(SlStripExt(path)).append(".").append(extension);
}

std::string_view SlFindExt(std::string_view path) {
  const size_t dot = path.rfind('.');
  return path.substr(dot == kNone || dot == 0 ? path.size() : dot);
}
