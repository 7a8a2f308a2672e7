#include "launcher/update/manifest.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace launcher {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDigitsAndQuote = "0123456789'";
constexpr size_t kMaxCommentLength = 1023;
constexpr size_t kMinLastPathLength = 3;

std::string_view Take(std::string_view& rest, size_t length) {
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  return taken;
}

std::optional<std::string_view> TakeQuoted(std::string_view& rest) {
  Take(rest, rest.find('\''));
  Take(rest, 1);
  const std::string_view text = Take(rest, rest.find('\''));
  if (Take(rest, 1).empty()) return {};
  return text;
}

std::string_view TakeDigits(std::string_view& rest) {
  Take(rest, rest.find_first_of(kDigits));
  return Take(rest, rest.find_first_not_of(kDigits));
}

template <class T>
T Saturated(std::string_view digits, int base = 10) {
  T value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return result.ec == std::errc::result_out_of_range ? std::numeric_limits<T>::max() : value;
}

}  // namespace

std::optional<ManifestLine> ManifestParseLine(std::string_view& rest) {
  const std::optional<std::string_view> path = TakeQuoted(rest);
  if (!path) return {};
  ManifestLine line{.path = std::string(*path)};

  const std::string_view checksum = TakeDigits(rest);
  line.checksum = Saturated<uint32_t>(checksum, checksum.starts_with('0') ? 8 : 10);
  Take(rest, rest.find_first_of(kDigits));
  if (rest.starts_with('0') || rest.starts_with('1')) line.mandatory = Take(rest, 1) == "1";
  line.component = Saturated<int>(TakeDigits(rest));
  if (const std::string_view zipChecksum = TakeDigits(rest); zipChecksum != "0")
    line.zipChecksum = Saturated<uint32_t>(zipChecksum);
  line.size = Saturated<int32_t>(TakeDigits(rest));
  line.comment = TakeQuoted(rest).value_or("").substr(0, kMaxCommentLength);

  Take(rest, rest.find_first_of(kDigitsAndQuote));
  if (!rest.starts_with('\'')) line.flags = Saturated<int>(Take(rest, 1));
  return line;
}

std::vector<ManifestLine> ParseManifest(std::string_view manifest) {
  manifest = manifest.substr(0, manifest.find('\xFF'));
  if (std::string_view rest = manifest; TakeQuoted(rest) == "MajorVersion") {
    Take(rest, rest.find('\n'));
    manifest = rest;
  }

  std::vector<ManifestLine> lines;
  while (std::optional<ManifestLine> line = ManifestParseLine(manifest)) lines.push_back(std::move(*line));
  if (!lines.empty() && lines.back().path.size() < kMinLastPathLength) lines.pop_back();
  return lines;
}

bool LooksLikeManifest(std::string_view text) {
  text = text.substr(0, text.find('\xFF'));
  if (text.find_first_not_of(" \t\r\n") == text.npos) return true;
  return ManifestParseLine(text).has_value();
}

}  // namespace launcher
