/*
 * Hands whole-file work to the host layer, turns its results into this interface's, and adds the
 * XOR scrambling.
 */
#include "engine/platform/files/file.h"

#include "engine/host/files.h"
#include "engine/platform/files/path_text.h"

std::optional<Bytes> SlLoadFile(std::string_view path) { return host::ReadFile(path); }

std::optional<std::string> SlLoadTextFile(std::string_view path, int key) {
  std::optional<Bytes> bytes = SlLoadFile(path);
  if (!bytes) return std::nullopt;
  if (key != 0) SlXorBytes(*bytes, key);
  return std::string(AsText(*bytes));
}

int SlSaveFile(std::string_view path, ByteSpan bytes, int* error) {
  return host::WriteFile(path, bytes, error) ? 0 : -1;
}

void SlXorBytes(std::span<uint8_t> bytes, int key) {
  // XOR undoes itself, so a second pass with the same key restores the bytes. Only the low byte
  // counts: 0x141 works as 0x41.
  for (uint8_t& byte : bytes) byte ^= static_cast<uint8_t>(key);
}

bool SlFileExists(std::string_view path) { return host::FileExists(path); }

bool SlMakeDir(std::string_view path) { return host::MakeFolder(path); }

// A path that ends with a separator is created whole.
void SlMakeDirsForFile(std::string_view path) { host::MakeFolders(SlGetDirectory(path)); }
