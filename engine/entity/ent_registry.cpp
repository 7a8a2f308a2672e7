/*
 * Keeps the registered entity classes in one list and creates entities from them. Registering a
 * class makes its node, points the class descriptor at that node and lets the class fill the
 * node's two databases. Creation by name searches the list for a descriptor; creation by
 * descriptor follows the pointer without a search. Shutdown cuts those pointers, so a class must
 * be registered again before it can create anything.
 */
#include "engine/entity/ent_registry.h"

#include <vector>

#include "engine/entity/ent_hooks.h"
#include "engine/entity/ent_typical.h"
#include "engine/entity/source_paths.h"
#include "engine/host/text.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/log.h"

namespace {

std::vector<std::unique_ptr<ENTCLASSNODE>> classes;  // newest first

void ForgetWorld() {
  ENTTYPICAL::ForgetTerrain();
  EntResetPathTable();
}

}  // namespace

void EntInitClasses() { EntShutdownClasses(); }

void EntShutdownClasses() {
  for (const auto& node : classes) {
    node->callback.unload();
    // The descriptor outlives its node. With null here, EntCreate gives null instead of following
    // a pointer into freed memory.
    node->callback.desc.node = nullptr;
    node->callback.desc.flags = ENTCLASSDESC::kInitialFlags;
  }
  classes.clear();
  ForgetWorld();
  ENTTYPICAL::gDp = {};
  ENTBASE::drawLayerMask = ~0u;
}

void EntResetClasses() {
  ForgetWorld();
  for (const auto& node : classes) node->callback.reset();
}

int EntCreateClass(const EntityClassCallback& callback, std::string_view dataPath) {
  ENTCLASSDESC& desc = callback.desc;
  if (*desc.name == '\0' || EntFindClassNode(desc.name)) return -1;

  // Nodes are allocated one by one, so the address stored in the descriptor holds when later
  // insertions shift the list.
  ENTCLASSNODE& node = **classes.insert(classes.begin(), std::make_unique<ENTCLASSNODE>(callback));
  desc.node = &node;
  desc.flags = ENTCLASSDESC::kInitialFlags;
  // Done before registerClass, so that a positioned class can already load from this folder while
  // it registers.
  if (desc.IsKindOf(ENTTYPICAL::classDesc)) {
    ENTTYPICAL::gDp.SetPath(dataPath);
    SlDebugPrintf("ENTTYPICAL::gDp.SetPath(%s)\n", ENTTYPICAL::gDp.Root().c_str());
  }
  node.instanceDb.SetClassName(desc.name);
  node.classWideDb.SetClassName(desc.name);
  callback.registerClass(node.instanceDb, node.classWideDb, dataPath);

  const std::string line = Format("EntCreateClass(%s)... ok.\n", desc.name);
  SlLog(SLLOG_LOAD, "%s", line.c_str());
  SlDebugString(line);
  return 0;
}

std::span<const std::unique_ptr<ENTCLASSNODE>> EntGetClassList() { return classes; }

const ENTCLASSNODE* EntFindClassNode(std::string_view className) {
  for (const auto& node : classes)
    if (EqualsNoCase(node->Name(), className)) return node.get();
  return nullptr;
}

const VARDB2* EntGetClassDb(std::string_view className) {
  const ENTCLASSNODE* const node = EntFindClassNode(className);
  return node ? &node->classWideDb : nullptr;
}

ENTBASE* EntCreate(std::string_view className, ENTBASE* parent) {
  const ENTCLASSNODE* const node = EntFindClassNode(className);
  return node ? EntCreate(node->callback.desc, parent) : nullptr;
}

ENTBASE* EntCreate(const ENTCLASSDESC& desc, ENTBASE* parent) {
  if (!desc.node) return nullptr;
  ENTBASE& entity = *desc.node->callback.create().release();
  // Init or the create hook may destroy the entity. The pin keeps the object valid, so that
  // IsAlive can still be asked.
  const EntPin pin(entity);
  entity.LinkAsLastChild(parent);
  EntClassAccess::AddToClassList(entity);
  entity.Init();
  if (entity.IsAlive()) EntCallCreateHook(entity);
  return entity.IsAlive() ? &entity : nullptr;
}
