// The script library "EntGame", but for its spawning functions.

#include <array>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/entity/script/camera_follower_library.h"
#include "engine/entity/voice_paths.h"
#include "engine/host/text.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/log.h"
#include "engine/platform/text/string_table.h"
#include "engine/scene/effects/ballistic_shower.h"
#include "engine/scene/props/animated_object.h"
#include "engine/scene/sound/music.h"
#include "engine/ui/menu/menu_stack.h"
#include "engine/world/weather/storm.h"
#include "game/menus/round/game_running.h"
#include "game/player/cameras/camera_follower.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/player.h"
#include "game/session/kvt1_game.h"
#include "game/session/script/game_libraries.h"
#include "game/wildlife/animals/animal_library.h"

namespace {

using Call = ScriptCall;
using Text = std::string_view;

constexpr Text kNoEntityError = "Expecting entity pointer or name.";
// In UTF-16 units, for captions that a script passes as text.
constexpr size_t kMaxCaptionLength = 256;

constexpr float kNoiseRadius = 20;
constexpr int kNoiseType = 6;
constexpr float kNoiseSeconds = 2;

void Nothing() {}
bool Never() { return false; }

// The method is a template argument, so each instance is a plain function that fits the tables
// below without a lambda of its own.
template <void (ENTKVT1GAME::*operation)()>
void Run(Call& call) {
  (GameOf(call).*operation)();
}

// Lets a script name the entity or pass it directly. The type of the argument picks the branch,
// and a name is looked up from the root entity. Anything else is reported, and the binding stays
// as it was.
template <void (ENTKVT1GAME::*bind)(ENTBASE*)>
void BindEntityOrName(Call& call) {
  if (call.IsPointer(1)) return (GameOf(call).*bind)(call.Object<ENTBASE>(1));
  if (call.IsText(1)) return (GameOf(call).*bind)(EntFindName(gEngine.root, call.Text(1)));
  call.Report(kNoEntityError);
}

void BindCameraToScene(Call& call, ENTBASE* camera) {
  // Tests the argument as the script passed it, not the converted camera, so that a wrong type is
  // reported instead of being set as the scene's camera.
  call.IsPointer(1) ? EntSetSceneCamera(camera) : call.Report(kNoEntityError);
}

void GetString(Call& call, int index) {
  const std::u16string_view text = SlGetString(index);
  // An empty text goes back as nullopt and not as an empty string, so a script has to expect no
  // value here.
  text.empty() ? call.Return(std::nullopt) : call.Return(Text(Narrow(text)));
}

void PlaySong(Call& call) {
  if (!call.IsNumber(1) && !call.IsText(1)) return call.Report("Expecting Enum or File Name.");
  // A number is looked up among the game's voice paths, while text is taken as the file name
  // itself. Both are relative to the data path that is put in front below.
  const Text file = call.IsNumber(1) ? GameVoicePath(call.Int(1)) : call.Text(1);
  // An empty path starts nothing, so the music already playing isn't disturbed by this call.
  if (!file.empty()) EntMusicPlay(gEngine.root, gEngine.dataPath + std::string(file));
}

void ShowCaption(Call& call) {
  const float seconds = call.Float(3);
  // The text may be a view into this buffer, so the buffer has to live until ShowCaption has
  // returned; don't move it into the branch that fills it.
  std::array<char16_t, kMaxCaptionLength> wide;
  const std::u16string_view text = call.IsNumber(1) ? SlGetString(call.Int(1)) : WidenInto(call.Text(1), wide);
  // Without a screen for the running game the caption is dropped, with no error to the script.
  if (MENUGAMERUNNING* screen = GameOf(call).inGameScreen) screen->ShowCaption(text, seconds);
}

// The first argument is accepted only to keep the positions that scripts use; the weapon always
// goes to the game's own player.
void SetPlayerWeapon(Call& call, int /*player*/, int kind, int variant) {
  if (ENTKVT1PLAYER* player = GameOf(call).player) player->SetWeapon(kind, variant);
}

void CreateNoiseFear(Call& call) {
  ENTKVT1PLAYER* player = GameOf(call).player;
  // A player who exists but isn't active makes no noise.
  if (player && player->active) player->CreateNoiseFear(kNoiseRadius, kNoiseType, kNoiseSeconds);
}

// Searched afresh on each call instead of keeping a pointer; the result is null when there is no
// storm, and both callers check for that.
ENTSTORM* FindStorm() { return EntFind<ENTSTORM>(gEngine.root, "Storm"); }

void LightningFlash() {
  ENTSTORM* storm = FindStorm();
  if (!storm) return;
  storm->TriggerFlash();
  SlDebugString("Manual Lightning Flash Triggered\n");
}

template <bool on>
void SwitchStorm() {
  ENTSTORM* storm = FindStorm();
  // A storm already in the wanted state is left alone, so a repeated call neither switches it
  // again nor writes to the log.
  if (!storm || storm->IsEnabled() == on) return;
  on ? storm->Enable() : storm->Disable();
  SlDebugString(on ? "Manually Enabled Storm\n" : "Manually Disabled Storm\n");
}

// clang-format off
void RegisterStageFunctions() {
  // The parameters after Call& take the script's arguments in order, and a function can also read
  // them from the call by position, counting from 1. The flag functions work on masks: with flags
  // 6, GetFlag(5) is true because one shared bit is enough, and ClearFlag(4) leaves 2. Resume and
  // ForceResume lead to two different methods, so they are not interchangeable.
  LbRegisterLibrary("EntGame", {
      {"StagePrepare", Run<&ENTKVT1GAME::PrepareStage>},
      {"DestroyWorld", Run<&ENTKVT1GAME::DestroyWorld>},
      {"AbandonStage", [](Call& call, Text reason) { GameOf(call).AbandonStage(reason); }},
      {"SetFlag", [](Call& call, int bits) { GameOf(call).gameFlags |= bits; }},
      {"ClearFlag", [](Call& call, int bits) { GameOf(call).gameFlags &= ~bits; }},
      {"GetFlag", [](Call& call, int bits) { return (GameOf(call).gameFlags & bits) != 0; }},
      {"SetPracticeMode", [](Call& call, bool on) { GameOf(call).practiceMode = on; }},
      {"SetNumOfStations", [](Call& call, int count) { GameOf(call).LocalPlayerState().summary.stations = count; }},
      {"SetStageTimer", [](Call& call, float seconds) { GameOf(call).stageTimer = seconds; }},
      {"GetElapsedSec", [](Call& call) { return GameOf(call).lastStep; }},
      {"Pause", Run<&ENTKVT1GAME::PauseGame>},
      {"Resume", Run<&ENTKVT1GAME::Resume>},
      {"ForceResume", Run<&ENTKVT1GAME::ResumeGame>},
      {"GetRootEntity", []() -> ENTBASE* { return gEngine.root; }},
      {"PlaySong", PlaySong},
      {"LightningFlash", LightningFlash},
      {"DisableStorm", SwitchStorm<false>},
      {"EnableStorm", SwitchStorm<true>},
  });
}

void RegisterPlayerFunctions() {
  // Uses the same library name as the stage functions, so scripts find both sets under "EntGame".
  // BindInputToEntity takes an entity or a name, but BindInputToEnt an entity only. GetAmmo gives
  // 0 while there is no player.
  LbRegisterLibrary("EntGame", {
      {"BindPlayerToEntity", [](Call& call, Text name) { GameOf(call).BindCameraAndInputByName(name); }},
      {"BindCameraToEntity", BindEntityOrName<&ENTKVT1GAME::BindCamera>},
      {"BindCameraToScene", BindCameraToScene},
      {"BindInputToEntity", BindEntityOrName<&ENTKVT1GAME::BindInput>},
      {"BindInputToEnt", [](Call& call, ENTBASE* entity) { GameOf(call).BindInput(entity); }},
      {"EnablePlayerControl", [](Call& call, bool on) { GameOf(call).EnableControl(on); }},
      {"SetState", [](Call& call, int state) { GameOf(call).SetState(state); }},
      {"SetPlayerWeapon", SetPlayerWeapon},
      {"GetAmmo", [](Call& call) { return GameOf(call).player ? GameOf(call).player->GetAmmo() : 0; }},
      {"CreateNoiseFear", CreateNoiseFear},
      {"SetRumble", [](int pad, float strength) { SlPadSetRumble(pad, strength, strength); }},
      {"GetProfile", [](Call& call) { call.ReturnPart(&GameOf(call).profile, GameOf(call)); }},
      {"GetPlayerState", [](Call& call, int index) {
         // The game is passed along as the owner of the part, as it is for GetProfile.
         call.ReturnPart(GameOf(call).GetPlayerState(index), GameOf(call));
       }},
  });
}

void RegisterMenuFunctions() {
  // PushMenu takes the name of a class and PushMenuCls the class itself, but both end up pushing
  // by name.
  LbRegisterLibrary("EntGame", {
      {"PushMenu", [](Text className) -> ENTBASE* { return MenuPushOnRoot(className); }},
      {"PushMenuCls", [](const EntityClassCallback& menu) -> ENTBASE* { return MenuPushOnRoot(menu.desc.name); }},
      {"PopMenu", [] { MenuPop(true); }},
      {"SetMenuGameRunning", [](Call& call, MENUGAMERUNNING* screen) {
         // The screen is null both when the script passes none and when it passes an entity of
         // another class. Only the first clears the game's screen; in the second case
         // Object<ENTBASE> finds an entity, and the old screen stays.
         if (screen || !call.Object<ENTBASE>(1)) GameOf(call).inGameScreen = screen;
       }},
      {"ShowCaption", ShowCaption},
      {"GetString", GetString},
  });
}

// Scripts may call these, but this game has no use for them.
void RegisterIdleFunctions() {
  // Nothing gives no result and Never gives false, so a script that asks about unlocks or test
  // modes takes its ordinary path.
  LbRegisterLibrary("EntGame", {
      {"SetPlayerWeaponSlot", Nothing},
      {"SetAllPlayerViewConstraintId", Nothing},
      {"PlaySound2d", Nothing},
      {"CacheAnimation", Nothing},
      {"CacheReleaseAll", Nothing},
      {"TestingLevels", Never},
      {"IsTradeShow", Never},
      {"CheckWeaponUnlocks", Never},
      {"CheckItemUnlocks", Never},
  });
}
// clang-format on

}  // namespace

ENTKVT1GAME& GameOf(const ScriptCall& call) {
  ENTKVT1GAME* game = ENTKVT1GAME::Instance();
  // Raise must not return, since the next line dereferences the pointer. The library functions
  // rely on this and use the reference without a check.
  if (!game) call.Raise("The game object is gone.");
  return *game;
}

void LbRegisterGameLibraries() {
  RegisterStageFunctions();
  RegisterPlayerFunctions();
  RegisterMenuFunctions();
  RegisterIdleFunctions();
  LbRegisterSpawnFunctions();
  LbRegisterSoundLibraries();
  LbRegisterGameConstants();

  LbRegisterCameraLib();
  LbRegisterAnimalLib();
  LbOpenAnimatedObject();
  // The follower library is a template over the camera class, and this is where the game's own
  // class is put in.
  LbRegisterCameraFollower<ENTCAMERAFOLLOWER>();
  LbRegisterProfileLib();
  LbRegisterPlayerStateLib();
  LbOpenBallisticShower();
}
