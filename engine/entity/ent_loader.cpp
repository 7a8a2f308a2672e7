#include "engine/entity/ent_loader.h"

#include <unordered_map>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/progress.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/value_text.h"

namespace {

// What a file says of one entity, beside its properties.
struct Declaration {
  std::string name;
  std::string className;
  std::string parentName;
};

bool IsComment(std::string_view name) { return name.substr(0, 2).find('/') != std::string_view::npos; }

// Logs what is wrong with the file, and gives it with the file's name; empty for a file that can be used.
std::string Report(std::string_view file, const std::string& reason) {
  if (reason.empty()) return {};
  SlLog(SLLOG_LOAD, "** WARNING ** damaged entity file %s: %s\n", std::string(file).c_str(), reason.c_str());
  return std::string(file) + ": " + reason;
}

// Why the file cannot be loaded at all: missing, unreadable or no text.
std::string LoadProblem(std::string_view file) {
  const std::optional<std::string> contents = SlLoadTextFile(file);
  if (!contents && !SlFileExists(file)) {
    SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", std::string(file).c_str());
    return std::string(file) + ": it is missing";
  }
  if (!contents) return Report(file, "it cannot be read");
  return Report(file, SlNotTextReason(*contents));
}

// The first problem of one listed entity, counting the list's lines from 1.
std::string EntityProblem(int line, const std::string& name, std::string_view className, bool needsSection) {
  if (needsSection && SlIniSection(name) != 0)
    return Format("line %i of [Entities] names \"%s\", which has no section", line, name.c_str());
  if (!EntFindClassNode(className))
    return Format("line %i of [Entities] gives \"%s\" the class \"%s\", which does not exist", line, name.c_str(),
                  std::string(className).c_str());
  return {};
}

// The lines of the open file's list of entities that are no comments. None when it has no list.
std::optional<std::vector<std::string>> ReadEntityList() {
  std::vector<std::string> lines;
  SlIniFirstSection();  // a current section would hide what comes after it
  std::optional<SLINISECTION> reader = SlIniSectionOpen("Entities");
  if (!reader) return std::nullopt;
  for (std::string_view line; !(line = SlIniSectionReadLine(*reader)).empty();)
    if (!IsComment(line)) lines.emplace_back(SlTrimRight(line));
  return lines;
}

// Puts the entities of one file into a tree. It keeps an index of the tree's names, so that no line costs a search.
class TreeBuilder {
 public:
  TreeBuilder(std::string_view file, std::string_view sourcePath, ENTBASE* root, ENTBASE* defaultParent)
      : file(file), sourcePath(sourcePath), root(root), defaultParent(defaultParent) {
    IndexSubtree(root);
  }

  // Null when the class is not registered.
  ENTBASE* CreateOrReload(const Declaration& declared) {
    if (ENTBASE* const existing = Find(declared.name)) return Load(*existing, declared.name);

    const EntRef<ENTBASE> entity = EntCreate(declared.className, nullptr);
    if (!entity || !Load(*entity, declared.name)) return nullptr;
    ENTBASE* const parent = Find(declared.parentName);
    entity->LinkAsLastChild(parent ? parent : defaultParent.Get());
    IndexSubtree(entity);
    return entity;
  }

 private:
  // Null where the entity has not survived it.
  ENTBASE* Load(ENTBASE& entity, std::string_view name) const {
    const EntPin pin(entity);
    SlIniOpen(file);  // an entity may have opened another file meanwhile
    SlIniSection(name);
    entity.SetName(name);
    entity.LoadFrom(kOpenFile);
    entity.SetName(name);  // the list names the entity, whatever its "name" key says
    entity.SetSourcePath(sourcePath);
    return entity.IsAlive() ? &entity : nullptr;
  }

  void IndexSubtree(ENTBASE* top) {
    EntVisitAll(top, [&](ENTBASE& entity) { byName.try_emplace(entity.ENTBASE::GetName(), &entity); });
  }

  ENTBASE* Find(std::string_view name) {
    name = name.substr(0, ENTBASE::kMaxNameLength);
    const auto found = byName.find(std::string(name));
    if (name.empty() || found == byName.end()) return nullptr;
    EntRef<ENTBASE>& entity = found->second;
    if (!entity || !entity->HasName(name)) entity = EntFindName(root, name);
    return entity;
  }

