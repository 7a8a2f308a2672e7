/*
 * Encrypts short texts with libsodium under a random key kept in a file, and turns the result into
 * tagged base 64 and back. Sealing makes the key where there is none, while opening only reads it
 * and so never creates a file. Both directions share one byte layout: the nonce, then the box,
 * which includes its authentication code. A missing key or a box that does not authenticate comes
 * back as an empty optional.
 */
#include "engine/host/secrets.h"

#include <sodium.h>

#include "engine/host/files.h"
#include "engine/host/paths.h"

namespace host {
namespace {

using Bytes = std::vector<uint8_t>;

// After the tag comes base 64 of the nonce and then the box. Without padding it has no '=' for INI readers to meet.
constexpr std::string_view kTag = "sealed1:";
constexpr int kEncoding = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::string KeyPath() { return PrivateFolder() + "/secret.key"; }

std::optional<Bytes> ReadKey() {
  if (sodium_init() < 0 || PrivateFolder().empty()) return std::nullopt;
  std::optional<Bytes> key = ReadFile(KeyPath());
  // The box functions read exactly this many bytes through a bare pointer, so a file of another
  // size counts as no key.
  if (key && key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
  return key;
}

std::optional<Bytes> ReadOrMakeKey() {
  if (std::optional<Bytes> key = ReadKey()) return key;
  if (sodium_init() < 0 || !MakeFolders(PrivateFolder())) return std::nullopt;
  // A damaged key opens nothing any more.
  if (const auto size = FileSize(KeyPath()); size && *size != crypto_secretbox_KEYBYTES) RemoveFile(KeyPath());

  Bytes key(crypto_secretbox_KEYBYTES);
  crypto_secretbox_keygen(key.data());
  // Where another process was quicker, its key holds.
  return CreatePrivateFile(KeyPath(), key) ? key : ReadKey();
}

std::string Encode(const Bytes& bytes) {
  // The library's length counts a terminating zero, which pop_back takes off again: 40 bytes make
  // 54 characters, and the length given is 55.
  std::string text(sodium_base64_encoded_len(bytes.size(), kEncoding), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kEncoding);
  text.pop_back();
  return text;
}

// Empty for a bad text.
Bytes Decode(std::string_view text) {
  Bytes bytes(text.size() + 1);
  size_t size = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kEncoding) != 0)
    return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::optional<std::string> SealSecret(std::string_view secret) {
  const std::optional<Bytes> key = ReadOrMakeKey();
  if (!key) return std::nullopt;
  Bytes sealed(kOverhead + secret.size());
  // A nonce must not repeat under one key. With a fresh one each time, the same secret also seals
  // to a different text each time.
  randombytes_buf(sealed.data(), kNonceSize);
  crypto_secretbox_easy(sealed.data() + kNonceSize, reinterpret_cast<const uint8_t*>(secret.data()), secret.size(),
                        sealed.data(), key->data());
  return std::string(kTag) + Encode(sealed);
}

bool IsSealedSecret(std::string_view text) { return text.starts_with(kTag); }

std::optional<std::string> UnsealSecret(std::string_view text) {
  if (!IsSealedSecret(text)) return std::nullopt;
  const std::optional<Bytes> key = ReadKey();
  const Bytes sealed = Decode(text.substr(kTag.size()));
  // The size is checked before the subtraction below, which would otherwise wrap around. Exactly
  // kOverhead bytes are an empty secret.
  if (!key || sealed.size() < kOverhead) return std::nullopt;

  std::string secret(sealed.size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(secret.data()), sealed.data() + kNonceSize,
                                 sealed.size() - kNonceSize, sealed.data(), key->data()) != 0)
    return std::nullopt;
  return secret;
}

}  // namespace host
