#include <cstdint>
#include <cstdlib>

#include "launcher/page/web_ui.h"
#include "launcher/update/file_server_connection.h"
#include "launcher/update/manifest.h"

// Whatever a server lists, its names reach neither a request nor the page as anything but text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const launcher::ManifestLine& line : launcher::ParseManifest(text)) {
    if (line.path.find('\'') != line.path.npos || line.comment.size() > 1023) std::abort();
    for (unsigned char c : launcher::EncodeServerPath(line.path))
      if (c <= ' ' || c == 0x7F) std::abort();
    for (unsigned char c : launcher::EscapeForPage(line.path))
      if (c < ' ' || std::string_view("<>'\"\\").find(c) != std::string_view::npos) std::abort();
  }
  return 0;
}
