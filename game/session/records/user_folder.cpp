/*
 * Turns a login name into a folder name, by escaping characters as % and two hex digits and by
 * shortening long results, and builds the paths of the player's files on it.
 */
#include "game/session/records/user_folder.h"

#include "engine/host/paths.h"
#include "engine/host/text.h"
#include "engine/platform/files/crc.h"

namespace {

// The whole path must fit in host::kMaxPathLength.
constexpr size_t kMaxFolderLength = 80;
constexpr size_t kKeptOfLongName = 64;

bool NamesSomethingElse(std::string_view name) {
  return name == "." || name == ".." || EqualsNoCase(name, "Config.ini") || EqualsNoCase(name, "Config.dat");
}

bool NeedsEscape(char c) { return host::IsSeparator(c) || c == '%' || c == ':' || static_cast<uint8_t>(c) < ' '; }

}  // namespace

std::string UserFolderName(std::string_view loginName) {
  if (loginName.empty()) return "%";
  // Escaping the dots is enough to make these names ordinary: ".." becomes "%2e%2e".
  const bool escapeDots = NamesSomethingElse(loginName);
  std::string folder;
  for (const char c : loginName)
    folder += NeedsEscape(c) || (escapeDots && c == '.') ? Format("%%%02x", c) : std::string(1, c);
  if (folder.size() <= kMaxFolderLength) return folder;
  // The checksum tells apart long names that begin alike, and ignores case. The result has 64 + 2
  // + 8 = 74 characters, within the limit of 80.
  return folder.substr(0, kKeptOfLongName) + Format("%%%%%08x", SlCrc32(0, AsBytes(LowerCase(loginName))));
}

std::string UserFilePath(std::string_view loginName, std::string_view file) {
  return UserFolderName(loginName) + "\\" + std::string(file);
}

std::string ProfileSlotPath(std::string_view loginName, int slot) {
  return UserFilePath(loginName, Format("save%02u.sav", static_cast<unsigned>(slot) + 1));
}
