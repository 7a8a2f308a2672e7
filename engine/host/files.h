#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files and folders, by the path texts of paths.h. A folder is never taken for a file. Any thread may call these.

namespace host {

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
std::optional<uint64_t> FileSize(std::string_view path);

// All of a file, or none.
std::optional<std::vector<uint8_t>> ReadFile(std::string_view path);
// Creates or replaces a file in one step: after a failure, or a crash at any moment, the old file is still whole.
[[nodiscard]] bool WriteFile(std::string_view path, std::span<const uint8_t> bytes);
[[nodiscard]] bool WriteTextFile(std::string_view path, std::string_view text);
// Like WriteFile, for a file that only the user may read. It fails where the file exists.
[[nodiscard]] bool CreatePrivateFile(std::string_view path, std::span<const uint8_t> bytes);
bool RemoveFile(std::string_view path);

// Whether this one folder was created.
bool MakeFolder(std::string_view path);
// Creates every folder along the path; whether the last one exists afterwards.
bool MakeFolders(std::string_view path);

struct FolderEntry {
  std::string name;
  bool isFolder = false;
};
// Sorted by name, whatever the letter case. Empty for a missing folder.
std::vector<FolderEntry> ListFolder(std::string_view path);

}  // namespace host
