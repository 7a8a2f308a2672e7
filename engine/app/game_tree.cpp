// GAME: the fixed tree and the world in it.

#include "engine/app/game.h"
#include "engine/entity/ent_loader.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/event_senders.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"

namespace {

constexpr size_t kMaxWorldEntities = 3000;
constexpr float kCursorMargin = 4;  // pixels of the cursor that always stay on the screen

ENTBASE* CreateNamed(std::string_view className, ENTBASE* parent, std::string_view name) {
  ENTBASE* entity = EntCreate(className, parent);
  if (entity) entity->SetName(name);
  return entity;
}

ENTBASE* CreateGroup(ENTBASE* parent, std::string_view name) { return CreateNamed("ENTNULL", parent, name); }

// Without the class, a plain group keeps the place for what belongs under the view.
ENTBASE& CreateFullView(ENTBASE* parent, std::string_view name, float nearZ, float farZ, ENTBASE* drawRoot) {
  ENTBASE* view = CreateNamed("SceneView", parent, name);
  if (!view) return *CreateGroup(parent, name);
  view->SetPropBool("fullSurface", true);
  view->SetPropBool("centerAnchor", true);
  view->SetPropFloat("sceneNearZ", nearZ);
  view->SetPropFloat("sceneFarZ", farZ);
  view->SetPropVoid("entDrawRoot", drawRoot);
  return *view;
}

ENTBASE* CreateWorldView(ENTBASE* parent, std::string_view name) {
  ENTBASE& view = CreateFullView(parent, name, 0.05f, 2000, gEngine.world);
  view.SetPropBool("orthoView", false);
  view.SetPropBool("clear", true);
  view.SetPropBool("setEarPos", true);
  return &view;
}

ENTBASE* CreateOverlayView(ENTBASE* parent, std::string_view name) {
  ENTBASE& view = CreateFullView(parent, name, 0, 1000, nullptr);
  view.SetPropBool("orthoView", true);
  view.SetPropBool("clear", false);
  view.Start();
  return &view;
}

}  // namespace

void GAME::CreateEntityTree() {
  if (gEngine.root) return;
  ENTBASE* root = CreateGroup(nullptr, "Root");
  if (!root) return;
  gEngine.root = root;
  GeSetBroadcastRoot(root);

  gEngine.gameEntity = CreateNamed("Kvt1Game", root, "Game");
  if (ENTBASE* music = CreateNamed("Music", root, "Music")) music->Start();
  gEngine.world = CreateGroup(root, "World");
  CreateRenderTree();
  if (gEngine.gameEntity) gEngine.gameEntity->Start();
  CreateCursor();
}

void GAME::CreateRenderTree() {
  renderRoot = CreateGroup(gEngine.root, "PcRenderRoot");
  gEngine.sceneView = CreateWorldView(renderRoot, "Scene");
  menuScene = CreateOverlayView(renderRoot, "TopScreenMenu");
  CreateOverlayView(renderRoot, "MasterFader");

  gEngine.menus = CreateGroup(menuScene, "Menus");
  EntCreate("MenuDebug", menuScene);
  CreateGroup(menuScene, "Cursors");
}

void GAME::CreateCursor() {
  gEngine.cursor = CreateNamed("MouseCursor1", EntFindName(gEngine.root, "Cursors"), "Cursor");
  if (!gEngine.cursor) return;
  LimitCursor();
  gEngine.cursor->Start();
}

void GAME::LimitCursor() {
  ENTBASE* cursor = gEngine.cursor;
  if (!cursor) return;
  cursor->SetPropFloat("minX", 0);
  cursor->SetPropFloat("maxX", D3dGetAspectScale() * gD3d.renderWidth - kCursorMargin);
  cursor->SetPropFloat("minY", 0);
  cursor->SetPropFloat("maxY", gD3d.renderHeight - kCursorMargin);
}

void GAME::LoadEntitiesIni(std::string_view file) {
  if (file.empty() || !gEngine.world) return;
  ENTBASE* first = EntFindName(gEngine.world, "First");
  ENTLOADER loader(kMaxWorldEntities, gEngine.root, first ? first : gEngine.world.Get());
  if (loader.Open(gEngine.dataPath + std::string(file)) != 0) return;
  loader.ReadEntities();
  loader.StartAll();
}

void GAME::ResetWorld() {
  GameSetKeyboardEntity(nullptr);
  for (const char* name : {"TopScreenScene", "Scene"})
    if (ENTBASE* view = EntFindName(gEngine.root, name)) view->SetPropVoid("entCamera", nullptr);
  EntDestroyChildren(gEngine.world);
  EntResetClasses();
}

// The menus go first, while the game object that they talk to is still there.
void GAME::DestroyEntityTree() {
  EntDestroyTree(gEngine.menus);
  EntDestroyTree(gEngine.root);

  // Scripts can make entities that are in no tree.
  for (const auto& node : EntGetClassList())
    while (ENTBASE* stray = node->callback.desc.firstInstance) stray->Destroy();
}
