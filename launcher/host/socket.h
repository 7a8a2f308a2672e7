#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace launcher {

struct SocketAddress {
  uint32_t ipv4 = 0;  // in network order
  uint16_t port = 80;
};

// The first IPv4 address of "host" or "host:port".
std::optional<SocketAddress> ResolveHost(const std::string& host);

// One TCP connection. No call waits longer than it says.
class Socket {
 public:
  static constexpr int kSilent = 0;
  static constexpr int kClosed = -1;

  Socket() = default;
  ~Socket() { Close(); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Asks `keepWaiting` ten times a second until the peer has answered.
  bool Connect(SocketAddress address, const std::function<bool()>& keepWaiting);
  void Close();
  bool IsOpen() const { return descriptor >= 0; }

  // The number of bytes moved, kSilent when none could be in that time, or kClosed.
  int Send(std::string_view bytes, std::chrono::milliseconds wait);
  int Receive(std::span<char> buffer, std::chrono::milliseconds wait);

 private:
  bool Wait(short events, std::chrono::milliseconds wait) const;

  int descriptor = -1;
};

}  // namespace launcher
