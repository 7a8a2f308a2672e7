#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace host {

// An outgoing IPv4 TCP connection. It blocks, and belongs to one thread.
class Socket {
 public:
  static constexpr int kClosed = -1;  // by the peer, in good order
  static constexpr int kFailed = -2;

  // The host is a name or a dotted address. The time-out is one deadline for the connecting and everything sent and
  // received after it, however slowly the bytes come. It runs in real time, also under a ManualClock.
  Socket(std::string_view hostName, int port, int timeoutMs);
  ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  bool IsConnected() const { return connected; }

  [[nodiscard]] bool SendAll(std::string_view bytes);
  // 0 to 255, kClosed or kFailed.
  int ReceiveByte();

 private:
  bool Connect(uint32_t address, int port);
  int MillisecondsLeft() const;
  bool WaitFor(short event) const;

  int descriptor = -1;
  std::chrono::steady_clock::time_point deadline;
  bool connected = false;
  std::array<uint8_t, 4096> received{};
  size_t receivedCount = 0;
  size_t takenCount = 0;
};

}  // namespace host
