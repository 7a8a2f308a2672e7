#include "game/session/online/http.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/host/clock.h"
#include "engine/host/files.h"
#include "engine/host/socket.h"
#include "engine/host/text.h"
#include "engine/platform/log.h"

namespace {

constexpr int kDefaultPort = 80;
constexpr size_t kMaxPathLength = 2047;
constexpr size_t kMaxLineLength = 2048;
constexpr size_t kMaxRows = 1024;
constexpr size_t kMaxCells = 32;
constexpr size_t kMaxTranscriptLength = 1 << 20;

constexpr std::string_view kPathMarks = "#&-./:;=?@_~";
constexpr std::string_view kValueMarks = "-./:@_~";

constexpr std::string_view kContentLength = "Content-Length:";
constexpr std::string_view kTransferEncoding = "Transfer-Encoding:";
constexpr std::string_view kChunked = "chunked";
constexpr size_t kMaxChunkLineLength = 1024;
constexpr std::string_view kRowStart = "+++";
constexpr std::string_view kAnswerStart = "---";

std::mutex gExchangeMutex;

std::string Encode(std::string_view text, std::string_view keptMarks) {
  std::string encoded;
  for (const char c : text) {
    if (IsDigit(c) || LowerCase(c) != UpperCase(c) || keptMarks.find(c) != keptMarks.npos)
      encoded += c;
    else
      encoded += Format("%%%02x", static_cast<uint8_t>(c));
  }
  return encoded;
}

struct Line {
  std::string text;
  int received = 0;  // bytes, with escapes and the line end
  bool closed = false;
  bool failed = false;
};

// A backslash escapes another, or a line end, which then stays within the line.
Line HttpReadLine(const HttpByteSource& source, int maxBytes) {
  Line line;
  bool escaped = false;
  while (line.text.size() < kMaxLineLength && line.received < maxBytes) {
    const int byte = source();
    line.closed = byte == host::Socket::kClosed;
    line.failed = byte == host::Socket::kFailed;
    if (byte < 0) break;
    ++line.received;

    if (byte == '\n' && !escaped) {
      if (line.text.ends_with('\r')) line.text.pop_back();
      break;
    }
    const bool startsEscape = byte == '\\' && !escaped;
    if (!startsEscape) line.text += static_cast<char>(byte);
    escaped = startsEscape || (escaped && byte == '\r');
  }
  return line;
}

std::vector<std::string> SplitCells(std::string_view text, std::string_view separators) {
  std::vector<std::string> cells;
  while (!text.empty() && cells.size() < kMaxCells) {
    const size_t length = std::min(text.find_first_of(separators), text.size());
    if (length > 0) cells.emplace_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return cells;
}

// "HTTP/1.1 200 OK": only a status of 2xx says that the service answered. A missing page, a failing script or a proxy
// that found no service says something else, whatever its page holds.
bool IsSuccess(std::string_view statusLine) {
  constexpr size_t kCodeLength = 3;
  const size_t space = statusLine.find(' ');
  if (!statusLine.starts_with("HTTP/") || space == statusLine.npos) return false;
  const std::string_view code = statusLine.substr(space + 1, kCodeLength);
  const std::string_view after = statusLine.substr(space + 1 + code.size());
  return code.size() == kCodeLength && code[0] == '2' && IsDigit(code[1]) && IsDigit(code[2]) &&
         (after.empty() || after.front() == ' ');
}

// The bytes of a chunked body, without its framing. It gives host::Socket::kClosed once the last chunk and the trailer
// after it have come, and kFailed where the body breaks off or is not framed as one: only a whole body ends.
class ChunkedBody {
 public:
  explicit ChunkedBody(const HttpByteSource& source) : source(source) {}

  int NextByte() {
    if (!failed && !ended && left == 0) StartChunk();
    if (failed) return host::Socket::kFailed;
    if (ended) return host::Socket::kClosed;
    const int byte = source();
    if (byte < 0) return Fail();
    --left;
    return byte;
  }

 private:
  int Fail() {
    failed = true;
    return host::Socket::kFailed;
  }

  // Without its CR LF; none where the line breaks off or is too long for a chunk's size.
  std::optional<std::string> FramingLine() {
    std::string line;
    for (int byte = source(); byte != '\n'; byte = source()) {
      if (byte < 0 || line.size() == kMaxChunkLineLength) return std::nullopt;
      line += static_cast<char>(byte);
    }
    if (line.ends_with('\r')) line.pop_back();
    return line;
  }

  // Ends the chunk before, if any, and reads the size of the next. That of the last chunk is 0, and the trailer's
  // header lines follow it up to an empty one.
  void StartChunk() {
    if (started && FramingLine() != "") return void(Fail());
    started = true;
    const std::optional<std::string> sizeLine = FramingLine();
    if (!sizeLine) return void(Fail());
    // An extension may follow the size, after a semicolon.
    const std::string_view size = Trim(std::string_view(*sizeLine).substr(0, sizeLine->find(';')));
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), left, 16);
    if (size.empty() || error != std::errc() || end != size.data() + size.size()) return void(Fail());
    if (left > 0) return;
    for (std::optional<std::string> trailer = FramingLine(); trailer != ""; trailer = FramingLine())
      if (!trailer) return void(Fail());
    ended = true;
  }

  const HttpByteSource& source;
  uint32_t left = 0;  // bytes of the chunk under way
  bool started = false;
  bool ended = false;
  bool failed = false;
};

class ReplyReader {
 public:
  ReplyReader(const HttpByteSource& source, std::string& transcript) : source(source), transcript(transcript) {}

