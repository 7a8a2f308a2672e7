#pragma once

#include <span>

struct EnumEntry {
  const char* name = "";
  int value = 0;
};

// The named values that an enum property offers. It points to a constant array, which needs no terminator.
struct ENUMTABLE {
  std::span<const EnumEntry> entries;

  // Of the first entry with this value, or -1.
  constexpr int IndexOf(int value) const {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].value == value) return static_cast<int>(i);
    return -1;
  }
};
