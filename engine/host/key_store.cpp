/*
 * Reads and writes single values in one ini file, which is opened anew for each call, so nothing
 * is cached here between calls.
 */
#include "engine/host/key_store.h"

#include <charconv>

#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/host/profile_file.h"

namespace host {
namespace {

ProfileFile OpenStore() {
  const std::string folder = PrivateFolder();
  // An empty folder stays an empty path; with the name appended it would point into the root
  // folder.
  return ProfileFile(folder.empty() ? folder : folder + "/Keys.ini");
}

}  // namespace

std::optional<std::string> ReadStoredText(std::string_view key, std::string_view name) {
  return std::optional<std::string>(OpenStore().Get(key, name));
}

std::optional<int> ReadStoredInt(std::string_view key, std::string_view name) {
  const std::string text = ReadStoredText(key, name).value_or("");
  const char* end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12" gives 12, while "12px", an empty text or a value too
  // large for an int gives none.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool WriteStoredText(std::string_view key, std::string_view name, std::string_view value) {
  if (!MakeFolders(PrivateFolder())) return false;
  ProfileFile store = OpenStore();
  store.Set(key, name, value);
  return store.Save();
}

}  // namespace host
