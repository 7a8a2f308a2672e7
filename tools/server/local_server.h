#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/server/account_service.h"

namespace server {

// What a test can make of a request.
enum class Fault {
  kNone,
  kRefuse,   // the service says no; a file gives 401
  kMissing,  // 404
  kStall,    // no reply until the faults are cleared
  kRubbish,  // a whole reply of nonsense
  kNarrow,   // a well-formed reply of one row of one number, whatever was asked
  kCut,      // the request takes effect, but the connection closes halfway through the body
  // What a broken web server in front of the service, or the network between, makes of a request that never reaches
  // it. Each chunk holds the row "+++1", which a client that took it for an answer would act on.
  kServerError,  // a whole reply of status 500, with a page of its own
  kTrickle,      // chunked, whose chunks trickle in until the client hangs up or the faults are cleared
  kChunkCut,     // chunked, and the connection closes before the last chunk
};

// The account service, the web pages and the launcher's files on one loopback port. It serves from its construction,
// on threads of its own, and throws std::runtime_error when it cannot. A slow client cannot keep its thread for ever:
// each request must arrive within its time-out, and there are threads for many connections at once. A request that
// fails, as when the database, a password's hash or a file of the site does, gets status 500 and a line in the log
// that names its path; only what the player's own request decides gets the service's refusal, and only a file that is
// not there a 404. A file that breaks off while it is sent is cut short, and logged.
class LocalServer {
 public:
  struct Options {
    std::filesystem::path database = ":memory:";
    std::filesystem::path site;  // the folder of the files
    int port = 0;                // 0 takes a free one
    // For the whole of a request to arrive, however its bytes trickle. A client that takes longer is cut off.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(5);
    // For a lock on the database that another program holds. A request that waits longer fails.
    std::chrono::milliseconds databaseWait = Database::kLockWait;
  };

  explicit LocalServer(const Options& options);
  ~LocalServer();

  // False once it has stopped taking connections by itself, as when the system fails it.
  bool Listening() const;
  // "127.0.0.1:port", as the host settings of the game and the launcher take it.
  std::string Host() const;
  AccountService& Accounts();

  // Lets `after` requests whose path ends in `pathEnd` pass, then spoils the next `times` of them.
  void SetFault(std::string_view pathEnd, Fault fault, int times = 1 << 30, int after = 0);
  void ClearFaults();
  // The paths asked for so far, without their queries; a range follows after a blank, as in "/a.zip bytes=7-".
  std::vector<std::string> Requests() const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation;
};

}  // namespace server
