/*
 * Feeds the input to one ReplyHeader in two halves, so a line may be split between two reads.
 */
#include <cstdint>

#include "launcher/update/reply_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  launcher::ReplyHeader header;
  for (std::string_view piece : {text.substr(0, size / 2), text.substr(size / 2)}) header.Read(piece);
  return 0;
}
