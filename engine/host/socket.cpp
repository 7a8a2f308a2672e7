/*
 * Turns a non-blocking IPv4 socket into blocking calls that share one deadline. Connecting,
 * sending and receiving all wait in WaitFor, which polls for the time left and fails once there is
 * none. Receiving refills a buffer only when it is used up, and then hands out single bytes from
 * it. A connection attempt that fails leaves the object unconnected, and sending or receiving then
 * fails without touching the descriptor.
 */
#include "engine/host/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

namespace host {
namespace {

// In network order.
std::optional<uint32_t> Resolve(std::string_view name) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  wanted.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (name.empty() || getaddrinfo(std::string(name).c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
  // The request above admits only AF_INET, so the cast holds. The first address found is the one
  // used.
  const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(found);
  return address;
}

// Even after poll reports the socket ready, a call may be interrupted or find nothing to do. The
// callers then go back to waiting.
bool MayTryAgain() { return errno == EINTR || errno == EAGAIN; }

}  // namespace

Socket::Socket(std::string_view hostName, int port, int timeoutMs)
    : deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {
  const std::optional<uint32_t> address = Resolve(hostName);
  // The range is checked before Connect narrows the port to 16 bits, where 65536 would become 0.
  connected = address && port > 0 && port <= UINT16_MAX && Connect(*address, port);
}

Socket::~Socket() {
  // Connect may fail with the descriptor already open, so this goes by the descriptor and not by
  // `connected`.
  if (descriptor >= 0) close(descriptor);
}

bool Socket::Connect(uint32_t address, int port) {
  descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return false;

  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(static_cast<uint16_t>(port));
  peer.sin_addr.s_addr = address;
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return true;
  if (errno != EINPROGRESS || !WaitFor(POLLOUT)) return false;

  // The socket becomes writable when the attempt ends, whether well or badly. SO_ERROR tells
  // which.
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// Rounded up, so that a wait never ends just before the deadline and then finds no time left.
int Socket::MillisecondsLeft() const {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
}

bool Socket::WaitFor(short event) const {
  pollfd request{descriptor, event, 0};
  int ready = 0;
  // An interrupted poll starts again with only the time that is left. Errors and hang-ups count as
  // ready too, and the send or recv that follows reports them.
  for (int left = MillisecondsLeft(); left > 0; left = MillisecondsLeft()) {
    ready = poll(&request, 1, left);
    if (ready >= 0 || errno != EINTR) break;
  }
  return ready > 0;
}

bool Socket::SendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!connected || !WaitFor(POLLOUT)) return false;
    // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE, which ends the
    // process by default. The call may take only part of the bytes, and the loop sends the rest.
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && !MayTryAgain()) return false;
    if (sent > 0) bytes.remove_prefix(sent);
  }
  return true;
}

int Socket::ReceiveByte() {
  while (takenCount == receivedCount) {
    if (!connected || !WaitFor(POLLIN)) return kFailed;
    const ssize_t count = recv(descriptor, received.data(), received.size(), 0);
    if (count == 0) return kClosed;
    if (count < 0 && !MayTryAgain()) return kFailed;
    takenCount = 0;
    // After a failed attempt both counts are 0, so the loop waits again.
    receivedCount = count > 0 ? count : 0;
  }
  return received[takenCount++];
}

}  // namespace host
