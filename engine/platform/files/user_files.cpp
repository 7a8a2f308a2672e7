#include "engine/platform/files/user_files.h"

#include <algorithm>

#include "engine/host/files.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/files/file.h"
#include "engine/platform/system.h"

namespace {

SLDATAPATH gUserRoot;

}  // namespace

int SlUserRootInit(std::string_view title, std::string_view fallback) {
  gUserRoot.SetPath(SlMakeUserDir(title, fallback));
  return 0;
}

const std::string& SlUserRootPath() { return gUserRoot.Root(); }

int SlUserFileWrite(std::string_view name, ByteSpan bytes) { return SlSaveFile(gUserRoot.Make(name), bytes); }

int SlUserFileRead(std::string_view name, std::span<uint8_t> buffer) {
  const std::optional<Bytes> bytes = SlLoadFile(gUserRoot.Make(name));
  if (!bytes || bytes->size() != buffer.size()) return -1;
  std::copy(bytes->begin(), bytes->end(), buffer.begin());
  return 0;
}

int SlUserFileSize(std::string_view name) {
  return ToInt(static_cast<double>(host::FileSize(gUserRoot.Make(name)).value_or(0)));
}

bool SlUserFileExists(std::string_view name) { return SlFileExists(gUserRoot.Make(name)); }

int SlUserFileDelete(std::string_view name) {
  host::RemoveFile(gUserRoot.Make(name));
  return 0;
}
