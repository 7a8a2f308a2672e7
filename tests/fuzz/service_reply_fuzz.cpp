#include <cstdint>
#include <cstdlib>

#include "engine/host/socket.h"
#include "game/session/online/http.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Once as the whole reply, and once as a body behind a sound header.
  for (std::string reply : {std::string(), "Content-Length: " + std::to_string(size) + "\r\n\r\n"}) {
    reply.append(data, data + size);
    size_t next = 0;
    const auto source = [&] {
      return next < reply.size() ? static_cast<uint8_t>(reply[next++]) : host::Socket::kClosed;
    };
    HttpRows rows;
    std::string transcript;
    const int rowCount = HttpReadReply(source, &rows, "|", transcript);
    if (rowCount > 0 && rows.size() > static_cast<size_t>(rowCount)) std::abort();
  }
  return 0;
}
