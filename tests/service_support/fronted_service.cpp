/*
 * Puts a small HTTP peer on a loopback port in front of the service. One thread accepts
 * connections and starts a thread for each, which reads the request's head and then either sends a
 * broken reply of its own or relays the exchange with the service. Tests change the list of broken
 * endpoints while those threads run, so a mutex guards it. An atomic flag ends all the loops,
 * which wait in short polls so that they see it soon.
 */
#include "tests/service_support/fronted_service.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/text.h"

namespace {

using namespace std::chrono_literals;

// How soon the peer notices that it is to stop.
constexpr auto kPollPeriod = 20ms;
// With 1200 chunks a full trickle lasts about 60 seconds, against the 3 seconds that
// FrontedService sets as its timeout.
constexpr auto kTricklePause = 50ms;
// Far longer than any test lets the game wait; the last chunk comes after it only so that no test can hang.
constexpr int kTrickleChunks = 1200;
// 65,536 bytes. ReadHead gives up on a head that reaches this length without its empty line.
constexpr size_t kMaxRequestHead = 1 << 16;

// It names no length, so a client can tell that the body is whole only by the last chunk.
constexpr std::string_view kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
// The 6 counts "+++1" and its line break, 4 + 2 bytes; the second line break ends the chunk
// itself.
constexpr std::string_view kRowChunk = "6\r\n+++1\r\n\r\n";
constexpr std::string_view kLastChunk = "0\r\n\r\n";
constexpr std::string_view kErrorPage =
    "<html><head><title>500 Internal Server Error</title></head>\r\n"
    "<body><h1>Internal Server Error</h1><p>The server could not complete your request.</p></body></html>\r\n";

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a write to a closed
// connection into a plain failure; otherwise SIGPIPE could end the whole test program.
bool SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// Also true when the other end has hung up, as poll reports that too. A timeout and a failed poll
// both give false.
bool IsReadableWithin(int socket, std::chrono::milliseconds wait) {
  pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
  return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
}

// "GET /a.php?b=1 HTTP/1.1" gives "/a.php".
std::string_view PathOf(std::string_view head) {
  // In the example the space is at 3, so 4 characters go and the rest is cut at the "?". Without a
  // space everything goes, and the path is empty.
  const size_t start = std::min(head.find(' '), head.size());
  head.remove_prefix(start + (start < head.size()));
  return head.substr(0, head.find_first_of("? \r\n"));
}

// The game's requests to the service close the connection once answered, so that each exchange ends by itself.
std::string Closing(const std::string& head) { return head.substr(0, head.size() - 2) + "Connection: close\r\n\r\n"; }

}  // namespace

// Owns the listening socket and all the threads. Whoever destroys it waits until the last of them
// has ended.
class FrontedService::Front {
 public:
  explicit Front(std::string_view backend) : backendPort(ParseInt(backend.substr(backend.find(':') + 1))) {
    // Port 0 lets the system choose a free one; getsockname then tells which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 64) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("the front of the service cannot listen");
    port = ntohs(address.sin_port);
    // Started last, when the socket listens and the members that the thread uses are ready.
    acceptor = std::thread([this] { AcceptAll(); });
  }

  ~Front() {
    // The order matters. Once the acceptor has ended, nothing adds to `connections`, so the list
    // can be walked without the lock. The listener closes when no thread polls it any more.
    stopping = true;
    acceptor.join();
    for (std::thread& connection : connections) connection.join();
    close(listener);
  }

  std::string Host() const { return Format("127.0.0.1:%i", port); }

  void Break(std::string_view pathEnd, BrokenReply reply) {
    const std::scoped_lock lock(mutex);
    // Entries are searched in order, so for two that fit the same path the earlier one decides
    // until Mend.
    broken.emplace_back(pathEnd, reply);
  }

  void Mend() {
    const std::scoped_lock lock(mutex);
    broken.clear();
  }

 private:
  void AcceptAll() {
    pollfd watched{.fd = listener, .events = POLLIN, .revents = 0};
    while (!stopping) {
      if (poll(&watched, 1, static_cast<int>(kPollPeriod.count())) <= 0) continue;
      // SOCK_CLOEXEC keeps the socket out of programs that the test starts, which could otherwise
      // hold the connection open after it is closed here.
      const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      const std::scoped_lock lock(mutex);
      // `client` is captured by value, as the next turn of the loop has another. The thread object
      // stays in the list after its work is done, until the destructor joins it.
      connections.emplace_back([this, client] {
        Serve(client);
        // Closes the connection however Serve ended; for kCut this is the cut itself.
        close(client);
      });
    }
  }

