#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/publish/publish.h"

int main(int argc, char** argv) try {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "key" && argc == 3)
    std::puts(publish::MakeKey(argv[2]).c_str());
  else if (command == "release" && argc == 5)
    publish::Release(argv[2], argv[3], argv[4]);
  else
    throw std::runtime_error("usage: publish key <key file> | publish release <installation> <site> <key file>");
  // The public key is what "key" is asked for: one that did not reach its reader is no success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    throw std::runtime_error(std::string("the output cannot be written: ") + std::strerror(errno));
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "publish: %s\n", error.what());
  return 1;
}
