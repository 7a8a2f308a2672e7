#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// One line of a manifest:   'path' checksum mandatory component zipChecksum size 'comment' flags
struct ManifestLine {
  static constexpr int kNeverCompare = 1;
  static constexpr int kOnlyIfFolderExists = 2;
  static constexpr int kDelete = 9;

  std::string path;
  uint32_t checksum = 0;  // of the installed file
  bool mandatory = false;
  int component = 0;
  std::optional<uint32_t> zipChecksum;  // none: the server holds the file itself
  uint64_t size = 0;                    // of the download
  std::string comment;
  int flags = 0;
};

// Takes the next line from the front of a manifest; none at its end.
std::optional<ManifestLine> ManifestParseLine(std::string_view& rest);
// The lines that name files.
std::vector<ManifestLine> ParseManifest(std::string_view manifest);
// Whether the text may be a manifest: blank, or holding a line, be it only the one of "MajorVersion".
bool LooksLikeManifest(std::string_view text);

}  // namespace launcher
