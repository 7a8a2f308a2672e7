/*
 * Edits an entity file as one string, keeping the layout and comments of everything it does not
 * touch. Sections and lines are found as views into that string, and a view's address gives the
 * offset at which to insert or replace. Any change to the string therefore makes earlier views
 * stale, and they have to be looked up again. New entries follow the form the list already has,
 * either bare names or name, class and parent on one line.
 */
#include "tools/editor/entity_list.h"

#include <algorithm>
#include <vector>

#include "engine/host/text.h"
#include "engine/platform/text/value_text.h"

namespace {

constexpr std::string_view kListSection = "Entities";

// The lines that are neither blank nor comments, trimmed.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  // find gives npos on a last line without a newline; min turns that into the end of the text.
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(text.substr(start, end - start));
    if (!line.empty() && !line.starts_with('/')) lines.push_back(line);
  }
  return lines;
}

std::string_view Word(std::string_view line, int index) {
  while (index-- > 0) SlNextToken(line);
  return SlNextToken(line);
}

std::string Header(std::string_view section) { return "[" + std::string(section) + "]"; }

}  // namespace

bool EntityList::Lists(std::string_view name) const {
  return std::ranges::any_of(LinesOf(Section(kListSection)),
                             [&](std::string_view line) { return Word(line, 0) == name; });
}

bool EntityList::IsLayout() const {
  const std::vector<std::string_view> lines = LinesOf(Section(kListSection));
  // The first line decides for the whole list. An empty or missing list is no layout, so Add then
  // writes the three-word form.
  return !lines.empty() && Word(lines.front(), 1).empty();
}

void EntityList::Add(std::string_view name, std::string_view className, std::string_view parent) {
  std::string line(name);
  if (IsLayout()) {
    // Tests data(), not empty(): a header at the very end of the text has an empty section that
    // still has a place.
    if (!Section(name).data()) text += "\n" + Header(name) + "\n";
    // The empty view marks the spot right after the header, so this inserts and overwrites
    // nothing.
    Replace(Section(name).substr(0, 0), "\nclass=" + std::string(className) + "\nparent=" + std::string(parent));
  } else {
    line = Trim(line.append(" ").append(className).append(" ").append(parent));
  }
  if (!Section(kListSection).data()) text.insert(0, Header(kListSection) + "\n\n");
  const std::string_view list = Section(kListSection);
  // Inserts after the list's last text, ahead of the blank lines that part it from the next
  // header.
  Replace(list.substr(SlTrimRight(list).size(), 0), "\n" + line);
}

void EntityList::Rename(std::string_view from, std::string_view to) {
  constexpr std::string_view kParentKey = "parent=";
  std::vector<std::string_view> mentions;
  bool inList = false;
  for (std::string_view line : LinesOf(text)) {
    if (line.starts_with('[')) inList = line == Header(kListSection);
    if (line == Header(from)) mentions.push_back(line.substr(1, from.size()));
    if (line.starts_with(kParentKey)) mentions.push_back(line.substr(kParentKey.size()));
    if (inList) mentions.insert(mentions.end(), {Word(line, 0), Word(line, 2)});
  }
  // Whole words are compared, so a longer name that contains `from` stays as it is.
  std::erase_if(mentions, [&](std::string_view mention) { return mention != from; });

  std::string renamed = text;
  // From back to front, so that earlier offsets stay true. Renaming A to Lamp in "A Light A"
  // replaces offset 8, then 0; forwards, the second would have moved to 11.
  for (auto mention = mentions.rbegin(); mention != mentions.rend(); ++mention)
    renamed.replace(mention->data() - text.data(), from.size(), to);
  text = renamed;
}

std::string_view EntityList::Section(std::string_view section) const {
  const std::vector<std::string_view> lines = LinesOf(text);
  const auto header = std::ranges::find(lines, Header(section));
  if (header == lines.end()) return {};
  const auto next = std::find_if(header + 1, lines.end(), [](std::string_view line) { return line.starts_with('['); });
  return {header->data() + header->size(), next == lines.end() ? text.data() + text.size() : next->data()};
}

void EntityList::Replace(std::string_view part, std::string_view replacement) {
  text.replace(part.data() - text.data(), part.size(), replacement);
}
