/*
 * Keeps the text of one INI file in gDatabase and answers queries by searching it, without parsing
 * it into values first. A query needs an open file and then a current section, set by SlIniSection
 * or SlIniNextSection. SlIniFindValue searches that section, and the typed getters convert its
 * result or give the fallback. SlIniSectionOpen instead copies a section into a reader and leaves
 * the current one alone.
 */
#include "engine/platform/text/ini.h"

#include <algorithm>

#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/text/section_index.h"
#include "engine/platform/text/value_text.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

// The members are built in order: text views contents, and index is made from text. Moving a
// Database would break those views, so it is constructed in place and replaced whole.
struct Database {
  Database(std::string_view path, std::string contents) : path(path), contents(std::move(contents)) {}

  const std::string path;
  const std::string contents;
  const std::string_view text = contents.c_str();  // a zero character ends it
  const SectionIndex index{text};

  std::optional<std::string_view> section;
  size_t enumerated = 0;
};

std::optional<Database> gDatabase;

// From just after a header up to the next '[' that opens a line.
std::string_view SectionAt(size_t start) {
  const std::string_view rest = gDatabase->text.substr(start);
  for (size_t bracket = rest.find('['); bracket != kNone; bracket = rest.find('[', bracket + 1)) {
    const std::string_view before = rest.substr(0, bracket);
    // The bracket opens a line if only blanks, one of them a newline, part it from the text
    // before: "a=1\n [B]" ends the section, "a=[1]" does not.
    if (before.find('\n', SlTrimRight(before).size()) != kNone) return before;
  }
  return rest;
}

// What follows the first "key=".
std::optional<std::string_view> TextAfterKey(std::string_view section, std::string_view key) {
  // An '=' before key.size() could not have the whole key in front of it.
  for (size_t equals = section.find('=', key.size()); equals != kNone; equals = section.find('=', equals + 1))
    if (section.substr(0, equals).ends_with(key)) return section.substr(equals + 1);
  return std::nullopt;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && SlIsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

}  // namespace

int SlIniOpenXor(std::string_view path, int key) {
  if (gDatabase && EqualsNoCase(gDatabase->path, path)) return 1;
  // The path may be a value of the file that is about to go.
  const std::string ownPath(path);
  // The old file goes before the new one is read, so a failed load leaves none open.
  gDatabase.reset();
  std::optional<std::string> contents = SlLoadTextFile(ownPath, key);
  if (!contents) return -1;
  gDatabase.emplace(ownPath, std::move(*contents));
  return 0;
}

int SlIniOpen(std::string_view path) { return SlIniOpenXor(path, 0); }

void SlIniOpenText(std::string_view path, std::string contents) {
  // The path is copied first because emplace destroys the old database, which the path may point
  // into.
  gDatabase.emplace(std::string(path), std::move(contents));
}

int SlIniClose() {
  gDatabase.reset();
  return 0;
}

int SlIniSection(std::string_view name) {
  if (!gDatabase) return -1;
  const std::optional<size_t> start = gDatabase->index.Find(name);
  // A miss clears the section, so later reads give fallbacks and not values of the previous
  // section.
  gDatabase->section = start ? std::optional(SectionAt(*start)) : std::nullopt;
  return start ? 0 : -1;
}

std::optional<std::string_view> SlIniFindValue(std::string_view key) {
  if (!gDatabase || !gDatabase->section) return std::nullopt;
  const std::optional<std::string_view> rest = TextAfterKey(*gDatabase->section, key);
  if (!rest) return std::nullopt;
  // Cutting to the line before trimming keeps an empty value empty: "a=\nb=5" gives nothing for
  // "a", not "b=5".
  const std::string_view value = SlTrimRight(TrimLeft(FirstLine(*rest)).substr(0, kMaxIniValueLength));
  if (value.empty()) return std::nullopt;
  return value;
}

int SlIniGetInt(std::string_view key, int fallback) {
  const std::optional<std::string_view> value = SlIniFindValue(key);
  if (!value) return fallback;
  return StartsWithNoCase(*value, "0x") ? SlParseHex(*value) : ParseInt(*value);
}

float SlIniGetFloat(std::string_view key, float fallback) {
  const std::optional<std::string_view> value = SlIniFindValue(key);
  return value ? ParseFloat(*value) : fallback;
}

std::string SlIniGetString(std::string_view key, std::string_view fallback, size_t maxLength) {
  return std::string(SlIniFindValue(key).value_or(fallback).substr(0, maxLength));
}

void SlIniFirstSection() {
  if (!gDatabase) return;
  gDatabase->enumerated = 0;
  gDatabase->section.reset();
}

std::optional<std::string> SlIniNextSection(size_t maxLength) {
  if (!gDatabase) return std::nullopt;
  const std::string_view text = gDatabase->text;
  const size_t open = text.find('[', gDatabase->enumerated);
  if (open == kNone) return std::nullopt;
  // Moving on before the checks lets a call after a malformed header continue behind it.
  gDatabase->enumerated = open + 1;

  const size_t close = text.find_first_of("]\r\n", open);
  if (close == kNone || text[close] != ']') return std::nullopt;
  gDatabase->section = SectionAt(close + 1);
  return std::string(text.substr(open + 1, std::min(close - open - 1, maxLength)));
}

std::optional<SLINISECTION> SlIniSectionOpen(std::string_view name) {
  if (!gDatabase) return std::nullopt;
  const std::optional<size_t> start = gDatabase->index.Find(name);
  if (!start) return std::nullopt;
  const std::string_view lines = SectionAt(*start);
  if (const auto& current = gDatabase->section; current && lines.data() > current->data() + current->size())
    return std::nullopt;
  return SLINISECTION{std::string(lines)};
}

std::string_view SlIniSectionReadLine(SLINISECTION& reader, size_t maxLength) {
  const std::string_view rest = TrimLeft(std::string_view(reader.text).substr(reader.cursor));
  const std::string_view line = FirstLine(rest);
  // The cursor stops on the newline, which the next call trims. It counts the whole line, so what
  // maxLength cuts off is dropped and not given as a line of its own.
  reader.cursor = reader.text.size() - rest.size() + line.size();
  return line.substr(0, maxLength);
}
