/*
 * Moves flags and text between a record's fields and its image, at given offsets, and copies raw
 * bytes into the image.
 */
#include "game/session/records/record_image.h"

#include <algorithm>

void RecordImage::Field(size_t offset, bool& value) {
  // Going through a byte makes any nonzero value read from the image true; when writing, the flag
  // comes back unchanged.
  uint8_t byte = value;
  Field(offset, byte);
  value = byte != 0;
}

void RecordImage::Text(size_t offset, std::string& text, size_t fieldLength) {
  Move(
      offset, [&](ByteReader& in) { text = in.Text(fieldLength - 1); },
      [&](ByteWriter& out) { out.Text(text, fieldLength); });
}

void RecordImage::Text(size_t offset, std::u16string& text, size_t fieldLength) {
  Move(
      offset, [&](ByteReader& in) { text = in.WideText(fieldLength - 1); },
      [&](ByteWriter& out) { out.WideText(text, fieldLength); });
}

void RecordImage::Put(size_t offset, ByteSpan field) { std::ranges::copy(field, bytes.begin() + offset); }
