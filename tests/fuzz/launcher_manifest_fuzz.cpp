#include <cstdint>

#include "launcher/update/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  launcher::ParseManifest(text);
  return 0;
}
