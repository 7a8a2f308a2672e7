/*
 * Builds paths from the host's program and documents folders, with the closing backslash that lets
 * names be appended directly.
 */
#include "engine/platform/files/folders.h"

#include "engine/host/files.h"
#include "engine/host/paths.h"

std::string SlGetExeDir() { return host::ProgramFolder() + '\\'; }

std::string SlExeDirFile(std::string_view name) { return SlGetExeDir().append(name); }

std::string SlMakeUserDir(std::string_view name, std::string_view fallback) {
  const std::string documents = host::DocumentsFolder();
  const std::string folder = documents.empty() ? SlExeDirFile(fallback) : documents + '\\' + std::string(name);
  // The path is returned whatever comes of this call.
  host::MakeFolders(folder);
  return folder + '\\';
}
