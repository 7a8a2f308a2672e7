/*
 * Turns names with either kind of slash and any letter case into real paths under one root folder.
 * Locate checks the whole name, then has Step resolve it part by part; Step asks SpellingOnDisk
 * when the exact spelling does not exist. Folder listings are read once and kept until MakeFolders
 * creates something.
 */
#include "launcher/host/installation.h"

#include <algorithm>

#include "launcher/common/text.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxNameLength = 255 + 2;  // a manifest path, and the ending of its download
constexpr std::string_view kSeparators = "\\/";

// Both ends are checked because Locate skips empty parts: "/etc/x" would otherwise become etc/x
// under the root, and "data/" the folder itself.
bool LooksSafe(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (kSeparators.find(name.front()) != name.npos || kSeparators.find(name.back()) != name.npos) return false;
  // As signed chars, the bytes of UTF-8 letters would be negative and count as control characters.
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F || c == ':'; });
}

}  // namespace

Installation::Installation(const Path& folder) {
  std::error_code error;
  // Step compares resolved link targets with the root, so the root has to be resolved too.
  root = fs::canonical(folder, error);
  if (error) root = folder;
}

std::optional<Path> Installation::Locate(std::string_view name) {
  if (!LooksSafe(name)) return {};
  std::optional<Path> path = root;
  for (size_t start = 0, end = 0; path && start < name.size(); start = end + 1) {
    end = std::min(name.find_first_of(kSeparators, start), name.size());
    const std::string part(name.substr(start, end - start));
    // A "." inside a name is skipped, but at its end it would name a folder.
    if (part == ".." || (part == "." && end == name.size())) return {};
    if (!part.empty() && part != ".") path = Step(*path, part);
  }
  return path;
}

void Installation::MakeFolders(const Path& file) {
  std::error_code ignored;
  if (fs::create_directories(file.parent_path(), ignored)) listings.clear();
}

std::optional<Path> Installation::Step(const Path& folder, const std::string& name) {
  std::error_code error;
  Path path = folder / name;
  fs::file_status status = fs::symlink_status(path, error);
  if (!fs::exists(status)) {
    // With no match in any case the name comes back unchanged, so a file still to be made gets a
    // path.
    const std::string& spelling = SpellingOnDisk(folder, name);
    if (spelling == name) return path;
    path = folder / spelling;
    status = fs::symlink_status(path, error);
  }
  // A link that leads nowhere resolves to an empty path and is refused too. The added slash keeps
  // a root of /games/a from admitting /games/ab.
  if (fs::is_symlink(status) && !fs::canonical(path, error).string().starts_with(root.string() + "/")) return {};
  return path;
}

const std::string& Installation::SpellingOnDisk(const Path& folder, const std::string& name) {
  const auto [listing, isNew] = listings.try_emplace(folder.string());
  std::error_code error;
  // A folder that cannot be read is remembered as empty, which is why MakeFolders drops the
  // listings after creating one.
  if (isNew) {
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
      const std::string found = entry->path().filename();
      listing->second.try_emplace(Lowered(found), found);
    }
  }
  const auto found = listing->second.find(Lowered(name));
  return found == listing->second.end() ? name : found->second;
}

}  // namespace launcher
