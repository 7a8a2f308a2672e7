/*
 * Computes the checksum a byte at a time, with a table built at compile time.
 */
#include "engine/platform/files/crc.h"

namespace {

constexpr uint32_t kPolynomial = 0x04C11DB7;

constexpr std::array<uint32_t, 256> kTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t crc = byte << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 ? kPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

}  // namespace

uint32_t SlCrc32(uint32_t start, ByteSpan bytes) {
  uint32_t crc = start;
  // Nothing is inverted at the end, so a result passed as the next start continues the same
  // checksum.
  for (const uint8_t byte : bytes) crc = (crc << 8) ^ kTable[(crc >> 24) ^ byte];
  return crc;
}
