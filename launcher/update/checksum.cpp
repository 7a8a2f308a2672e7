/*
 * Computes a fast word sum and a SHA-256 digest of files, and verifies Ed25519 signatures with
 * libsodium. Both file functions feed the blocks from ReadBlocks into a running result and discard
 * it if the reading does not finish. SignedMessage builds the text that a manifest's signature is
 * checked against.
 */
#include "launcher/update/checksum.h"

#include <sodium.h>

#include <array>
#include <bit>
#include <cstring>
#include <numeric>

namespace launcher {
namespace {

static_assert(std::endian::native == std::endian::little);

// Wrapping addition gives the same total in any order, so the sums can be joined at the end. A
// block of 70 bytes takes one round of 64, then one word, and adds 2 for the bytes left over.
uint32_t BlockSum(std::string_view block) {
  // Sixteen sums side by side, which the compiler keeps in vector registers.
  std::array<uint32_t, 16> sums{};
  const auto word = [&](size_t index) {
    uint32_t value;
    std::memcpy(&value, block.data() + index * sizeof value, sizeof value);
    return value;
  };
  for (; block.size() >= sizeof sums; block.remove_prefix(sizeof sums))
#pragma GCC unroll 16
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += word(i);
  for (size_t i = 0; i < block.size() / 4; ++i) sums[i] += word(i);
  return std::accumulate(sums.begin(), sums.end(), static_cast<uint32_t>(block.size() % 4));
}

template <size_t Size>
bool FromHex(std::string_view text, unsigned char (&bytes)[Size]) {
  size_t size = 0;
  return sodium_hex2bin(bytes, Size, text.data(), text.size(), " \r\n", &size, nullptr) == 0 && size == Size;
}

}  // namespace

// Leftover bytes are counted per block, so the result fits the whole file as long as each block
// but the last is a multiple of four bytes long.
std::optional<uint32_t> WordSum(const Path& file, const std::function<bool()>& keepGoing) {
  uint32_t sum = 0;
  const bool whole = ReadBlocks(file, [&](std::string_view block) {
    sum += BlockSum(block);
    return !keepGoing || keepGoing();
  });
  if (!whole) return {};
  return sum;
}

// An empty result also differs from any number, so an unreadable file or a stopped reading answers
// true.
bool FileChecksumDiffers(const Path& file, uint32_t checksum, const std::function<bool()>& keepGoing) {
  return WordSum(file, keepGoing) != checksum;
}

std::string FileDigest(const Path& file) {
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  const bool whole = ReadBlocks(file, [&](std::string_view block) {
    return crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(block.data()), block.size()) == 0;
  });
  unsigned char hash[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&state, hash);
  return whole ? "sha256:" + ToHex(hash, sizeof hash) : "";
}

std::string SignedMessage(std::string_view manifestName, std::string_view manifest) {
  return std::string(manifestName).append("\n").append(manifest);
}

bool IsSignedBy(std::string_view message, std::string_view signature, std::string_view publicKey) {
  unsigned char signatureBytes[crypto_sign_BYTES];
  unsigned char keyBytes[crypto_sign_PUBLICKEYBYTES];
  // sodium_init gives 1 when it has run before. Hex that is malformed or of the wrong length is
  // answered like a wrong signature.
  return sodium_init() >= 0 && FromHex(signature, signatureBytes) && FromHex(publicKey, keyBytes) &&
         crypto_sign_verify_detached(signatureBytes, reinterpret_cast<const unsigned char*>(message.data()),
                                     message.size(), keyBytes) == 0;
}

std::string ToHex(const unsigned char* bytes, size_t size) {
  std::string text(2 * size, '0');
  // The size counts the terminating zero, which lands on the string's own.
  sodium_bin2hex(text.data(), text.size() + 1, bytes, size);
  return text;
}

}  // namespace launcher
