#include "game/menus/loading/first_loading.h"

#include "engine/platform/frame_clock.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr std::u16string_view kLegalNotice =
    u"Fernhollow is a game. Real bows and firearms call for training, care and respect for the law.";

}  // namespace

int MENULOADING::Init() {
  layoutFiles = {"Menu\\MenuLoading.ini"};
  Super::Init();
  InitControl("TxtLegal", kLegalNotice, -1);
  ShowCursor();
  game->ApplySettings();
  return 0;
}

// A world built during the walk of the tree is drawn before any of it has had an update: with its camera where it
// was made and no ground yet. This screen covers it for that one frame.
int MENULOADING::Update(float dt) {
  if (worldBuilt) return ReplaceWith("MenuLogin");
  timer -= GameFrameTime;
  if (timer < 0) BuildWorld();
  return Super::Update(dt);
}

void MENULOADING::BuildWorld() {
  game->PreloadAssets();
  game->SetStageScriptPath("Maps\\SplashWorld\\SplashWorld.lua");
  game->DestroyWorld();
  game->RunStageScript();
  game->LoadConfig();
  worldBuilt = true;
}
