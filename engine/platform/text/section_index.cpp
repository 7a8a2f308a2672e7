/*
 * Builds a hash table of bracketed names in two passes over the text, one to count and one to
 * fill, and answers Find from it. The slots hold offsets, and SlotOf compares names against the
 * text itself. Offsets have 32 bits, so the text must stay below 4 GB.
 */
#include "engine/platform/text/section_index.h"

#include <bit>
#include <functional>
#include <string>

namespace {

constexpr size_t kNone = std::string_view::npos;

// Visits the offset and length of every bracketed name that holds no bracket itself.
void ForEachHeader(std::string_view text, auto visit) {
  for (size_t open = text.find('['); open != kNone;) {
    const size_t close = text.find(']', open);
    if (close == kNone) return;
    // Takes the innermost '[': "[x[a]" gives "a". The start is at least 1, which leaves 0 to mark
    // a free slot.
    const size_t start = text.rfind('[', close) + 1;
    visit(static_cast<uint32_t>(start), static_cast<uint32_t>(close - start));
    open = text.find('[', close);
  }
}

}  // namespace

SectionIndex::SectionIndex(std::string_view text) : text(text) {
  size_t count = 0;
  ForEachHeader(text, [&](uint32_t, uint32_t) { ++count; });
  // A power of two for the mask, and above twice the count so that probing meets a free slot: 3
  // names give 8 slots.
  slots.resize(std::bit_ceil(2 * count + 1));
  ForEachHeader(text, [&](uint32_t start, uint32_t length) {
    Header& slot = slots[SlotOf(text.substr(start, length))];
    // A repeated name keeps its first place.
    if (slot.start == 0) slot = {start, length};
  });
}

size_t SectionIndex::SlotOf(std::string_view name) const {
  const size_t mask = slots.size() - 1;
  size_t slot = std::hash<std::string_view>()(name) & mask;
  while (slots[slot].start != 0 && text.substr(slots[slot].start, slots[slot].length) != name) slot = (slot + 1) & mask;
  return slot;
}

std::optional<size_t> SectionIndex::Find(std::string_view name) const {
  // The table holds no name with brackets, so such a name needs a plain search.
  if (name.find_first_of("[]") != kNone) {
    const std::string header = "[" + std::string(name) + "]";
    const size_t open = text.find(header);
    return open == kNone ? std::nullopt : std::optional(open + header.size());
  }
  const Header& header = slots[SlotOf(name)];
  return header.start == 0 ? std::nullopt : std::optional<size_t>(header.start + header.length + 1);
}
