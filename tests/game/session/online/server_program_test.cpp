/*
 * Runs the built server as a child process and has two players earn, buy and score on it, then
 * kills it and checks that a second server on the same database still knows everything. The
 * address comes from the child's first line of output, so a player can be made only once the
 * server listens. All clients post to one event queue, which must be initialised first and is
 * drained after each request, so that the codes compared belong to that request alone.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/entity/game_event_queue.h"
#include "game/session/online/ws_client.h"
#include "tests/support/folders.h"

namespace {

using Codes = std::vector<int>;
using namespace testing;

// The server program that is built beside the tests, on a free port.
class ServerProgram {
 public:
  explicit ServerProgram(const std::filesystem::path& database) {
    // Found from the test's own executable, so the working directory does not matter.
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "server").string();
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    id = fork();
    if (id == 0) {
      dup2(ends[1], STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), "--database", database.c_str(), nullptr);
      // Reached only if the program could not be run. _exit leaves out the exit handlers and
      // buffered output that the child copied from the test. The child's end of the pipe closes
      // with it, so the parent reads end of file and throws.
      _exit(127);
    }
    // While the parent held this end open, a child that died without a word would leave fgets
    // waiting for good.
    close(ends[1]);
    std::FILE* const output = fdopen(ends[0], "r");
    char line[256] = "";
    const bool told = std::fgets(line, sizeof line, output) != nullptr;
    std::fclose(output);
    // "The local server listens on 127.0.0.1:port."
    const std::string_view text = line;
    const size_t start = text.find("127.0.0.1:");
    if (!told || start == text.npos) throw std::runtime_error("the server did not start: " + std::string(text));
    host = std::string(text.substr(start, text.find('.', start + 10) - start));
  }
  ~ServerProgram() { End(SIGTERM); }

  // The exit status.
  int End(int signal) {
    // A second call, such as the destructor's after a test has ended the server itself, sends no
    // signal and gives the status kept from the first. That status is as waitpid stores it, to be
    // read with WIFSIGNALED and the like.
    if (id > 0) {
      kill(id, signal);
      waitpid(id, &status, 0);
      id = -1;
    }
    return status;
  }

  std::string host;

 private:
  pid_t id = -1;
  int status = 0;
};

// A client of its own for each player, as each player has a game of their own.
class Player {
 public:
  explicit Player(const ServerProgram& server) : client(Settings(server)) {}

  static ServiceSettings Settings(const ServerProgram& server) {
    ServiceSettings settings;
    settings.host = server.host;
    settings.http.timeoutMs = 30000;
    return settings;
  }

  Codes Result(bool started) {
    EXPECT_TRUE(started);
    // The threads are stopped before the queue is read, so that no code of this request can arrive
    // after the loop.
    client.StopThreads();
    Codes codes;
    for (GEQUEUEENTRY entry; GeQueuePop(entry) == 0;) codes.push_back(entry.code);
    return codes;
  }

  void SignIn(std::string_view name) {
    // A failed ASSERT leaves only this function, and the test goes on.
    ASSERT_EQ(Result(client.Login(name, "hazel-twig")), (Codes{42, 45}));
    ASSERT_EQ(Result(client.RequestPlayerList()), (Codes{47, 81, 74}));
    ASSERT_EQ(Result(client.RequestBalancesAndExperience()), (Codes{75, 76, 77, 58}));
  }

  int Held(int item) const {
    for (const InventoryEntry& entry : client.Inventory())
      if (entry.item == item) return entry.quantity;
    return 0;
  }

  WSCLIENT client;
};

TEST(ServerProgramThreads, KeepsTwoCareersThroughAKillAndARestartOfBothEnds) {
  GeQueueInit();
  const TempFolder folder;
  {
    ServerProgram server(folder / "accounts.db");
    for (const auto& [name, score] : {std::pair{"ann", 88}, std::pair{"bob", 97}}) {
      Player player(server);
      player.SignIn(name);
      // The first load of a new account gives it its starter items and posts 91. The same request
      // after the restart posts no 91: they are not given twice.
      EXPECT_EQ(player.Result(player.client.RequestInventory()), (Codes{49, 49, 49, 88, 50, 91}));
      EXPECT_EQ(player.Held(3013), 1) << "a starter bow";
      EXPECT_EQ(player.Result(player.client.RequestPurchase(true, 8100, 12, 0, 30)),
                (Codes{60, 61, 58, 49, 49, 88, 50, 94, 93}));
      EXPECT_EQ(player.Result(player.client.RequestConvert(40, 360)), (Codes{60, 61, 58}));
      EXPECT_EQ(player.Result(player.client.RequestAddScore(kServiceArchery, 10000, score)), Codes{});
      EXPECT_EQ(player.Result(player.client.RequestAddExperience(kServiceArchery, score)), Codes{96});
    }
    // SIGKILL cannot be caught, so what the second server finds was already stored when the first
    // was killed.
    EXPECT_TRUE(WIFSIGNALED(server.End(SIGKILL))) << "no time to tidy up";
  }

  // A new process has a new port, so a new player is made from its settings.
  ServerProgram server(folder / "accounts.db");
  Player ann(server);
  ann.SignIn("ann");
  EXPECT_EQ(ann.Result(ann.client.RequestInventory()), (Codes{49, 88, 50}));
  EXPECT_EQ(ann.client.PremiumBalance(), 50 - 40);
  EXPECT_EQ(ann.client.SoftBalance(), 500 - 30 + 360);
  EXPECT_EQ(ann.client.Experience(kServiceArchery), 88);
  // 12 from the starter items and 12 bought.
  EXPECT_EQ(ann.Held(8100), 24);
  // The purchase raised the quantity of an item already held, so there is no 51st entry.
  EXPECT_EQ(ann.client.Inventory().size(), 50u);

  EXPECT_EQ(ann.Result(ann.client.RequestLeaderboard(kServiceArchery, 10000)), (Codes{79, 79}));
  const TopScores board = ann.client.Leaderboard();
  EXPECT_THAT((std::array{board[0].name, board[1].name, board[2].name}), ElementsAre(u"bob", u"ann", u""));
  EXPECT_THAT((std::array{board[0].score, board[1].score}), ElementsAre(97, 88));
  EXPECT_EQ(ann.client.OwnTopScore().score, 88);

  // A status of 0 means that the server ended by itself with exit code 0 and was not killed by the
  // signal.
  EXPECT_EQ(server.End(SIGTERM), 0);
  for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_THAT(ReadWholeFile(file), Not(HasSubstr("hazel-twig"))) << file;
}

}  // namespace
