/*
 * Seeks in a byte buffer, and reads and writes text fields of a fixed length.
 */
#include "engine/platform/byte_stream.h"

void ByteReader::Seek(size_t offset) {
  // An offset equal to the size is allowed; nothing then remains.
  ok = ok && offset <= bytes.size();
  if (ok) position = offset;
}

std::string ByteReader::Text(size_t fieldLength) {
  const std::string_view field = AsText(Take(fieldLength));
  return std::string(field.substr(0, field.find('\0')));
}

std::u16string ByteReader::WideText(size_t fieldLength) {
  // The field has a reader of its own, whose zeros past its end stop the loop when no terminator
  // is stored.
  ByteReader field(Take(fieldLength * sizeof(char16_t)));
  std::u16string text;
  while (const char16_t c = field.U16()) text += c;
  return text;
}

void ByteWriter::Append(ByteSpan more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

void ByteWriter::Text(std::string_view text, size_t fieldLength) {
  // The field length must be at least 1. With 4, "abcd" is stored as "abc" and one zero.
  text = text.substr(0, fieldLength - 1);
  Append(AsBytes(text));
  Zeros(fieldLength - text.size());
}

void ByteWriter::WideText(std::u16string_view text, size_t fieldLength) {
  text = text.substr(0, fieldLength - 1);
  for (char16_t c : text) U16(c);
  Zeros((fieldLength - text.size()) * sizeof(char16_t));
}
