#include "launcher/update/reply_header.h"

#include <algorithm>
#include <charconv>

#include "launcher/common/text.h"

namespace launcher {
namespace {

constexpr size_t kMaxLineLength = 511;

template <class T>
std::optional<T> NumberAfter(std::string_view line, char mark) {
  const size_t at = line.find(mark);
  if (at == line.npos) return {};
  line.remove_prefix(std::min(line.find_first_not_of(' ', at + 1), line.size()));
  T number = 0;
  if (std::from_chars(line.data(), line.data() + line.size(), number).ec != std::errc()) return {};
  return number;
}

}  // namespace

void ReplyHeader::Read(std::string_view& received) {
  for (; !complete && !received.empty(); received.remove_prefix(1), ++size) {
    if (line.size() < kMaxLineLength) line += received.front();
    if (received.front() != '\n') continue;
    ReadLine();
    line.clear();
  }
}

void ReplyHeader::ReadLine() {
  if (line == "\r\n")
    complete = true;
  else if (BeginsWith(line, "HTTP/") && status == 0)
    status = NumberAfter<int>(line, ' ').value_or(-1);
  else if (BeginsWith(line, "content-length:"))
    contentLength = NumberAfter<uint64_t>(line, ':');
  else if (BeginsWith(line, "connection: close"))
    closeAfter = true;
}

}  // namespace launcher