  void Serve(int client) {
    const std::optional<std::string> head = ReadHead(client);
    if (!head) return;
    const std::optional<BrokenReply> reply = BrokenFor(PathOf(*head));
    reply ? Answer(client, *reply) : PassOn(client, *head);
  }

  // Up to the empty line, a byte at a time, so that nothing after it is taken.
  std::optional<std::string> ReadHead(int client) const {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
      char byte = 0;
      // Checked before each byte, so a client that sends half a head and then stays silent cannot
      // hold up the destructor.
      if (stopping || head.size() == kMaxRequestHead) return std::nullopt;
      if (!IsReadableWithin(client, kPollPeriod)) continue;
      if (recv(client, &byte, 1, 0) != 1) return std::nullopt;
      head += byte;
    }
    return head;
  }

  std::optional<BrokenReply> BrokenFor(std::string_view path) {
    const std::scoped_lock lock(mutex);
    // "/game/user_login.php" fits the entry "user_login.php". An empty entry would fit every path.
    const auto match = std::ranges::find_if(broken, [&](const auto& entry) { return path.ends_with(entry.first); });
    return match == broken.end() ? std::nullopt : std::optional(match->second);
  }

  void Answer(int client, BrokenReply reply) const {
    switch (reply) {
      case BrokenReply::kServerError:
        SendAll(client, Format("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\nContent-Length: "
                               "%zu\r\nConnection: close\r\n\r\n",
                               kErrorPage.size()) +
                            std::string(kErrorPage));
        return;
      case BrokenReply::kCut:
        SendAll(client, std::string(kChunkedHead) + std::string(kRowChunk));
        return;
      case BrokenReply::kTrickle:
        // The wait for the client to hang up doubles as the pause between chunks.
        if (!SendAll(client, kChunkedHead)) return;
        // The game sends nothing after its request: anything to read is its hanging up.
        for (int chunk = 0; chunk < kTrickleChunks; ++chunk)
          if (stopping || !SendAll(client, kRowChunk) || IsReadableWithin(client, kTricklePause)) return;
        SendAll(client, kLastChunk);
        return;
    }
  }

  // Relays the service's reply until either end hangs up.
  void PassOn(int client, const std::string& head) const {
    const int service = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(backendPort)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)},
                              .sin_zero = {}};
    // Closing puts its header in place of the head's final empty line. The service then hangs up
    // after its reply, and the recv below returns 0 and ends the relay.
    if (connect(service, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        SendAll(service, Closing(head))) {
      pollfd ends[] = {{.fd = service, .events = POLLIN, .revents = 0}, {.fd = client, .events = POLLIN, .revents = 0}};
      std::array<char, 4096> buffer{};
      while (!stopping) {
        if (poll(ends, std::size(ends), static_cast<int>(kPollPeriod.count())) <= 0) continue;
        // Bytes from the client end the relay as its hanging up does, so a request with a body
        // cannot be passed on.
        if (ends[1].revents != 0) break;
        // Does not block: poll found something and it was not the client, so the service has bytes
        // or has hung up.
        const ssize_t count = recv(service, buffer.data(), buffer.size(), 0);
        if (count <= 0 || !SendAll(client, std::string_view(buffer.data(), static_cast<size_t>(count)))) break;
      }
    }
    close(service);
  }

  const int backendPort;
  // Opened before the constructor's body runs, which checks it for failure.
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  // Written by the destructor's thread and read by all the others, hence atomic.
  std::atomic<bool> stopping = false;
  std::mutex mutex;  // for the two below
  std::vector<std::pair<std::string, BrokenReply>> broken;
  std::vector<std::thread> connections;
  std::thread acceptor;
};

// The game gives up on a trickle only at its deadline, which each such test waits out.
FrontedService::FrontedService() : front(std::make_unique<Front>(Host())) { timeoutMs = 3000; }

// Defined here because unique_ptr needs the whole of Front to delete it. As a member, the front
// goes before the TestService base, so its threads have ended while the service still exists.
FrontedService::~FrontedService() = default;

void FrontedService::Break(std::string_view pathEnd, BrokenReply reply) { front->Break(pathEnd, reply); }

void FrontedService::Mend() { front->Mend(); }

std::string FrontedService::ClientHost() const { return front->Host(); }
