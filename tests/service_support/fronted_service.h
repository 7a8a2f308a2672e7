#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tests/service_support/test_service.h"

// What a broken web server in front of the service, or the network between, makes of a reply.
enum class BrokenReply {
  kServerError,  // a whole reply of status 500, with a page of its own
  kTrickle,      // chunked, whose chunks trickle in for as long as the game waits; the last one never comes
  kCut,          // chunked, and the connection closes before the last chunk
};

// A TestService that the game reaches through a loopback peer in front of it. The peer passes every request on, but
// answers those to a broken endpoint itself, and the service never hears of them. Its chunks hold the row "+++1",
// which a game that took them for an answer would act on.
//
//   FrontedService service;
//   MenuDriver game(service);
//   service.Break("user_login.php", BrokenReply::kTrickle);
class FrontedService : public TestService {
 public:
  FrontedService();
  ~FrontedService() override;

  // For requests whose path, without its query, ends in `pathEnd`, until Mend.
  void Break(std::string_view pathEnd, BrokenReply reply);
  void Mend();

 private:
  std::string ClientHost() const override;

  class Front;
  std::unique_ptr<Front> front;
};
