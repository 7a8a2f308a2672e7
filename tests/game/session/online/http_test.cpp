/*
 * Checks how an HTTP reply is turned into rows and a result, first from strings fed in byte by
 * byte, then over a loopback socket. For the socket tests a peer takes a single connection on a
 * thread of its own, and a query runs against the address it publishes. A test calls Finish once
 * its query has returned: that joins the thread, and only then is the recorded request complete. A
 * peer left unfinished would end the process, since a std::thread may not be destroyed while it
 * can still be joined.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <thread>
#include <vector>

#include "engine/host/socket.h"
#include "engine/host/text.h"
#include "game/session/online/http_query.h"

namespace {

// The body is joined on after formatting, so a percent sign in it is not read as a format.
// Reply("+++a\r\n") declares a length of 6, as the line end counts too.
std::string Reply(const std::string& body) {
  return Format("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n", body.size()) + body;
}

constexpr std::string_view kChunkedHeader = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// The length leaves out the line end that closes the chunk: "+++1\r\n" becomes
// "6\r\n+++1\r\n\r\n".
std::string Chunk(std::string_view data) { return Format("%zx\r\n", data.size()) + std::string(data) + "\r\n"; }

// Each piece in a chunk of its own, then the last chunk.
std::string Chunked(std::initializer_list<std::string_view> pieces) {
  std::string reply(kChunkedHeader);
  // No piece may be empty, as its length of 0 would make it the last chunk.
  for (const std::string_view piece : pieces) reply += Chunk(piece);
  return reply + "0\r\n\r\n";
}

// Once the bytes are used up, each further read gives `end`, so a caller chooses between a peer
// that closed and a connection that failed. The cast keeps bytes from 0x80 up within 128 to 255
// instead of letting them turn negative.
int ReadReply(std::string_view reply, HttpRows* rows, int end = host::Socket::kClosed) {
  size_t next = 0;
  std::string transcript;
  return HttpReadReply([&] { return next < reply.size() ? static_cast<uint8_t>(reply[next++]) : end; }, rows, "|",
                       transcript);
}

// Takes one request and answers it with these very bytes, or with these pieces one after another, `gap` apart, until
// the reader hangs up.
class OneShotPeer {
 public:
  explicit OneShotPeer(std::string reply) : OneShotPeer(std::vector{std::move(reply)}, {}) {}

  OneShotPeer(std::vector<std::string> pieces, std::chrono::milliseconds gap) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one, and getsockname reads it back for `host`.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // From here the system queues a connection, so a query may connect before the thread has
    // reached accept.
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    host = Format("localhost:%i", ntohs(address.sin_port));
    thread = std::thread([this, pieces = std::move(pieces), gap] { Serve(pieces, gap); });
  }

  // Empty when none came.
  std::string Finish() {
    // Where nobody connected, the thread still waits in accept, and the shutdown wakes it with an
    // error. The descriptor is closed only after the join, while no other thread uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
    return request;
  }

  std::string host;
  std::atomic<size_t> piecesSent = 0;

 private:
  void Serve(const std::vector<std::string>& pieces, std::chrono::milliseconds gap) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) return;
    // A GET has no body, so the blank line ends the request. A reader that hangs up earlier leaves
    // what had come by then.
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) request += c;
    for (const std::string& piece : pieces) {
      if (piecesSent > 0) std::this_thread::sleep_for(gap);
      // Without MSG_NOSIGNAL, a send to a reader that has hung up would raise SIGPIPE and end the
      // whole test process. Here it fails instead, and the loop stops.
      if (send(connection, piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size())) break;
      ++piecesSent;
    }
    close(connection);
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string request;
  std::thread thread;
};

TEST(HttpReply, GivesRowsAndAnswers) {
  const struct {
    std::string reply;
    // The number of rows, 0 for "*", the negated number of a "---" line, or -1 where the reply is
    // no answer.
    int result;
    // A "*" line ends the rows, other lines without a mark are passed over, and "||" makes no
    // empty cell. A backslash keeps what follows it as text, be it a separator, a line end or
    // another backslash.
    HttpRows rows;
  } cases[] = {
      {Reply("+++a|b\r\nnoise\r\n+++c||d\n"), 2, {{"a", "b"}, {"c", "d"}}},
      {Reply("+++a\r\n*\r\n+++b\r\n"), 1, {{"a"}}},
      {Reply("+++a\\\\b\\\nc\\d\\\r\ne\r\n"), 1, {{"a\\b\ncd\r\ne"}}},
      {Reply("+++no line end"), 1, {{"no line end"}}},
      {Reply("+++a\r\n") + "+++beyond the length\r\n", 1, {{"a"}}},
      {Reply("---2\r\n"), -2, {}},
      {Reply("*\r\n"), 0, {}},
      // The service says "*" where it has no rows: a body that says nothing of the service's is another's page.
      {Reply(""), -1, {}},
      {Reply("<html><body>It works!</body></html>\r\n"), -1, {}},
      {"HTTP/1.1 200 OK\r\n\r\n+++a\r\n+++b\r\n", 1, {{"a"}}},
      {"HTTP/1.1 404 Not Found\r\n\r\n+++a\r\n", -1, {}},
      // A line may span chunks, and the length of a chunk is hexadecimal.
      {Chunked({"+++a", "|b\r\n+++c\r\n", "+++d"}), 3, {{"a", "b"}, {"c"}, {"d"}}},
      {"HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\nContent-Length: 2\r\n\r\n" + Chunk("+++a\r\n") +
           "0;x=y\r\nX-Trailer: z\r\n\r\n",
       1,
       {{"a"}}},
  };
  for (const auto& [reply, result, expected] : cases) {
    HttpRows rows;
    EXPECT_EQ(ReadReply(reply, &rows), result) << reply;
    EXPECT_EQ(rows, expected) << reply;
  }
  // With nowhere to put rows, the result is 1 although two rows came.
  EXPECT_EQ(ReadReply(Reply("+++a\n+++b\n"), nullptr), 1);
}

// Whatever its body says, a reply that is no success is no answer of the service.
TEST(HttpReply, CountsOnlyASuccess) {
  for (const char* status : {"HTTP/1.1 200 OK", "HTTP/1.0 200 OK", "HTTP/1.1 203 Non-Authoritative Information"})
    EXPECT_EQ(ReadReply(std::string(status) + "\r\nContent-Length: 6\r\n\r\n+++1\r\n", nullptr), 1) << status;
  // "2000" begins like a success but has a digit too many, and "+++1" in place of the status line
  // is not taken for a row.
  for (const char* status : {"HTTP/1.1 500 Internal Server Error", "HTTP/1.1 503 Service Unavailable",
                             "HTTP/1.1 302 Found", "HTTP/1.1 401 Unauthorized", "HTTP/1.1 2000 OK", "+++1", ""})
    EXPECT_EQ(ReadReply(std::string(status) + "\r\nContent-Length: 6\r\n\r\n+++1\r\n", nullptr), -1) << status;
}

TEST(HttpReply, FailsWhereverItBreaksOff) {
  // Each proper beginning of both replies is tried, up to the one that lacks just the last "\n".
  // Even with both rows read in full, a reply short of its declared length or its last chunk is a
  // failure.
  for (const std::string& reply : {Reply("+++1|2\r\n+++3|4\r\n"), Chunked({"+++1|2\r\n", "+++3|4\r\n"})})
    for (size_t length = 0; length < reply.size(); ++length)
      for (const int end : {host::Socket::kClosed, host::Socket::kFailed}) {
        HttpRows rows;
        EXPECT_EQ(ReadReply(reply.substr(0, length), &rows, end), -1) << reply.substr(0, length);
      }
}

TEST(HttpReply, FailsOnAChunkThatIsNotFramedAsOne) {
  // In turn: a length that is no hexadecimal number, data not followed by a line end, a length far
  // beyond what follows, and no length at all.
  for (const std::string body : {"x\r\n+++1\r\n", "6\r\n+++1\r\nxx", "ffffffffff\r\n+++1\r\n", "\r\n"}) {
    HttpRows rows;
    EXPECT_EQ(ReadReply(std::string(kChunkedHeader) + body + "\r\n0\r\n\r\n", &rows), -1) << body;
  }
}

TEST(HttpQueryThreads, SendsFourLinesWithALongPathWhole) {
  OneShotPeer peer(Reply("+++1\r\n"));
  const std::string padding(600, 'x');
  HTTPQUERY query({.referer = "http://home/", .replyLog = ""});
  // The path given to the constructor keeps its "?", "=" and "&" and has only quotes and spaces
  // encoded. An appended value has those separators encoded as well, so it cannot start a
  // parameter of its own.
  EXPECT_EQ(query.Run(peer.host, HttpPath("a.php?u='b c'&v=").AppendValue("&#=?;%\xE9" + padding)), 1);
  EXPECT_EQ(peer.Finish(), "GET /a.php?u=%27b%20c%27&v=%26%23%3d%3f%3b%25%e9" + padding +
                               " HTTP/1.1\r\nReferer: http://home/\r\n"
                               "User-Agent: Mozilla/4.0(compatible; Qyb browser interface)\r\nHost: " +
                               peer.host + "\r\n\r\n");
}

TEST(HttpQueryThreads, SendsNothingWithoutAHostOrWithAnOverlongPath) {
  OneShotPeer peer(Reply("+++1\r\n"));
  EXPECT_EQ(HTTPQUERY().Run(peer.host, HttpPath(std::string(2048, 'x'))), -1);
  // An empty request shows that the path was turned down before anything was sent.
  EXPECT_EQ(peer.Finish(), "");
  // The second host has a port above 65535, the highest there is.
  for (const std::string& host : {std::string(), std::string("127.0.0.1:70000")})
    EXPECT_EQ(HTTPQUERY().Run(host, HttpPath("a")), -1) << host;
}

// Every wait is shorter than the time-out, but the whole reply takes 2 s: the exchange fails at its time-out.
TEST(HttpQueryThreads, AReplyThatTricklesEndsAtTheTimeOut) {
  constexpr auto kGap = std::chrono::milliseconds(100);
  constexpr int kLines = 20;
  std::vector<std::string> slowHeader{"HTTP/1.1 200 OK\r\n"};
  for (int line = 0; line < kLines; ++line) slowHeader.push_back(Format("X-Line: %i\r\n", line));
  slowHeader.push_back("Content-Length: 6\r\n\r\n+++1\r\n");

  std::string body;
  for (int line = 0; line < kLines; ++line) body += "+++1\r\n";
  // The length covers all 20 lines, 120 bytes, so the reader cannot be done before the last has
  // come.
  std::vector<std::string> slowBody{Format("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n", body.size())};
  for (int line = 0; line < kLines; ++line) slowBody.push_back("+++1\r\n");

  // Its chunks trickle in as the body's lines did.
  std::vector<std::string> slowChunks{std::string(kChunkedHeader)};
  for (int line = 0; line < kLines; ++line) slowChunks.push_back(Chunk("+++1\r\n"));
  slowChunks.push_back("0\r\n\r\n");

  for (const auto& [name, pieces] :
       {std::pair{"header", slowHeader}, std::pair{"body", slowBody}, std::pair{"chunks", slowChunks}}) {
    OneShotPeer peer(pieces, kGap);
    HTTPQUERY query({.timeoutMs = 300});
    EXPECT_EQ(query.Run(peer.host, HttpPath("a")), -1) << name;
    peer.Finish();
    // The peer stopped early because its send failed, which shows that the query had hung up. At
    // 100 ms a piece, a time-out of 300 ms lets through only the first few of the 21 or 22.
    EXPECT_LT(peer.piecesSent, pieces.size()) << name;
  }
}

TEST(HttpQueryThreads, ExposesOnlyStoredCells) {
  std::string body = "+++";
  for (int cell = 0; cell < 40; ++cell) body += Format("%i|", cell);
  // The first row was left without a line end, so each of the 1029 others brings the one before
  // it. With the first that makes 1030.
  for (int row = 1; row < 1030; ++row) body += "\n+++x";
  OneShotPeer peer(Reply(body));
  HTTPQUERY query;
  EXPECT_EQ(query.Run(peer.host, HttpPath("a")), 1030);
  peer.Finish();

  EXPECT_EQ(query.GetColumnCount(), 32);
  // No row is current until the first NextRow.
  EXPECT_FALSE(query.GetCell(0));
  query.NextRow();
  // Of the 40 cells sent, 0 to 31 are kept.
  EXPECT_EQ(query.GetNumber(31), 31);
  EXPECT_FALSE(query.GetCell(32));
  // Starts at 1 because the first row has already been stepped to. Run counted all 1030 rows, but
  // only 1024 have cells to give.
  int storedRows = 1;
  while (query.NextRow()) {
    storedRows += query.GetCell(0).has_value();
    EXPECT_FALSE(query.GetCell(1) || query.GetNumber(0));
  }
  EXPECT_EQ(storedRows, 1024);
}

}  // namespace
