/*
 * Starts other programs and reads an INI file that serves as the registry. StartProgram and
 * OpenForUser both go through Spawn, with a different working folder and a different choice about
 * standard output. RegReadValue and RegSubkeys parse the file afresh on each call, so a change to
 * it is seen by the next one.
 */
#include "launcher/host/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>

#include "launcher/common/text.h"

namespace launcher {
namespace {

constexpr size_t kMaxRegistryValue = 260;

// Our own programs keep our standard output, so that whoever started us can tell when they have ended too.
int Spawn(std::vector<std::string> words, const Path& folder, bool keepOutput) {
  // The pointers lead into `words`, which therefore must not change before the spawn; the null
  // ends the list.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder changes before the program starts, so a relative program path would be looked up
  // from the new folder.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Keeps the launcher's open files and sockets from living on in the child.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  if (!keepOutput) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawnp(nullptr, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::map<std::string, IniSection> ReadRegistry() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CONFIG_HOME counts as unset. A file that cannot be read gives the same result as
  // an empty one.
  const Path folder = config && *config ? Path(config) : Path(home ? home : "/") / ".config";
  return ParseIni(ReadFile(folder / "halvorn/registry.ini").value_or(""));
}

}  // namespace

Path ProgramFolder() {
  // This link does not depend on the working folder or on argv[0]. If it cannot be read, the
  // result is an empty path.
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

int StartProgram(const Path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return Spawn(words, program.parent_path(), true);
}

void OpenForUser(const std::string& addressOrFile) { Spawn({"xdg-open", addressOrFile}, "/", false); }

std::optional<std::string> RegReadValue(std::string_view key, std::string_view name) {
  // A missing section yields an empty one, so it ends like a missing value. A value that is too
  // long counts as missing and is not cut.
  const IniSection values = ReadRegistry()[Lowered(key)];
  const auto found = values.find(Lowered(name));
  if (found == values.end() || found->second.size() > kMaxRegistryValue) return {};
  return found->second;
}

std::vector<std::string> RegSubkeys(std::string_view key) {
  std::vector<std::string> subkeys;
  // For the key "soft\", the section "soft\game" gives "game", while "soft\game\x" is left out for
  // its further backslash.
  for (const auto& [name, values] : ReadRegistry())
    if (BeginsWith(name, key) && name.find('\\', key.size()) == name.npos) subkeys.push_back(name.substr(key.size()));
  return subkeys;
}

}  // namespace launcher
