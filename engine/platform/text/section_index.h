#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Finds the first "[name]" anywhere in a text, as a plain search would, but in constant time. That keeps reading all
// sections of a file linear in its size. The text must outlive the index.
class SectionIndex {
 public:
  explicit SectionIndex(std::string_view text);

  // The offset just after the closing bracket.
  std::optional<size_t> Find(std::string_view name) const;

 private:
  struct Header {
    uint32_t start = 0;  // of the name; 0 marks a free slot
    uint32_t length = 0;
  };

  // Where the name is, or else where it belongs.
  size_t SlotOf(std::string_view name) const;

  std::string_view text;
  std::vector<Header> slots;  // a hash table that is at most half full
};
