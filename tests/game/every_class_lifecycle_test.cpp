#include <gmock/gmock.h>

#include "engine/entity/ent_loader.h"
#include "engine/entity/ent_registry.h"
#include "engine/gpu/resource.h"
#include "engine/host/text.h"
#include "engine/platform/managed_res.h"
#include "engine/render/kernel/device.h"
#include "engine/ui/menu/menu_base.h"
#include "engine/ui/menu/menu_stack.h"
#include "engine/world/view/scene_view.h"
#include "tests/harness/card.h"
#include "tests/harness/harness.h"

namespace {

// What an entity may hold while it lives.
struct Counts {
  int entities = EntLiveCount();
  int resources = MANAGEDRES::LiveCount();
  int gpuObjects = gpu::Resource::LiveCount();
  int deviceObjects = D3dDevice().ObjectCount();
};

bool IsScreen(const ENTCLASSNODE& node) { return node.callback.desc.IsKindOf(EntClassDescOf<MENU3BASE>()); }

// A screen goes on the menu stack, which loads its layout. Anything else is loaded from a file that names its class
// and nothing more, alone in the world before the camera. Then it lives three frames of the program, is saved and is
// destroyed.
void LiveALife(Harness& game, const ENTCLASSNODE& node) {
  EntRef<ENTBASE> entity;
  if (IsScreen(node)) {
    entity = MenuPushOnRoot(node.Name());
  } else {
    game.WriteFile("Alone.ini", Format("[Entities]\nAlone %s\n", node.Name()));
    ENTLOADER loader(1, gEngine.world, gEngine.world);
    ASSERT_EQ(loader.Open((game.DataFolder() / "Alone.ini").string()), 0);
    ASSERT_EQ(loader.ReadEntities(), 1);
    ASSERT_EQ(loader.StartAll(), 1);
    entity = EntFindName(gEngine.world, "Alone");
  }
  ASSERT_TRUE(entity);
  game.Step(3);
  // Some screens have nothing to show without a purchase or a round, and close at once.
  if (entity) {
    EXPECT_TRUE(entity->SaveProps((game.DataFolder() / "Saved.ini").string()));
    entity->Destroy();
  }
  while (MenuPop(false)) continue;
  game.Step();
  EXPECT_FALSE(entity);
}

// Every class lives two lives on its own. In the first it may leave what the program keeps for good: the copies of
// shared effects and textures that it is the first to draw, and the voice-over line that the sound layer keeps until
// the next. In the second it leaves nothing. It never shows a message box; but defaults name no files, so what would
// load one logs that it is missing.
TEST(EveryClass, LivesAWholeLifeOnItsOwn) {
  Harness game({.draw = true, .width = 640, .height = 480, .changeParts = [](GameParts& parts) {
                  parts.classes.push_back(Publish<Card>());
                }});
  Card& eye = game.Create<Card>("Eye", gEngine.root);
  eye.pos = {0, 1, -8};
  eye.Start();
  game.Find<ENTSCENEVIEW>("Scene").entCamera = &eye;
  game.Step();

  for (const int life : {1, 2}) {
    for (const auto& node : EntGetClassList()) {
      if (node->Name() == std::string_view("Card")) continue;
      SCOPED_TRACE(Format("%s, life %i", node->Name(), life));
      const Counts before;
      LiveALife(game, *node);
      const Counts after;
      EXPECT_EQ(after.entities, before.entities);
      EXPECT_THAT(game.Messages(), testing::IsEmpty());
      if (life == 1) continue;
      EXPECT_EQ(after.resources, before.resources);
      EXPECT_EQ(after.gpuObjects, before.gpuObjects);
      EXPECT_EQ(after.deviceObjects, before.deviceObjects);
    }
    game.ClearLog();
  }
}

}  // namespace
