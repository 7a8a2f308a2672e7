#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/byte_stream.h"

// The texts of one language, by number. The table constructed last is the current one.
//
// The file is a 32-bit count, a 32-bit byte offset for each text, and then the texts in UTF-16, each ended by a zero.
// Offsets count from the first text.
class SLSTRINGTABLE {
 public:
  SLSTRINGTABLE();
  ~SLSTRINGTABLE();
  SLSTRINGTABLE(const SLSTRINGTABLE&) = delete;
  SLSTRINGTABLE& operator=(const SLSTRINGTABLE&) = delete;

  // Both give the number of texts. A missing or bad file leaves the table empty.
  int Load(std::string_view path);
  int Read(ByteSpan file);
  void Free();

  int Count() const { return static_cast<int>(starts.size()); }
  // Empty for a number out of range. Valid until the table is loaded again or freed.
  std::u16string_view Get(int number) const;

 private:
  std::u16string characters;
  std::vector<uint32_t> starts;
};

// A text of the current table; empty when there is no such table or text.
std::u16string_view SlGetString(int number);
