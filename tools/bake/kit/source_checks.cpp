#include "tools/bake/kit/source_checks.h"

#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/gpu/effect.h"
#include "engine/host/text.h"
#include "engine/platform/text/csv.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/section_index.h"
#include "engine/platform/text/value_text.h"
#include "tools/bake/core/recipe.h"

namespace bake {
namespace {

constexpr size_t kNone = std::string_view::npos;
// As the game's tables read them: a damaged count must not exhaust the memory.
constexpr int kMaxSections = 4096;

// The line, counted from 1, that holds the byte at this offset.
int LineAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// The engine's INI reader holds one file for the whole program, and recipes run side by side: they take turns.
class IniText {
 public:
  IniText(std::string_view file, std::string_view text) : turn(Turn()) { SlIniOpenText(file, std::string(text)); }
  ~IniText() { SlIniClose(); }
  IniText(const IniText&) = delete;
  IniText& operator=(const IniText&) = delete;

 private:
  static std::mutex& Turn() {
    static std::mutex turn;
    return turn;
  }

  std::lock_guard<std::mutex> turn;
};

// The CSV reader reads only files.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view contents) { ReplaceFile(path, contents); }
  ~TemporaryFile() {
    std::error_code gone;
    std::filesystem::remove(path, gone);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const Path path = std::filesystem::temp_directory_path() / UniqueName();
};

// Entity files

struct Listed {
  std::string text;
  int line = 0;  // of the file
};

// The entity loaders skip a line whose first or second character is '/'.
bool IsComment(std::string_view line) { return line.substr(0, 2).find('/') != kNone; }

// The lines of the open file's [Entities] that are no comments, as the loaders read them; none without the section.
std::optional<std::vector<Listed>> ListedEntities(std::string_view contents) {
  SlIniFirstSection();
  std::optional<SLINISECTION> reader = SlIniSectionOpen("Entities");
  if (!reader) return std::nullopt;
  // The reader holds a copy of the section, which starts where its header ends.
  const size_t start = SectionIndex(contents).Find("Entities").value_or(0);
  std::vector<Listed> listed;
  for (;;) {
    size_t at = reader->cursor;
    while (at < reader->text.size() && SlIsSpace(reader->text[at])) ++at;
    const std::string_view line = SlIniSectionReadLine(*reader);
    if (line.empty()) break;
    if (!IsComment(line)) listed.push_back({std::string(SlTrimRight(line)), LineAt(contents, start + at)});
  }
  return listed;
}

void CheckClass(std::string_view file, const Listed& entity, std::string_view name, std::string_view className,
                const ClassNames& classes) {
  if (!classes.contains(LowerCase(className)))
    FailIn(file, entity.line,
           "it gives " + Quoted(name) + " the class " + Quoted(className) + ", which does not exist");
}

void AddClassNames(std::string_view text, ClassNames& names) {
  constexpr std::string_view kMacro = "_CLASS(";
  for (size_t at = text.find(kMacro); at != kNone; at = text.find(kMacro, at + 1)) {
    std::string_view arguments = text.substr(at + kMacro.size());
    arguments = arguments.substr(0, arguments.find(')'));
    // The name stands third, in quotes; a macro's own definition has a parameter there, and a base class "".
    if (std::ranges::count(arguments, ',') != 2) continue;
    const std::string_view name = Trim(arguments.substr(arguments.rfind(',') + 1));
    if (name.size() > 2 && name.front() == '"' && name.back() == '"')
      names.insert(LowerCase(name.substr(1, name.size() - 2)));
  }
}

// Tables

std::string SectionName(const TableForm& form, int index) { return Format("%s%03i", form.prefix, index); }

// Where the count is given, to point at.
int CountLine(std::string_view text, const TableForm& form) {
  const size_t header = text.find('[' + std::string(form.prefix) + ']');
  if (header == kNone) return 0;
  const size_t key = text.find(std::string(form.countKey) + '=', header);
  return LineAt(text, key == kNone ? header : key);
}

void CheckSections(std::string_view file, std::string_view text, const TableForm& form) {
  const IniText ini(file, text);
  if (SlIniSection(form.prefix) != 0) FailIn(file, 0, Format("it has no section [%s]", form.prefix));
  const int line = CountLine(text, form);
  const int count = SlIniGetInt(form.countKey, 0);
  if (count <= 0) FailIn(file, line, Format("[%s] gives no %s above 0", form.prefix, form.countKey));
  if (count > kMaxSections) FailIn(file, line, Format("%s=%i is more than %i", form.countKey, count, kMaxSections));
  for (int i = 0; i < count; ++i)
    if (SlIniSection(SectionName(form, i)) != 0)
      FailIn(file, line,
             Format("%s=%i, but it has no section [%s]", form.countKey, count, SectionName(form, i).c_str()));
}

// The line on which each row starts. A quoted cell may hold line ends.
std::vector<int> RowLines(std::string_view text) {
  std::vector<int> lines = {1};
  bool quoted = false;
  int line = 1;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (c != '\n') continue;
    ++line;
    if (!quoted) lines.push_back(line);
  }
  return lines;
}

void CheckColumns(std::string_view file, std::string_view text, std::string_view cells) {
  const TemporaryFile copy(text);
  SLCSVFILE rows;
  if (!rows.Open(copy.path.string())) Fail("cannot read " + copy.path.string());
  const std::vector<int> lines = RowLines(text);
  int count = 0;
  for (size_t row = 0;; ++row) {
    const std::optional<std::string> reason = rows.RowProblem(cells);
    if (reason && !reason->empty()) FailIn(file, row < lines.size() ? lines[row] : 0, *reason);
    count += reason ? 1 : 0;
    if (!rows.NextLine()) break;
  }
  if (count == 0) FailIn(file, 0, "it has no rows");
}

}  // namespace

