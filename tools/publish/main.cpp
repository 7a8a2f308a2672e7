#include <cstdio>
#include <stdexcept>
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
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "publish: %s\n", error.what());
  return 1;
}
