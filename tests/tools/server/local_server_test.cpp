#include "tools/server/local_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/folders.h"
#include "tools/server/database.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A connection of the test's own. A wait for the server longer than 30 s counts as no answer.
class Connection {
 public:
  explicit Connection(const LocalServer& server) {
    const std::string host = server.Host();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(host.substr(host.find(':') + 1))));
    const timeval guard{30, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    EXPECT_EQ(connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~Connection() { close(descriptor); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool Send(std::string_view bytes) {
    return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // Until the server closes the connection; empty when it sent nothing.
  std::string ReadAll() {
    std::string reply;
    char block[4096];
    for (ssize_t count; (count = recv(descriptor, block, sizeof block, 0)) > 0;) reply.append(block, count);
    return reply;
  }

  // Without waiting.
  bool ClosedByServer() {
    char byte = 0;
    return recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
  }

 private:
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

size_t Count(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string Get(const LocalServer& server, const std::string& target) {
  Connection connection(server);
  connection.Send("GET " + target + " HTTP/1.1\r\nHost: " + server.Host() + "\r\nConnection: close\r\n\r\n");
  return connection.ReadAll();
}

// Clients that send their request a header line at a time, one every 100 ms, for as long as the server lets them.
class SlowClients {
 public:
  SlowClients(const LocalServer& server, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      connections.push_back(std::make_unique<Connection>(server));
      connections.back()->Send("GET /get_player_dollars.php?pid=1 HTTP/1.1\r\n");
    }
    trickler = std::thread([this] {
      while (!stop)
        for (auto& connection : connections) {
          connection->Send("X-Slow: 1\r\n");
          std::this_thread::sleep_for(std::chrono::milliseconds(100) / connections.size());
        }
    });
  }
  ~SlowClients() {
    stop = true;
    trickler.join();
  }

  size_t CountClosed() {
    size_t closed = 0;
    for (auto& connection : connections) closed += connection->ClosedByServer();
    return closed;
  }

 private:
  std::vector<std::unique_ptr<Connection>> connections;
  std::atomic<bool> stop = false;
  std::thread trickler;
};

// More slow clients than a pool of one thread a core has threads: the honest request is still answered, while each
// of them is still sending.
TEST(LocalServerThreads, AnswersWhileSlowClientsHoldTheirConnections) {
  LocalServer server({.requestTimeout = std::chrono::minutes(5)});
  server.Accounts().Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  SlowClients slow(server, std::max(14u, std::thread::hardware_concurrency() + 1));

  EXPECT_THAT(Get(server, "/get_player_dollars.php?pid=1"), testing::EndsWith("+++50\r\n"));
  EXPECT_EQ(slow.CountClosed(), 0u);
}

// Every byte comes well within the time-out, but the whole request would take 2 s: it is cut off unanswered, and the
// connection closed.
TEST(LocalServerThreads, CutsOffARequestThatTrickles) {
  LocalServer server({.requestTimeout = std::chrono::milliseconds(300)});
  server.Accounts().Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  Connection connection(server);
  bool sentWhole = connection.Send("GET /get_player_dollars.php?pid=1 HTTP/1.1\r\n");
  for (int line = 0; line < 20 && sentWhole; ++line) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sentWhole = connection.Send("X-Slow: 1\r\n");
  }
  if (sentWhole) connection.Send("\r\n");
  const std::string reply = connection.ReadAll();
  EXPECT_THAT(reply, Not(HasSubstr("+++"))) << reply;
  EXPECT_LE(Count(reply, "HTTP/1.1 "), 1u) << reply;
  EXPECT_THAT(Get(server, "/get_player_dollars.php?pid=1"), testing::EndsWith("+++50\r\n"));
}

// At the coin limit the page says that nothing was added; no detail of the database reaches the visitor.
TEST(LocalServerThreads, TheZelcoinsPageAtTheLimitAnswersAnErrorPage) {
  const TempFolder folder;
  LocalServer server({.database = folder / "accounts.db"});
  server.Accounts().Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  Database(folder / "accounts.db").Run("UPDATE players SET zelcoins = 2147483600");

  testing::internal::CaptureStderr();
  const std::string reply = Get(server, "/fh/buy_zelcoins_handle.php?name=ann&password=x");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 500"));
  EXPECT_THAT(reply, HasSubstr("No Zelcoins were added"));
  EXPECT_THAT(reply, Not(HasSubstr("CHECK")));
  EXPECT_THAT(reply, Not(HasSubstr("EXCEPTION")));
  EXPECT_THAT(log, HasSubstr("could not be added to player 1"));
  EXPECT_EQ(server.Accounts().Answer("get_player_dollars.php", {{"pid", "1"}}), "+++2147483600\r\n");
}

}  // namespace
}  // namespace server
