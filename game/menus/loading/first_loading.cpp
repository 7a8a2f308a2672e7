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

int MENULOADING::Update(float dt) {
  timer -= GameFrameTime;
  if (timer >= 0) return Super::Update(dt);
  game->PreloadAssets();
  game->SetStageScriptPath("Maps\\SplashWorld\\SplashWorld.lua");
  game->DestroyWorld();
  game->RunStageScript();
  game->LoadConfig();
  return ReplaceWith("MenuLogin");
}
