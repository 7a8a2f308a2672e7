#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/host/files.h"

namespace launcher {

// The wrapping sum of a file's whole little-endian words, plus the number of bytes left over. It notices damage, but
// proves nothing. None when the file cannot be read, or `keepGoing`, which is asked after every block, says no.
std::optional<uint32_t> WordSum(const Path& file, const std::function<bool()>& keepGoing = {});
bool FileChecksumDiffers(const Path& file, uint32_t checksum, const std::function<bool()>& keepGoing = {});

// "sha256:" and the file's hash in hexadecimal, as the comment of a manifest line holds it; empty when it cannot be
// read.
std::string FileDigest(const Path& file);

// What a manifest's signature covers. The name is part of it, so that the short manifest cannot pass for the long one.
std::string SignedMessage(std::string_view manifestName, std::string_view manifest);
// The Ed25519 signature and key are in hexadecimal.
bool IsSignedBy(std::string_view message, std::string_view signature, std::string_view publicKey);

std::string ToHex(const unsigned char* bytes, size_t size);

}  // namespace launcher
