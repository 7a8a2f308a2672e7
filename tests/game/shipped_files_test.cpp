// The worlds and menu layouts that ship, read against the classes that load them: a key that no property reads, or a
// property that the reader's matching hands another key's value, is a mistake in the file that nothing else reports.

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/entity/ent_registry.h"
#include "engine/entity/utility/null_entity.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/language.h"
#include "engine/property/var_db.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Carriage returns count as blanks, so a line cut from a CRLF file compares equal to one with
// plain line ends. Text of blanks alone gives an empty string.
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// An entity's section, as the file spells it.
struct Section {
  std::string className;
  // Keys are trimmed here; values are kept as written and trimmed when compared.
  std::map<std::string, std::string> values;
};

// World files name the class in "Entities" ("name class [parent]"); layouts give it as the key "class".
std::map<std::string, Section> EntitySections(const std::string& contents) {
  std::map<std::string, Section> sections;
  std::map<std::string, std::string> listedClass;
  std::string current;
  size_t start = 0;
  while (start < contents.size()) {
    // The last line may have no newline: find then gives npos, min turns that into the size, and
    // start moves past the end.
    const size_t end = std::min(contents.find('\n', start), contents.size());
    const std::string line = Trimmed(std::string_view(contents).substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.starts_with("//")) continue;
    if (line.front() == '[') {
      // [Flag] gives Flag: the closing bracket is at 5, so 4 characters are taken.
      current = line.substr(1, line.find(']') - 1);
      continue;
    }
    if (current == "Entities") {
      std::istringstream words(line);
      std::string entity, className;
      // A third word, the parent, is left unread, and a line with one word lists nothing.
      if (words >> entity >> className) listedClass[entity] = className;
      continue;
    }
    // The first equals sign splits the line, so later ones stay in the value. A section enters the
    // map with its first key, and a key that comes twice keeps its last value.
    const size_t equals = line.find('=');
    if (equals != std::string::npos)
      sections[current].values[Trimmed(line.substr(0, equals))] = line.substr(equals + 1);
  }
  // Runs after the whole file is read, as the list may come after the sections. Asking for "class"
  // adds an empty entry where there is none; Check accepts that key, so it is not reported.
  for (auto& [name, section] : sections) {
    const auto listed = listedClass.find(name);
    section.className = listed != listedClass.end() ? listed->second : Trimmed(section.values["class"]);
  }
  return sections;
}

// The keys that a loadable property reads from its section.
std::vector<std::string> KeysOf(const VAR2& var) {
  if (!(var.flags & VF_LOAD) || var.Type() == VT_COMMAND || var.Type() == VT_SEPARATOR) return {};
  // With the language code eng, a property called text reads text.eng.
  const std::string name = var.flags & VF_LANGUAGE ? var.Name() + '.' + SlLanguageCode() : var.Name();
  // A first component without a suffix means one key under the plain name; otherwise each
  // component has a key of its own, the suffix joined to the name.
  if (var.Components().empty() || var.Components()[0].suffix.empty()) return {name};
  std::vector<std::string> keys;
  for (const VarComponent& component : var.Components()) keys.push_back(name + std::string(component.suffix));
  return keys;
}

// Gathered over all files instead of failing at the first, so that one run lists them all.
struct Problems {
  std::vector<std::string> unread;   // file, section, key
  std::vector<std::string> misread;  // the same, with what the reader finds
  std::vector<std::string> noClass;
};

// Creates a real entity of each section's class, since the properties come from its class
// database, then asks the engine's reader for the keys they read and compares each answer with the
// section as parsed here. Sections without a class are passed over.
void Check(const fs::path& file, const std::string& shownName, ENTBASE& scratchParent, Problems& problems) {
  const std::map<std::string, Section> sections = EntitySections(ReadWholeFile(file));
  for (const auto& [name, section] : sections) {
    if (name == "Entities" || section.className.empty()) continue;
    ENTBASE* entity = EntCreate(section.className, &scratchParent);
    if (!entity) {
      problems.noClass.push_back(shownName + " [" + name + "] " + section.className);
      continue;
    }
    // These two name the class and the parent, so they count as read even if no property has them.
    std::set<std::string> readKeys{"class", "parent"};
    std::set<std::string> languageNames;
    SlIniOpen(file.string());
    SlIniSection(name);
    for (const auto& var : entity->ClassDb().Vars()) {
      if (var->flags & VF_LANGUAGE) languageNames.insert(var->Name());
      for (const std::string& key : KeysOf(*var)) {
        readKeys.insert(key);
        const auto written = section.values.find(key);
        const std::optional<std::string_view> found = SlIniFindValue(key);
        // A key that the section lacks should read as nothing; text found for it belongs to
        // something else. A missing key and an empty value count as equal.
        const std::string expected = written == section.values.end() ? "" : Trimmed(written->second);
        if (std::string(found.value_or("")) != expected)
          problems.misread.push_back(shownName + " [" + name + "] " + key + " reads \"" +
                                     std::string(found.value_or("")) + "\"");
      }
    }
    SlIniClose();
    // Destroyed at once, so entities do not pile up under the scratch parent.
    entity->Destroy();
    for (const auto& [key, value] : section.values) {
      // text.fre is cut to text, so translations into languages not in use pass. A key without a
      // dot is compared whole.
      const bool otherLanguage = languageNames.contains(key.substr(0, key.rfind('.')));
      if (!readKeys.contains(key) && !otherLanguage) problems.unread.push_back(shownName + " [" + name + "] " + key);
    }
  }
}

TEST(ShippedFiles, EveryKeyIsReadAsWritten) {
  Harness game;
  ENTBASE& scratch = game.Create<ENTNULL>("Scratch");
  Problems problems;
  int files = 0;
  for (const char* folder : {"Maps", "Menu"}) {
    for (const auto& entry : fs::recursive_directory_iterator(game.DataFolder() / folder,
                                                              fs::directory_options::follow_directory_symlink)) {
      if (entry.path().extension() != ".ini") continue;
      ++files;
      Check(entry.path(), entry.path().lexically_relative(game.DataFolder()).string(), scratch, problems);
    }
  }
  // Without files the three lists would be empty and the test would pass, so a floor on the count
  // guards the search.
  EXPECT_GT(files, 20);
  EXPECT_THAT(problems.noClass, IsEmpty());
  EXPECT_THAT(problems.unread, IsEmpty());
  EXPECT_THAT(problems.misread, IsEmpty());
}

}  // namespace
