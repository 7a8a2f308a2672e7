#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Every binary file is read and written through these two, field by field and little-endian.

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

// A read past the end gives zeros and fails the reader for good, so a loader reads on and asks Ok() once.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes(bytes) {}

  bool Ok() const { return ok; }
  size_t Position() const { return position; }
  size_t Remaining() const { return bytes.size() - position; }
  // Whether so many records are left to read. Ask before sizing anything by a count from the file.
  bool Holds(int64_t count, size_t recordSize) const {
    return ok && count >= 0 && static_cast<uint64_t>(count) <= Remaining() / recordSize;
  }

  void Seek(size_t offset);
  void Skip(size_t count) { Take(count); }
  // The next bytes, or none when there are too few.
  ByteSpan Take(size_t count);

  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) T Read() {
    T value{};
    if (const ByteSpan field = Take(sizeof value); !field.empty()) std::memcpy(&value, field.data(), sizeof value);
    return value;
  }
  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  int16_t I16() { return Read<int16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  float F32() { return Read<float>(); }

  // A field of so many characters, up to its first zero if it has one.
  std::string Text(size_t fieldLength);
  std::u16string WideText(size_t fieldLength);

 private:
  ByteSpan bytes;
  size_t position = 0;
  bool ok = true;
};

class ByteWriter {
 public:
  const Bytes& Written() const { return bytes; }
  size_t Position() const { return bytes.size(); }

  void Append(ByteSpan more);
  void Zeros(size_t count) { bytes.resize(bytes.size() + count); }

  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void Write(T value) {
    Append(std::bit_cast<std::array<uint8_t, sizeof value>>(value));
  }
  void U8(uint8_t value) { Write(value); }
  void U16(uint16_t value) { Write(value); }
  void I16(int16_t value) { Write(value); }
  void U32(uint32_t value) { Write(value); }
  void I32(int32_t value) { Write(value); }
  void F32(float value) { Write(value); }

  // A field of so many characters, filled up with zeros. The text is cut to leave room for one.
  void Text(std::string_view text, size_t fieldLength);
  void WideText(std::u16string_view text, size_t fieldLength);

 private:
  Bytes bytes;
};

inline ByteSpan ByteReader::Take(size_t count) {
  ok = ok && count <= Remaining();
  if (!ok) return {};
  position += count;
  return bytes.subspan(position - count, count);
}
