/*
 * Finds real files for path texts written with any separators and letter case, and names the
 * folders the program uses. ResolvePath first tidies the separators and tries the path as it
 * stands; only when that fails does Respelled walk it name by name, asking a shared SpellingCache
 * how each folder spells its entries. The folder functions prefer a redirection, then the
 * environment or the system. The cache and both redirections have locks of their own.
 */
#include "engine/host/paths.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/host/text.h"

namespace host {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// How the folders that were searched spell their entries.
class SpellingCache {
 public:
  // The name itself when the folder has no such entry in any letter case.
  std::string Spell(const std::string& folder, std::string_view name) {
    std::error_code error;
    // Read before the folder is listed, so that an entry added meanwhile gives the folder a later
    // time than the one kept with the listing. A folder that cannot be examined leaves the name as
    // given.
    const fs::file_time_type modified = fs::last_write_time(folder, error);
    if (error) return std::string(name);

    const std::lock_guard lock(mutex);
    Listing& listing = listings[folder];
    if (!listing.settled || listing.modified != modified) listing = List(folder, modified);
    const auto found = listing.spellings.find(LowerCase(name));
    return found != listing.spellings.end() ? found->second : std::string(name);
  }

 private:
  // File times are coarse, so a folder that changed this lately can change again and keep its time.
  static constexpr std::chrono::seconds kSettlingTime{2};

  struct Listing {
    fs::file_time_type modified;
    bool settled = false;
    std::unordered_map<std::string, std::string> spellings;  // by lower-case name
  };

  static Listing List(const std::string& folder, fs::file_time_type modified) {
    // A folder changed one second ago is listed but not settled, so the next lookup lists it
    // again; one changed ten seconds ago is reused until its time differs.
    Listing listing{modified, fs::file_time_type::clock::now() - modified > kSettlingTime};
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
      const std::string name = entry->path().filename();
      // Of names that differ only in case, always the same one wins.
      std::string& spelling = listing.spellings[LowerCase(name)];
      // Folders list their entries in no fixed order. Comparing bytes makes README win over Readme
      // in either order.
      if (spelling.empty() || name < spelling) spelling = name;
    }
    return listing;
  }

  std::mutex mutex;
  std::unordered_map<std::string, Listing> listings;
};

// A run of separators of either kind becomes one slash: a\\b//c gives a/b/c.
std::string WithSingleSlashes(std::string_view path) {
  std::string plain;
  plain.reserve(path.size());
  for (const char c : path) {
    if (!IsSeparator(c))
      plain += c;
    else if (!plain.ends_with('/'))
      plain += '/';
  }
  return plain;
}

// Builds the path from the left, so each folder is already spelled right when its entries are
// looked up. With data/Map.txt on disk, Data/MAP.txt first becomes data, then data/Map.txt.
std::string Respelled(std::string_view path) {
  static SpellingCache cache;
  std::string real;
  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    // An empty name stands before a leading slash. It adds nothing itself, and the slash that
    // follows makes the root the first folder to search.
    if (name.empty() || Exists(real + std::string(name)))
      real += name;
    else
      real += cache.Spell(real.empty() ? "." : real, name);
    path.remove_prefix(name.size());
    if (path.empty()) break;
    real += '/';
    path.remove_prefix(1);
  }
  return real;
}

class Redirection {
 public:
  void Set(std::string_view to) {
    const std::lock_guard lock(mutex);
    folder = to;
  }
  std::string Get() const {
    const std::lock_guard lock(mutex);
    return folder;
  }

 private:
  mutable std::mutex mutex;
  std::string folder;
};

Redirection gProgramFolder;
Redirection gDocumentsFolder;

// The size test keeps a lone slash, which is the root folder.
std::string WithoutLastSeparators(std::string_view folder) {
  while (folder.size() > 1 && IsSeparator(folder.back())) folder.remove_suffix(1);
  return std::string(folder);
}

std::string FolderInVariable(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? WithoutLastSeparators(value) : std::string();
}

std::string UserFolder(const char* variable, const char* nameInHome) {
  // A variable that is set but empty counts as unset.
  if (std::string folder = FolderInVariable(variable); !folder.empty()) return folder;
  const std::string home = FolderInVariable("HOME");
  return home.empty() ? home : home + "/" + nameInHome;
}

}  // namespace

std::string ResolvePath(std::string_view path) {
  // A zero character would end the text early in the system calls, which would then see a
  // different path.
  if (path.size() > kMaxPathLength || path.find('\0') != std::string_view::npos) return {};
  std::string plain = WithSingleSlashes(path);
  return Exists(plain) ? plain : Respelled(plain);
}

std::string ProgramFolder() {
  if (std::string folder = gProgramFolder.Get(); !folder.empty()) return folder;
  std::error_code error;
  // If the link cannot be read, the path is empty and so is its parent, which means unknown.
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string DocumentsFolder() {
  if (std::string folder = gDocumentsFolder.Get(); !folder.empty()) return folder;
  return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
}

std::string PrivateFolder() {
  // One copy serves both the test and the result, so a redirection set by another thread cannot
  // fall between them.
  const std::string documents = gDocumentsFolder.Get();
  const std::string parent = documents.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : documents + "/.config";
  return parent.empty() ? parent : parent + "/fernhollow";
}

void RedirectProgramFolder(std::string_view folder) { gProgramFolder.Set(WithoutLastSeparators(folder)); }

void RedirectDocumentsFolder(std::string_view folder) { gDocumentsFolder.Set(WithoutLastSeparators(folder)); }

}  // namespace host