  bool ReadHeader() {
    for (Line line = Next(source); !line.closed && !line.failed; line = Next(source)) {
      if (lineNumber == 1 && !IsSuccess(line.text)) return false;
      if (line.text.starts_with(kContentLength)) bodyLeft = ParseInt(line.text.substr(kContentLength.size()));
      if (StartsWithNoCase(line.text, kTransferEncoding))
        chunked = EndsWithNoCase(Trim(std::string_view(line.text).substr(kTransferEncoding.size())), kChunked);
      if (line.received == 2) return true;
    }
    return false;
  }

  // A body of a given length, and a chunked one, must come whole. Any other body is read for one line. The service
  // always says something: rows, its answer, or "*" for none. A body without any of them is somebody else's page.
  int ReadBody(HttpRows* table, std::string_view separators) {
    // The chunks say how long the body is, whatever the header says besides.
    const Framing framing = chunked ? Framing::kChunks : bodyLeft ? Framing::kLength : Framing::kOneLine;
    ChunkedBody chunks(source);
    const HttpByteSource unchunked = [&chunks] { return chunks.NextByte(); };
    const HttpByteSource& body = framing == Framing::kChunks ? unchunked : source;
    int rowCount = 0;
    bool ended = false;
    for (int left = framing == Framing::kLength ? *bodyLeft : kUnlimited; left > 0;) {
      const Line line = Next(body, left);
      if (line.failed || (line.closed && framing == Framing::kLength)) return -1;
      if (framing == Framing::kLength) left -= line.received;
      if (framing == Framing::kOneLine || line.closed) left = 0;

      const std::string_view text = line.text;
      if (text.starts_with('*')) {
        ended = true;
        break;
      }
      if (text.starts_with(kAnswerStart)) return -std::max(ParseInt(text.substr(kAnswerStart.size())), 0);
      if (!text.starts_with(kRowStart)) continue;
      ++rowCount;
      if (!table) break;
      if (table->size() < kMaxRows) table->push_back(SplitCells(text.substr(kRowStart.size()), separators));
    }
    return rowCount > 0 || ended ? rowCount : -1;
  }

 private:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();
  enum class Framing { kLength, kChunks, kOneLine };

  Line Next(const HttpByteSource& from, int maxBytes = kUnlimited) {
    Line line = HttpReadLine(from, maxBytes);
    if (line.received == 0) return line;
    ++lineNumber;
    if (transcript.size() < kMaxTranscriptLength) transcript += Format("%zu %s\n", lineNumber, line.text.c_str());
    return line;
  }

  const HttpByteSource& source;
  std::string& transcript;
  size_t lineNumber = 0;
  std::optional<int> bodyLeft;
  bool chunked = false;
};

host::Socket HttpConnect(std::string_view address, int timeoutMs) {
  const size_t colon = address.find(':');
  const int port = colon == address.npos ? kDefaultPort : ParseInt(address.substr(colon + 1));
  return host::Socket(address.substr(0, colon), port, timeoutMs);
}

bool HttpSendGet(host::Socket& socket, std::string_view address, const HttpPath& path, const std::string& referer) {
  return socket.SendAll("GET /" + path.Encoded() + " HTTP/1.1\r\n" + "Referer: " + referer + "\r\n" +
                        "User-Agent: Mozilla/4.0(compatible; Qyb browser interface)\r\n" +
                        "Host: " + std::string(address) + "\r\n\r\n");
}

// Once for each file and reason, or every exchange would tell it again. Inside the exchange's lock.
void TellOfRefusedLog(const std::string& logFile, int error) {
  static std::string told;
  const std::string problem = logFile + ": " + host::FileErrorText(error);
  if (std::exchange(told, problem) != problem)
    SlLog(SLLOG_GENERAL, "** WARNING ** the reply log cannot be written to %s\n", problem.c_str());
}

// A pipe there is never opened: its open would wait for a reader while the exchange's lock is held.
void LogReply(const std::string& logFile, const HttpPath& path, const std::string& transcript) {
  if (logFile.empty()) return;
  int error = 0;
  std::FILE* const file = host::OpenFileToAppend(logFile, &error);
  if (!file) return TellOfRefusedLog(logFile, error);
  const host::DateTime now = host::LocalTime();
  std::fprintf(file, "#%s %02i/%02i/%04i %02i:%02i:%02i\n%s", path.Logged().c_str(), now.month, now.day, now.year,
               now.hour, now.minute, now.second, transcript.c_str());
  std::fclose(file);
}

}  // namespace

std::string HttpUrlEncode(std::string_view path) { return Encode(path, kPathMarks); }

HttpPath& HttpPath::Append(std::string_view text) {
  encoded += HttpUrlEncode(text);
  logged += text;
  return *this;
}

HttpPath& HttpPath::AppendValue(std::string_view value) {
  logged += value;
  return AppendSecret(value);
}

HttpPath& HttpPath::AppendSecret(std::string_view value) {
  encoded += Encode(value, kValueMarks);
  return *this;
}

int HttpReadReply(const HttpByteSource& source, HttpRows* table, std::string_view separators, std::string& transcript) {
  ReplyReader reader(source, transcript);
  return reader.ReadHeader() ? reader.ReadBody(table, separators) : -1;
}

int HttpGet(std::string_view host, const HttpPath& path, const HttpOptions& options, HttpRows* table,
            std::string_view separators) {
  if (path.Encoded().size() > kMaxPathLength) return -1;
  const std::lock_guard lock(gExchangeMutex);
  host::Socket socket = HttpConnect(host, options.timeoutMs);
  if (!socket.IsConnected() || !HttpSendGet(socket, host, path, options.referer)) return -1;

  std::string transcript;
  const int result = HttpReadReply([&socket] { return socket.ReceiveByte(); }, table, separators, transcript);
  LogReply(options.replyLog, path, transcript);
  return result;
}