void CheckText(std::string_view file, std::string_view contents) {
  if (Trim(contents).empty()) FailIn(file, 0, "it is empty");
  // The engine's rule line by line, to say where, each line with its end so that the last may lack one.
  int number = 1;
  for (size_t start = 0; start < contents.size(); ++number) {
    const std::string_view line = contents.substr(start, contents.find('\n', start) - start);
    if (const std::string reason = SlNotTextReason(std::string(line) + '\n'); !reason.empty())
      FailIn(file, number, reason);
    start += line.size() + 1;
  }
}

void CheckWholeText(std::string_view file, std::string_view contents) {
  CheckText(file, contents);
  // All that the engine's rule can still find.
  if (const std::string reason = SlNotTextReason(contents); !reason.empty())
    FailIn(file, LineAt(contents, contents.size()), reason);
}

void CheckScript(std::string_view file, std::string_view contents) {
  if (Trim(contents).empty()) FailIn(file, 0, "it is empty");
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), &lua_close);
  if (!lua) Fail("Lua did not start");
  // A chunk named "=" has no name in its messages, which then read ":<line>: <what is wrong>".
  if (luaL_loadbuffer(lua.get(), contents.data(), contents.size(), "=") == 0) return;
  const char* text = lua_tostring(lua.get(), -1);
  std::string_view message = text ? text : "it cannot be compiled";
  int line = 0;
  if (message.starts_with(':')) {
    const size_t colon = message.find(':', 1);
    const std::string_view digits = message.substr(1, colon == kNone ? 0 : colon - 1);
    if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return IsDigit(c); })) {
      line = ParseInt(digits);
      message = Trim(message.substr(colon + 1));
    }
  }
  FailIn(file, line, message);
}

void CheckEffect(std::string_view file, std::string_view contents) {
  // The engine's effect reader takes a last line without its end.
  CheckText(file, contents);
  std::string error;
  if (!gpu::Effect::Parse(contents, error)) FailIn(file, 0, error);
}

ClassNames FindClassNames(const Path& checkout) {
  ClassNames names;
  for (const char* folder : {"engine", "game", "tools/editor"}) {
    if (!std::filesystem::is_directory(checkout / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(checkout / folder)) {
      const Path extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
        AddClassNames(ReadFile(entry.path()).value_or(""), names);
    }
  }
  if (names.empty()) Fail("no entity class is declared under engine/, game/ or tools/editor/ of " + checkout.string());
  return names;
}

void CheckWorld(std::string_view file, std::string_view contents, const ClassNames& classes) {
  CheckWholeText(file, contents);
  const IniText ini(file, contents);
  const std::optional<std::vector<Listed>> listed = ListedEntities(contents);
  if (!listed) FailIn(file, 0, "it has no section [Entities]");
  // "name class [parent]"
  for (const Listed& entity : *listed) {
    std::string_view words = entity.text;
    const std::string_view name = SlNextToken(words);
    CheckClass(file, entity, name, SlNextToken(words), classes);
  }
}

void CheckLayout(std::string_view file, std::string_view contents, const ClassNames& classes) {
  CheckWholeText(file, contents);
  const IniText ini(file, contents);
  const std::vector<Listed> listed = ListedEntities(contents).value_or(std::vector<Listed>());
  if (listed.empty()) FailIn(file, 0, "it lists no entities in a section [Entities]");
  for (const Listed& entity : listed) {
    if (SlIniSection(entity.text) != 0)
      FailIn(file, entity.line, "it lists " + Quoted(entity.text) + ", which has no section");
    CheckClass(file, entity, entity.text, SlIniGetString("class", "", kMaxIniLineLength), classes);
  }
}

void CheckInstalledSource(std::string_view file, std::string_view contents, const ClassNames& classes) {
  const bool isIni = EndsWithNoCase(file, ".ini");
  if (EndsWithNoCase(file, ".lua"))
    CheckScript(file, contents);
  else if (EndsWithNoCase(file, ".fx"))
    CheckEffect(file, contents);
  else if (isIni && StartsWithNoCase(file, "Menu/"))
    CheckLayout(file, contents, classes);
  else if (isIni && StartsWithNoCase(file, "Maps/"))
    CheckWorld(file, contents, classes);
  else
    CheckText(file, contents);
}

void CheckTable(std::string_view file, std::string_view text, const TableForm& form) {
  if (form.cells)
    CheckColumns(file, text, form.cells);
  else
    CheckSections(file, text, form);
}

}  // namespace bake
