/*
 * Keeps the user's files under one shared root, which SlUserRootInit must set before the other
 * calls, since names are simply appended to it. Reading, writing and renaming go through the host
 * layer, whose error numbers tell a missing file from an unreadable one and a taken name from a
 * failed rename.
 */
#include "engine/platform/files/user_files.h"

#include <algorithm>
#include <cerrno>

#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/files/file.h"
#include "engine/platform/system.h"

namespace {

SLDATAPATH gUserRoot;

}  // namespace

int SlUserRootInit(std::string_view title, std::string_view fallback) {
  // SetPath keeps only what stands before the last separator and the separator itself, so the
  // folder must arrive with its closing backslash.
  gUserRoot.SetPath(SlMakeUserDir(title, fallback));
  // Each player's saves are in a folder of their own.
  host::RemoveAbandonedDrafts(gUserRoot.Root());
  // Only folders directly under the root are visited, not those deeper down.
  for (const host::FolderEntry& entry : host::ListFolder(gUserRoot.Root()))
    if (entry.isFolder) host::RemoveAbandonedDrafts(gUserRoot.Make(entry.name));
  return 0;
}

const std::string& SlUserRootPath() { return gUserRoot.Root(); }

std::string SlUserFileRealPath(std::string_view name) { return host::ResolvePath(gUserRoot.Make(name)); }

int SlUserFileWrite(std::string_view name, ByteSpan bytes, int* error) {
  return host::WriteFile(gUserRoot.Make(name), bytes, error) ? 0 : -1;
}

int SlUserFileRead(std::string_view name, std::span<uint8_t> buffer) {
  int error = 0;
  return SlUserFileReadExactly(name, buffer, error) == SlUserFileReading::kRead ? 0 : -1;
}

SlUserFileReading SlUserFileReadExactly(std::string_view name, std::span<uint8_t> buffer, int& error) {
  error = 0;
  const std::optional<Bytes> bytes = host::ReadFile(gUserRoot.Make(name), &error);
  if (!bytes) return error == ENOENT ? SlUserFileReading::kMissing : SlUserFileReading::kFailed;
  // Compared before copying, so the buffer is either filled completely or not touched.
  if (bytes->size() != buffer.size()) return SlUserFileReading::kOtherLength;
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return SlUserFileReading::kRead;
}

std::string SlUserFileSetAside(std::string_view name, std::string_view tag, int& error) {
  // Enough for every damaged copy that a player could ever meet; the search stops somewhere.
  constexpr int kMostCopies = 999;
  const std::string path(name);
  // Without a separator, npos + 1 wraps round to 0, the start of the name.
  const size_t nameStart = path.find_last_of("\\/") + 1;
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    // With the tag "bad", "s\a.dat" is tried as "a.dat.bad-1", then "a.dat.bad-2"; the folder is
    // put back only in the returned name.
    const std::string newName = path.substr(nameStart) + "." + std::string(tag) + "-" + std::to_string(copy);
    if (host::RenameFileNoReplace(gUserRoot.Make(name), newName, &error)) return path.substr(0, nameStart) + newName;
    // Only a taken name is worth trying the next number for.
    if (error != EEXIST) return {};
  }
  // All the numbers were taken, and the error is still EEXIST.
  return {};
}

int SlUserFileSize(std::string_view name) {
  // ToInt saturates, so a file of 3000000000 bytes reports 2147483647.
  return ToInt(static_cast<double>(host::FileSize(gUserRoot.Make(name)).value_or(0)));
}

bool SlUserFileExists(std::string_view name) { return SlFileExists(gUserRoot.Make(name)); }

int SlUserFileDelete(std::string_view name) {
  host::RemoveFile(gUserRoot.Make(name));
  return 0;
}
