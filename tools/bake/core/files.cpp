#include "tools/bake/core/files.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/host/text.h"
#include "engine/platform/byte_stream.h"

namespace bake {

std::optional<std::string> ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

void ReplaceFile(const Path& file, std::string_view contents) {
  const Path folder = std::filesystem::absolute(file).parent_path();
  std::filesystem::create_directories(folder);
  const Path draft = folder / UniqueName();
  std::ofstream stream(draft, std::ios::binary);
  stream << contents;
  stream.close();
  if (!stream) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(draft, file);
}

std::string UniqueName() {
  static std::atomic<int> count = 0;
  return Format(".bake-%d-%d", getpid(), count++);
}

std::string Digest(std::string_view contents) {
  std::array<uint8_t, 16> hash{};
  crypto_generichash(hash.data(), hash.size(), AsBytes(contents).data(), contents.size(), nullptr, 0);
  std::array<char, hash.size() * 2 + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace bake
