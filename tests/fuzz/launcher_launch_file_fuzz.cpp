/*
 * Parses the input as a LaunchFile and as LaunchText, whose second argument follows the parity of
 * the input's length.
 */
#include <cstdint>

#include "launcher/update/launch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  launcher::LaunchFile file;
  if (file.Parse(text)) file.ProductPath();
  launcher::LaunchText::Parse(text, size % 2);
  return 0;
}
