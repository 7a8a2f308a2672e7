#include "engine/entity/ent_loader.h"

#include <unordered_map>

#include "engine/entity/entity.h"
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

// The lines of the open file's list of entities that are no comments.
std::vector<std::string> ReadEntityList() {
  std::vector<std::string> lines;
  SlIniFirstSection();  // a current section would hide what comes after it
  std::optional<SLINISECTION> reader = SlIniSectionOpen("Entities");
  if (!reader) return lines;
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

int EntReadLayoutEntities(const std::string& file, ENTBASE* root, ENTBASE* defaultParent) {
  const std::vector<std::string> names = ReadEntityList();
  TreeBuilder builder(file, file, root, defaultParent);
  for (const std::string& name : names)
    if (ENTBASE* const entity = builder.CreateOrReload(ReadLayoutSection(file, name)))
      entity->SetFlags(EF_STARTPENDING);
  return static_cast<int>(names.size());
}

}  // namespace

ENTLOADER::ENTLOADER(size_t capacity, ENTBASE* searchRoot, ENTBASE* defaultParent)
    : capacity(capacity), searchRoot(searchRoot), defaultParent(defaultParent) {}

ENTLOADER::~ENTLOADER() { SlIniClose(); }

int ENTLOADER::Open(std::string_view file) {
  path = file;
  return SlIniOpen(path) < 0 ? -1 : 0;
}

int ENTLOADER::ReadEntities(std::string_view sourcePath) {
  if (SlIniOpen(path) < 0) return 0;
  const std::vector<std::string> lines = ReadEntityList();
  TreeBuilder builder(path, sourcePath.empty() ? path : sourcePath, searchRoot, defaultParent);
  for (const std::string& line : lines) {
    if (loaded.size() == capacity) {
      SlLog(SLLOG_GENERAL, "** WARNING ** %s has more than %zu entities\n", path.c_str(), capacity);
      break;
    }
    const Declaration declared = ParseWorldLine(line);
    SlLog(SLLOG_GENERAL, "Creating entity %s of class %s\n", declared.name.c_str(), declared.className.c_str());
    SlProgress(1, "Creating entity...");
    if (ENTBASE* const entity = builder.CreateOrReload(declared)) loaded.push_back(entity);
  }
  return static_cast<int>(lines.size());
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

int EntLoadLayoutFile(std::string_view file, ENTBASE* root, ENTBASE* defaultParent) {
  if (SlIniOpen(file) < 0) return -1;
  const EntRef<ENTBASE> liveRoot = root;
  const int lineCount = EntReadLayoutEntities(std::string(file), root, defaultParent);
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