  std::string file;
  std::string sourcePath;
  EntRef<ENTBASE> root;
  EntRef<ENTBASE> defaultParent;
  std::unordered_map<std::string, EntRef<ENTBASE>> byName;
};

Declaration ParseWorldLine(std::string_view line) {
  Declaration declared;
  for (std::string* word : {&declared.name, &declared.className, &declared.parentName}) *word = SlNextToken(line);
  return declared;
}

Declaration ReadLayoutSection(std::string_view file, const std::string& name) {
  SlIniOpen(file);
  SlIniSection(name);
  return {name, SlIniGetString("class", "", kMaxIniLineLength), SlIniGetString("parent", "", kMaxIniLineLength)};
}

int EntReadLayoutEntities(const std::string& file, ENTBASE* root, ENTBASE* defaultParent, std::string& problem) {
  const std::vector<std::string> names = ReadEntityList().value_or(std::vector<std::string>());
  if (names.empty() && problem.empty()) problem = Report(file, "it lists no entities in a section [Entities]");
  TreeBuilder builder(file, file, root, defaultParent);
  int line = 0;
  for (const std::string& name : names) {
    const Declaration declared = ReadLayoutSection(file, name);
    if (problem.empty()) problem = Report(file, EntityProblem(++line, name, declared.className, true));
    if (ENTBASE* const entity = builder.CreateOrReload(declared)) entity->SetFlags(EF_STARTPENDING);
  }
  return static_cast<int>(names.size());
}

}  // namespace

ENTLOADER::ENTLOADER(size_t capacity, ENTBASE* searchRoot, ENTBASE* defaultParent)
    : capacity(capacity), searchRoot(searchRoot), defaultParent(defaultParent) {}

ENTLOADER::~ENTLOADER() { SlIniClose(); }

int ENTLOADER::Open(std::string_view file) {
  path = file;
  problem = LoadProblem(path);
  return SlIniOpen(path) < 0 ? -1 : 0;
}

int ENTLOADER::ReadEntities(std::string_view sourcePath) {
  if (SlIniOpen(path) < 0) return 0;
  const std::optional<std::vector<std::string>> lines = ReadEntityList();
  if (!lines && problem.empty()) problem = Report(path, "it has no section [Entities]");
  TreeBuilder builder(path, sourcePath.empty() ? path : sourcePath, searchRoot, defaultParent);
  int number = 0;
  for (const std::string& line : lines.value_or(std::vector<std::string>())) {
    if (loaded.size() == capacity) {
      SlLog(SLLOG_GENERAL, "** WARNING ** %s has more than %zu entities\n", path.c_str(), capacity);
      break;
    }
    const Declaration declared = ParseWorldLine(line);
    // Entities that only group others need no section of their own.
    if (problem.empty()) problem = Report(path, EntityProblem(++number, declared.name, declared.className, false));
    SlLog(SLLOG_GENERAL, "Creating entity %s of class %s\n", declared.name.c_str(), declared.className.c_str());
    SlProgress(1, "Creating entity...");
    if (ENTBASE* const entity = builder.CreateOrReload(declared)) loaded.push_back(entity);
  }
  return lines ? static_cast<int>(lines->size()) : 0;
}

int ENTLOADER::StartAll() {
  int started = 0;
  for (const EntRef<ENTBASE>& entity : loaded) {
    SlProgress(1, "Starting entity...");
    if (!entity) continue;
    const EntPin pin(*entity);
    entity->Start();
    ++started;
  }
  loaded.clear();
  return started;
}

int EntLoadLayoutFile(std::string_view file, ENTBASE* root, ENTBASE* defaultParent, std::string* problem) {
  std::string found = LoadProblem(file);
  if (problem) *problem = found;
  if (SlIniOpen(file) < 0) return -1;
  const EntRef<ENTBASE> liveRoot = root;
  const int lineCount = EntReadLayoutEntities(std::string(file), root, defaultParent, found);
  if (problem) *problem = found;
  EntStartPending(liveRoot);
  SlIniClose();
  return lineCount;
}

void EntStartPending(ENTBASE* root) {
  EntVisitAll(root, [](ENTBASE& entity) {
    if (!entity.TestFlags(EF_STARTPENDING)) return;
    // Cleared first, as Start may load a layout of its own and so begin another pass.
    entity.ClearFlags(EF_STARTPENDING);
    SlLog(SLLOG_LOAD, " - Starting [%s] of class [%s].\n", entity.GetName().c_str(), entity.GetClassName());
    entity.Start();
  });
}
