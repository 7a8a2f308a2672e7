/*
 * Keeps an INI file as sections of raw lines, with maps from folded names to positions. The
 * constructor reads and indexes the file, Get and Set go through the maps, and Save joins the
 * lines again, so comments and unknown lines survive. The maps hold indices rather than pointers,
 * which stay right when the vectors grow.
 */
#include "engine/host/profile_file.h"

#include <algorithm>
#include <cerrno>

#include "engine/host/files.h"
#include "engine/host/text.h"

namespace host {
namespace {

constexpr size_t kNone = std::string_view::npos;

std::string OnOneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

std::string Folded(std::string_view name) { return LowerCase(Trim(OnOneLine(name))); }

}  // namespace

ProfileFile::ProfileFile(std::string_view path) : path(path) {
  int error = 0;
  const auto bytes = ReadFile(path, &error);
  if (!bytes) {
    // A failure without a number becomes EIO, since zero would let Save overwrite a file that was
    // never read.
    if (error != ENOENT) readError = error != 0 ? error : EIO;
    return;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (text.find("\r\n") != kNone) lineEnd = "\r\n";
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a line end; the minimum keeps the cut within the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    AddLine(line);
  }
}

void ProfileFile::AddLine(std::string_view line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark is skipped only for matching; the stored line keeps it.
  const std::string_view bare = Trim(line.substr(line.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
  if (const size_t close = bare.rfind(']'); bare.starts_with('[') && close != kNone) {
    // A repeated header still opens a section, so its lines are saved, but the name keeps pointing
    // to the first.
    sectionOf.try_emplace(Folded(bare.substr(1, close - 1)), sections.size());
    sections.emplace_back();
  } else if (const size_t equals = bare.find('='); equals != kNone && !bare.starts_with(';')) {
    sections.back().lineOf.try_emplace(Folded(bare.substr(0, equals)), sections.back().lines.size());
  }
  sections.back().lines.emplace_back(line);
}

std::optional<std::string_view> ProfileFile::Get(std::string_view sectionName, std::string_view key) const {
  const auto index = sectionOf.find(Folded(sectionName));
  if (index == sectionOf.end()) return std::nullopt;
  const Section& section = sections[index->second];
  const auto number = section.lineOf.find(Folded(key));
  if (number == section.lineOf.end()) return std::nullopt;
  const std::string_view line = section.lines[number->second];
  // The first equals sign parts key from value: a = b=c gives b=c.
  return Trim(line.substr(line.find('=') + 1));
}

ProfileFile::Section& ProfileFile::FindOrAddSection(std::string_view name) {
  const auto [index, isNew] = sectionOf.try_emplace(Folded(name), sections.size());
  if (isNew) sections.push_back({.lines = {"[" + OnOneLine(Trim(name)) + "]"}});
  return sections[index->second];
}

void ProfileFile::Set(std::string_view sectionName, std::string_view key, std::string_view value) {
  Section& section = FindOrAddSection(sectionName);
  // A new key goes before the blank lines that part this section from the next.
  size_t end = section.lines.size();
  while (Trim(section.lines[end - 1]).empty()) --end;

  const auto [number, isNew] = section.lineOf.try_emplace(Folded(key), end);
  if (isNew) section.lines.emplace(section.lines.begin() + static_cast<ptrdiff_t>(end));
  section.lines[number->second] = OnOneLine(Trim(key)) + "=" + OnOneLine(value);
}

bool ProfileFile::Save(int* error) const {
  if (readError != 0) {
    // Writing now would replace contents that were never loaded.
    if (error) *error = readError;
    FileProblems::Note(path, KeptReason(readError));
    return false;
  }
  std::string text;
  for (const Section& section : sections)
    for (const std::string& line : section.lines) text.append(line).append(lineEnd);
  return WriteTextFile(path, text, error);
}

}  // namespace host
