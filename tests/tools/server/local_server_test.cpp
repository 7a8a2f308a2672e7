#include "tools/server/local_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/folders.h"
#include "tools/server/database.h"

namespace server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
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

// At the coin limit the page says that nothing was added, as an answer and not a failure; no detail of the database
// reaches the visitor.
TEST(LocalServerThreads, TheZelcoinsPageAtTheLimitSaysSo) {
  const TempFolder folder;
  LocalServer server({.database = folder / "accounts.db"});
  server.Accounts().Answer("user_login.php", {{"u", "ann"}, {"p", "x"}});
  Database(folder / "accounts.db").Run("UPDATE players SET zelcoins = 2147483600");

  testing::internal::CaptureStderr();
  const std::string reply = Get(server, "/fh/buy_zelcoins_handle.php?name=ann&password=x");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(reply, HasSubstr("No Zelcoins were added: your balance is at its limit."));
  EXPECT_THAT(reply, Not(HasSubstr("CHECK")));
  EXPECT_THAT(reply, Not(HasSubstr("EXCEPTION")));
  EXPECT_EQ(log, "");
  EXPECT_EQ(server.Accounts().Answer("get_player_dollars.php", {{"pid", "1"}}), "+++2147483600\r\n");
}

std::string Body(const std::string& reply) {
  const size_t headerEnd = reply.find("\r\n\r\n");
  return headerEnd == reply.npos ? "" : reply.substr(headerEnd + 4);
}

// The line of the log that tells of a failed request for `path`; empty when there is none.
std::string FailureLine(const std::string& log, const std::string& path) {
  const size_t at = log.find("GET " + path + " failed: ");
  return at == log.npos ? "" : log.substr(at, log.find('\n', at) - at);
}

// A player, 1, the only one, who has the start's coins, an item, experience and a score, on a server over a file of its
// own.
struct PlayedServer {
  explicit PlayedServer(std::chrono::milliseconds databaseWait = Database::kLockWait)
      : server({.database = folder / "accounts.db", .databaseWait = databaseWait}) {
    AccountService& accounts = server.Accounts();
    EXPECT_EQ(accounts.Answer("user_login.php", {{"u", "ann"}, {"p", "x"}}), "+++1\r\n");
    EXPECT_EQ(accounts.Answer("add_player_inventory.php", {{"pid", "1"}, {"i", "4158"}, {"q", "1"}}), "+++1\r\n");
    EXPECT_EQ(accounts.Answer("add_player_exp.php", {{"pid", "1"}, {"e", "10"}, {"t", "1"}}), "+++1|10\r\n");
    EXPECT_EQ(accounts.Answer("add_player_score.php", {{"pid", "1"}, {"t", "1"}, {"e", "10000"}, {"s", "70"}}),
              "+++1\r\n");
  }

  // Of what the requests could have changed of the player's.
  void ExpectUnchanged() const {
    for (const auto& [target, body] : std::initializer_list<std::pair<const char*, const char*>>{
             {"/get_player_dollars.php?pid=1", "+++50\r\n"},
             {"/get_player_credits.php?pid=1", "+++500\r\n"},
             {"/get_player_exp.php?pid=1&t=1", "+++1|10\r\n"},
             {"/get_player_inventory.php?pid=1", "+++1|1|4158|1|1000\r\n"},
             {"/player_heartbeat.php?x=1&s=0", "+++1|0\r\n"}})
      EXPECT_EQ(Body(Get(server, target)), body) << target;
    EXPECT_THAT(Body(Get(server, "/get_top_n_player_scores.php?t=1&s=10000")),
                MatchesRegex("[+]{3}1[|]1[|]10000[|]70[|][-0-9]+[|]ann\r\n"));
  }

  TempFolder folder;
  LocalServer server;
};

// Every kind of request that reads or writes the database, as the game or a browser sends it, with the table that it
// cannot do without.
struct DatabaseRequest {
  std::string path;
  std::string query;
  const char* table;
};

const DatabaseRequest kDatabaseRequests[] = {
    {"/user_login.php", "u=%27ann%27&p=%27x%27", "players"},
    {"/user_login.php", "u=%27bob%27&p=%27y%27", "players"},
    {"/get_player_list.php", "uid=1", "players"},
    {"/get_player_dollars.php", "pid=1", "players"},
    {"/get_player_credits.php", "pid=1", "players"},
    {"/subtract_player_zelcoins.php", "pid=1&d=5", "players"},
    {"/subtract_player_credits.php", "pid=1&c=5", "players"},
    {"/add_player_credits.php", "pid=1&c=5", "players"},
    {"/player_heartbeat.php", "x=1&s=0", "players"},
    {"/fh/buy_zelcoins_handle.php", "name=ann&password=x", "players"},
    {"/get_player_exp.php", "pid=1&t=1", "experience"},
    {"/add_player_exp.php", "pid=1&e=5&t=1", "experience"},
    {"/add_player_score.php", "pid=1&t=1&e=10000&s=90", "best_scores"},
    {"/get_player_top_score.php", "pid=1&t=1&s=10000", "best_scores"},
    {"/get_top_n_player_scores.php", "t=1&s=10000", "best_scores"},
    {"/get_player_inventory.php", "pid=1", "inventory"},
    {"/add_player_inventory.php", "pid=1&i=8100&q=12&e=0", "inventory"},
    {"/update_player_inventory.php", "id=1&pid=1&i=4158&q=3&e=1", "inventory"},
};

