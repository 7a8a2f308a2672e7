#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// The header of an HTTP reply, read as its bytes arrive.
struct ReplyHeader {
  // Takes the bytes that belong to the header from the front of what was received.
  void Read(std::string_view& received);
  bool IsEndless() const { return size > 65536; }

  bool complete = false;
  int status = 0;
  std::optional<uint64_t> contentLength;
  bool closeAfter = false;

 private:
  void ReadLine();

  std::string line;
  size_t size = 0;
};

}  // namespace launcher
