#include <charconv>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/server/local_server.h"

namespace {

// 0 takes a free port.
int ReadPort(std::string_view text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
    throw std::runtime_error("--port takes a number from 0 to 65535, not " + std::string(text));
  return port;
}

server::LocalServer::Options ReadOptions(int argc, char** argv) {
  server::LocalServer::Options options;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = i + 1 < argc ? argv[i] : "";
    if (name == "--port")
      options.port = ReadPort(argv[i + 1]);
    else if (name == "--database")
      options.database = argv[i + 1];
    else if (name == "--site")
      options.site = argv[i + 1];
    else
      throw std::runtime_error("usage: server [--port <number>] [--database <file>] [--site <folder>]");
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  // Blocked before any thread starts, so that only sigtimedwait sees them.
  sigset_t endings;
  sigemptyset(&endings);
  for (int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const server::LocalServer localServer(ReadOptions(argc, argv));
  std::printf("The local server listens on %s.\n", localServer.Host().c_str());
  std::fflush(stdout);

  // A second at a time: a server that no longer listens would otherwise live on, answering nobody.
  constexpr timespec kStep{1, 0};
  while (sigtimedwait(&endings, nullptr, &kStep) < 0) {
    if (localServer.Listening()) continue;
    std::fprintf(stderr, "server: it no longer listens on %s\n", localServer.Host().c_str());
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "server: %s\n", error.what());
  return 1;
}