// A failure answered as one: status 500 and a plain page. No reply of the service's, which would mean something else:
// a wrong password, an unknown player.
void ExpectFailure(const std::string& reply, const std::string& target) {
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 500 ")) << target;
  EXPECT_THAT(reply, HasSubstr("\r\nContent-Type: text/plain\r\n")) << target;
  EXPECT_EQ(Body(reply), "The server could not answer this request.\r\n") << target;
}

// Asks for each request while `spoil` has spoiled the database, then lets `restore` put it right. Each is answered as a
// failure, with a log line that gives a `reason`, and changes nothing: no account is made, and the player keeps all.
template <class Spoil, class Restore, class Reason>
void ExpectEachRequestFails(const PlayedServer& played, Spoil spoil, Restore restore, Reason reason) {
  for (const DatabaseRequest& request : kDatabaseRequests) {
    const std::string target = request.path + "?" + request.query;
    spoil(request);
    testing::internal::CaptureStderr();
    const std::string reply = Get(played.server, target);
    const std::string log = testing::internal::GetCapturedStderr();
    restore(request);
    ExpectFailure(reply, target);
    EXPECT_THAT(FailureLine(log, request.path), reason(request)) << target << "\n" << log;
  }
  played.ExpectUnchanged();
  EXPECT_EQ(Body(Get(played.server, "/get_player_list.php?uid=2")), "+++0|-\r\n");
}

// Another program holds the write lock for longer than the server waits.
TEST(LocalServerDatabase, ALockedDatabaseAnswersEveryRequestWithAFailure) {
  const PlayedServer played(std::chrono::milliseconds(50));
  Database other(played.folder / "accounts.db");
  ExpectEachRequestFails(
      played, [&](const DatabaseRequest&) { other.Run("BEGIN IMMEDIATE"); },
      [&](const DatabaseRequest&) { other.Run("ROLLBACK"); },
      [](const DatabaseRequest&) { return HasSubstr("database is locked"); });
}

// A table is renamed, as by hand, so that the statements and the view that name it find none.
TEST(LocalServerDatabase, AMissingTableAnswersEveryRequestThatNeedsItWithAFailure) {
  const PlayedServer played;
  Database other(played.folder / "accounts.db");
  other.Run("PRAGMA legacy_alter_table = ON");
  ExpectEachRequestFails(
      played,
      [&](const DatabaseRequest& request) {
        other.Run(("ALTER TABLE " + std::string(request.table) + " RENAME TO away").c_str());
      },
      [&](const DatabaseRequest& request) {
        other.Run(("ALTER TABLE away RENAME TO " + std::string(request.table)).c_str());
      },
      [](const DatabaseRequest& request) { return AllOf(HasSubstr("no such table"), HasSubstr(request.table)); });
}

// With the wait that the server ships with: a lock that is let go while a request waits for it is no failure, and
// one that is kept ends in the failure rather than in a request that hangs.
TEST(LocalServerDatabase, WaitsForALockForABoundedTime) {
  const PlayedServer played;
  Database other(played.folder / "accounts.db");
  other.Run("BEGIN IMMEDIATE");
  testing::internal::CaptureStderr();
  ExpectFailure(Get(played.server, "/get_player_dollars.php?pid=1"), "kept");
  testing::internal::GetCapturedStderr();

  other.Run("COMMIT");
  other.Run("BEGIN IMMEDIATE");
  std::string reply;
  std::thread request([&] { reply = Get(played.server, "/get_player_dollars.php?pid=1"); });
  while (std::ranges::count(played.server.Requests(), "/get_player_dollars.php") < 2)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  other.Run("COMMIT");
  request.join();
  EXPECT_THAT(reply, StartsWith("HTTP/1.1 200 "));
  EXPECT_EQ(Body(reply), "+++50\r\n");
}

// No player scores below 0, and no stage or item has an id below 0. Each is refused, as a negative amount is, and
// neither a board nor an inventory then shows it.
TEST(LocalServerRefusals, RefusesScoresStagesAndItemsBelowZero) {
  PlayedServer played;
  EXPECT_EQ(played.server.Accounts().Answer("user_login.php", {{"u", "bob"}, {"p", "y"}}), "+++2\r\n");
  for (const std::string value : {"-1", "-5", "-2147483648"}) {
    for (const auto& [target, refusal] : std::initializer_list<std::pair<std::string, const char*>>{
             {"/add_player_score.php?pid=2&t=1&e=10000&s=" + value, "*\r\n"},
             {"/add_player_score.php?pid=2&t=1&e=" + value + "&s=50", "*\r\n"},
             {"/add_player_inventory.php?pid=2&i=" + value + "&q=1&e=1", "+++-1\r\n"},
             {"/add_player_inventory.php?pid=2&i=" + value + "&q=12&e=0", "+++-1\r\n"},
             {"/update_player_inventory.php?id=1&pid=1&i=" + value + "&q=3&e=1", "+++-1\r\n"}})
      EXPECT_EQ(Body(Get(played.server, target)), refusal) << target;
    EXPECT_EQ(Body(Get(played.server, "/get_top_n_player_scores.php?t=1&s=" + value)), "*\r\n") << value;
    EXPECT_EQ(Body(Get(played.server, "/get_player_top_score.php?pid=2&t=1&s=" + value)), "*\r\n") << value;
  }
  EXPECT_EQ(Body(Get(played.server, "/get_player_top_score.php?pid=2&t=1&s=10000")), "*\r\n");
  EXPECT_EQ(Body(Get(played.server, "/get_player_inventory.php?pid=2")), "+++0\r\n");
  played.ExpectUnchanged();
}

}  // namespace
}  // namespace server
