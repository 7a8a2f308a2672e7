#pragma once

#include <array>
#include <string>

#include "engine/platform/byte_stream.h"

// The bytes of a file with a fixed layout. A record lists its fields once, by their offsets, and that list both reads
// and writes; bytes between the fields stay as they are.
class RecordImage {
 public:
  enum Direction { kRead, kWrite };

  RecordImage(std::span<uint8_t> bytes, Direction direction) : bytes(bytes), direction(direction) {}

  template <class Number>
  void Field(size_t offset, Number& value) {
    Move(
        offset, [&](ByteReader& in) { value = in.Read<Number>(); }, [&](ByteWriter& out) { out.Write(value); });
  }

  // One byte.
  void Field(size_t offset, bool& value);

  template <class T, size_t N>
  void Field(size_t offset, std::array<T, N>& values) {
    for (size_t i = 0; i < N; ++i) Field(offset + i * sizeof(T), values[i]);
  }

  // The field's length counts the closing zero.
  void Text(size_t offset, std::string& text, size_t fieldLength);
  void Text(size_t offset, std::u16string& text, size_t fieldLength);

 private:
  void Move(size_t offset, auto read, auto write) {
    if (direction == kRead) {
      ByteReader in(bytes.subspan(offset));
      read(in);
    } else {
      ByteWriter out;
      write(out);
      Put(offset, out.Written());
    }
  }

  void Put(size_t offset, ByteSpan field);

  std::span<uint8_t> bytes;
  Direction direction = kRead;
};
