/*
 * Drives one non-blocking IPv4 connection, with poll doing all the waiting. ResolveHost yields the
 * address for Connect; after that Send and Receive pass each system result through Outcome, so the
 * caller sees a byte count, kSilent or kClosed. A result of kClosed leaves the descriptor open
 * until Close, the next Connect or the destructor.
 */
#include "launcher/host/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace launcher {
namespace {

// Zero counts as closed, since recv gives it when the peer has finished sending. An empty buffer
// would look the same.
int Outcome(ssize_t moved) {
  if (moved > 0) return static_cast<int>(moved);
  return moved < 0 && (errno == EAGAIN || errno == EINTR || errno == ENOBUFS) ? Socket::kSilent : Socket::kClosed;
}

}  // namespace

std::optional<SocketAddress> ResolveHost(const std::string& host) {
  const size_t colon = host.find(':');
  const std::string port = colon == host.npos ? "80" : host.substr(colon + 1);
  // The port must be digits: "host:8080" works, "host:http" fails.
  const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.substr(0, colon).c_str(), port.c_str(), &wanted, &found) != 0) return {};
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof address);
  freeaddrinfo(found);
  // Only the port changes to host order; Connect turns it back.
  return SocketAddress{address.sin_addr.s_addr, ntohs(address.sin_port)};
}

bool Socket::Connect(SocketAddress address, const std::function<bool()>& keepWaiting) {
  Close();
  descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.ipv4}};
  // If no socket could be made, connect fails on the descriptor -1 and the error path below covers
  // both.
  int error = connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ? 0 : errno;
  // Once the socket is writable, SO_ERROR replaces EINPROGRESS with 0 or the real error, and
  // either ends the loop. Giving up leaves EINPROGRESS in place, so the socket is closed below.
  while (error == EINPROGRESS) {
    socklen_t size = sizeof error;
    if (Wait(POLLOUT, std::chrono::milliseconds(100)))
      getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
    else if (!keepWaiting())
      break;
  }
  if (error) Close();
  return IsOpen();
}

void Socket::Close() {
  if (IsOpen()) close(descriptor);
  descriptor = -1;
}

int Socket::Send(std::string_view bytes, std::chrono::milliseconds wait) {
  if (!IsOpen()) return kClosed;
  // Without MSG_NOSIGNAL, sending to a peer that has gone would end the process with SIGPIPE.
  return Wait(POLLOUT, wait) ? Outcome(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL)) : kSilent;
}

int Socket::Receive(std::span<char> buffer, std::chrono::milliseconds wait) {
  const auto receive = [&] { return Outcome(recv(descriptor, buffer.data(), buffer.size(), 0)); };
  // Reading comes first, so that bytes already here cost no poll.
  const int received = receive();
  return received == kSilent && Wait(POLLIN, wait) ? receive() : received;
}

// An error or hang-up also counts as ready; the call that follows then reports it.
bool Socket::Wait(short events, std::chrono::milliseconds wait) const {
  pollfd watched{.fd = descriptor, .events = events};
  return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
}

}  // namespace launcher
