// GAME: the fixed tree and the world in it.

#include "engine/app/game.h"
#include "engine/entity/ent_loader.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/event_senders.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/world/view/scene_view.h"

namespace {

constexpr size_t kMaxWorldEntities = 3000;
constexpr float kCursorMargin = 4;  // pixels of the cursor that always stay on the screen

// Init has already run inside EntCreate when the name is set, so it cannot rely on the name. Start
// is left to the caller. Gives null if nothing was created.
ENTBASE* CreateNamed(std::string_view className, ENTBASE* parent, std::string_view name) {
  ENTBASE* entity = EntCreate(className, parent);
  if (entity) entity->SetName(name);
  return entity;
}

ENTBASE* CreateGroup(ENTBASE* parent, std::string_view name) { return CreateNamed("ENTNULL", parent, name); }

// Without the class, a plain group keeps the place for what belongs under the view.
ENTBASE* CreateFullView(ENTBASE* parent, std::string_view name, void (*setUp)(ENTSCENEVIEW&)) {
  ENTSCENEVIEW* view = EntCreate<ENTSCENEVIEW>(parent, name);
  if (!view) return CreateGroup(parent, name);
  view->fullSurface = true;
  view->centerAnchor = true;
  setUp(*view);
  return view;
}

// Copies gEngine.world into the view, so the world must exist before CreateRenderTree runs.
void SetUpWorldView(ENTSCENEVIEW& view) {
  view.sceneNearZ = 0.05f;
  view.sceneFarZ = 2000;
  view.entDrawRoot = gEngine.world;
  view.clear = true;
  view.setEarPos = true;
}

void SetUpOverlayView(ENTSCENEVIEW& view) {
  view.sceneNearZ = 0;
  view.sceneFarZ = 1000;
  view.orthoView = true;
  view.Start();
}

}  // namespace

// Does nothing while a root stands. The order matters: the world is made before the view that
// draws it, and the game object starts only after the world, the views and the menus exist for it
// to find. The cursor comes last because it hangs under a group that CreateRenderTree makes.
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

// The fader view is not kept in a variable; it can be reached by its name only.
void GAME::CreateRenderTree() {
  renderRoot = CreateGroup(gEngine.root, "PcRenderRoot");
  gEngine.sceneView = CreateFullView(renderRoot, "Scene", SetUpWorldView);
  menuScene = CreateFullView(renderRoot, "TopScreenMenu", SetUpOverlayView);
  CreateFullView(renderRoot, "MasterFader", SetUpOverlayView);

  gEngine.menus = CreateGroup(menuScene, "Menus");
  EntCreate("MenuDebug", menuScene);
  CreateGroup(menuScene, "Cursors");
}

void GAME::CreateCursor() {
  ENTMOUSECURSOR1* cursor = EntCreate<ENTMOUSECURSOR1>(EntFindName(gEngine.root, "Cursors"), "Cursor");
  if (!cursor) return;
  gEngine.cursor = cursor;
  cursor->textureFile = "Menu\\Kvt1Cursors.dds";
  cursor->imageRect = {0, 0, 75, 50};
  cursor->imageCount = 10;
  // The common hot spot is filled in first and the two exceptions follow; in the other order the
  // fill would overwrite them.
  std::fill_n(cursor->hotSpots.begin(), cursor->imageCount, ENTMOUSECURSOR1::HotSpot{24, 24});
  cursor->hotSpots[0] = {2, 2};
  cursor->hotSpots[2] = {0, 0};
  LimitCursor();
  gCursorImage = kCursorArrow;
  cursor->Start();
}

// The limits are computed once from the present render size, so they must be set again when that
// changes. At 1920 by 1080 with an aspect scale of 1, maxX is 1916 and maxY is 1076.
void GAME::LimitCursor() {
  ENTMOUSECURSOR1* cursor = EntCast<ENTMOUSECURSOR1>(gEngine.cursor.Get());
  if (!cursor) return;
  cursor->minX = 0;
  cursor->maxX = D3dGetAspectScale() * gD3d.renderWidth - kCursorMargin;
  cursor->minY = 0;
  cursor->maxY = gD3d.renderHeight - kCursorMargin;
}

void GAME::ClearCursorOverride() {
  if (ENTMOUSECURSOR1* cursor = EntCast<ENTMOUSECURSOR1>(gEngine.cursor.Get())) cursor->SelectImage(kCursorHidden);
}

// Returns the loader's problem text. An empty file name or a missing world gives an empty text and
// loads nothing.
std::string GAME::LoadEntitiesIni(std::string_view file) {
  if (file.empty() || !gEngine.world) return {};
  ENTBASE* first = EntFindName(gEngine.world, "First");
  // The loader gets the world's entity "First" if there is one, otherwise the world itself.
  ENTLOADER loader(kMaxWorldEntities, gEngine.root, first ? first : gEngine.world.Get());
  if (loader.Open(gEngine.dataPath + std::string(file)) != 0) return loader.Problem();
  loader.ReadEntities();
  // Starting waits until the whole file is read, so that an entity's Start can look up others that
  // stand further down in the file.
  loader.StartAll();
  return loader.Problem();
}

// The keyboard is taken away first, while its holder can still answer LoseKeyboard, and the views
// let go of their cameras before the world's children are destroyed. The classes are reset last,
// when those entities are gone. The world entity itself stays.
void GAME::ResetWorld() {
  GameSetKeyboardEntity(nullptr);
  for (const char* name : {"TopScreenScene", "Scene"})
    if (ENTSCENEVIEW* view = EntFind<ENTSCENEVIEW>(gEngine.root, name)) view->entCamera = nullptr;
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
