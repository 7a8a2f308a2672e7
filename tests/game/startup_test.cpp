/*
 * Starts the game through Harness and checks what must hold before play begins. The tests run some
 * frames and expect no problems, compare the registered classes with a fixed list of script names,
 * press and release keys around a modifier, and ask for a texture that isn't there. The key test
 * adds a class of its own, an entity that takes the keyboard and notes the function codes reaching
 * it. Each test builds its own Harness, and gEngine and ProgramParts are read while that Harness
 * exists.
 */
#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/input/key_functions.h"
#include "engine/render/texture/texture.h"
#include "game/program.h"
#include "tests/harness/harness.h"

namespace {

using testing::IsEmpty;

TEST(Startup, RegistersEveryClassAndMissesNothing) {
  Harness game({.draw = true, .menus = true});
  game.Step(5);
  EXPECT_THAT(game.Problems(), IsEmpty());
  for (const auto& [global, callback] : ProgramParts().classes) EXPECT_TRUE(callback->desc.node) << global;
  EXPECT_TRUE(gEngine.world);
}

// The names that scripts, stage files and menus know the classes by.
constexpr const char* kClassGlobals[] = {
    "EcNull",
    "EcViewport",
    "EcSceneView",
    "EcClear",
    "EcEnvironment",
    "EcShadowBuilder",
    "EcTimeOfDay",
    "EcSun",
    "EcLensFlare",
    "EcObserver2",
    "EcCloudDome2",
    "EcHorizonBand1",
    "EcSkyDome",
    "EcCameraFixed",
    "EcCameraAvatar1",
    "EcCameraAttach",
    "EcOrthoCamera",
    "EcCamOrbit",
    "EcCameraLookAt",
    "EcLight",
    "EcLight2",
    "EcSkyBox3",
    "EcSound",
    "EcStaticObject",
    "EcAnimatedObject",
    "EcWaterPlane1",
    "EcArticuModel",
    "EcMoteArticuModel",
    "EcBallisticObject",
    "EcCameraWaypoint",
    "EcCameraWaypoint2",
    "EcCameraWpt2",
    "EcTerrain2",
    "EcTerrain3",
    "EcGrassPatch",
    "EcGrassMesh",
    "EcFoliage2",
    "EcParticleSpray",
    "EcBallisticSpray",
    "EcTexturePlane",
    "EcRain1",
    "EcStorm",
    "EcBallisticShower",
    "EcModelCloud",
    "EcShotgunShot1",
    "EcParticles",
    "EcMdl3Particles",
    "EcMusic",
    "EcPathVis",
    "EcWaypointBranch",
    "EcKvt1Game",
    "EcAnimal1",
    "EcBird1",
    "EcKvt1Camera",
    "EcKvt1CamBowFish",
    "EcKvt1RodFishCam",
    "EcKvt1CamArrow1",
    "EcKvt1CamArrow2",
    "EcSplatTest1",
    "EcReticleCursor1",
    "EcMouseCursor1",
    "EcStaticObjectDefer",
    "EcTree1",
    "EcFear",
    "EcFishSpawner",
    "EcMenuDebug",
    "EcMenuLoadScript",
    "EcMenuRoot",
    "EcMenuTitleCard",
    "EcMenuConfirmExitEvent",
    "EcMenuConfirmExit",
    "EcMenuOptions",
    "EcMenuGameRunning",
    "EcMenuInGame",
    "EcMenuCredits",
    "EcMenuRoundOver",
    "EcMenuLeaderboard",
    "EcMenuPostStage",
    "EcKvt1MenuMain",
    "EcMenuLoading",
    "EcMenuLogin",
    "EcMenuLogOut",
    "EcMenuServerSynch",
    "EcMenuStageSelect",
    "EcMenuWeaponSelect",
    "EcMenuEventOffers",
    "EcMenuWeaponOffers",
    "EcMenuMenuHelp",
    "EcBird",
    "EcBirdFlock",
    "EcFlySwarm2",
    "EcHudFlashMessage",
    "EcHudScoreBlip",
    "EcEntScoreBlip",
    "EcHudTimer",
    "EcHudMessageBurst",
    "EcHudFlash",
    "EcHudAmmo",
    "HudScore",
    "EcHudCaption",
    "EcHudPulseText",
    "EcHudZoom",
    "EcHudScope",
    "EcHudLetterbox",
    "EcHudObjectives",
    "EcHudAnnounce",
    "EcWptPath",
    "EcWaypointGeneric",
    "EcKvt1Player",
    "EcShooterPlayer",
    "EcCameraFollower",
    "EcArticuCameraFollower",
    "EcStarDome1",
    "EcBranchingPath",
    "EcFishKvt1",
    "EcReflectionPlane",
    "EcWaterPlane2",
    "EcStandIn1",
    "EcClayPigeon",
    "EcClayPigeonLauncher",
    "EcBirdLauncher",
    "EcBatchModels",
    "EcShadowPlaneCam",
    "EcWeapon1Bow",
    "EcWeapon1Gun",
    "EcKvt1CameraArrow",
    "EcKvt1CamLure",
    "EcKvt1CamBullet",
    "EcKvt1CamAnimalKill",
    "EcKvt1CamFishFight",
    "EcSplash2Mgr",
    "EcWaterRipple2Mgr",
    "EcTacticalTarget",
    "EcCtl4DynamicFrame",
    "EcCtl4StaticGraphic",
    "EcCtl4StaticText",
    "EcCtl4StaticTextBox",
    "EcCtl4TextButton",
    "EcCtl4GraphicButton",
    "EcCtl4CardStack1",
    "EcCtl4EditLine",
    "EcCtl4TextCheckBox",
    "EcCtl4GraphicCheckBox",
    "EcCtl4Slider2",
    "EcCtl4ScrollingText",
    "EcCtl4StatBar3Color",
    "EcCtl4SceneView",
    "EcKvt1Bullet",
    "EcKvt1Arrow",
    "EcKvt1CamResults",
    "EcMenuStationOver",
    "EcMenuConvert",
    "EcMenuMessageOfDay",
    "EcMenuAmmoWarn",
    "EcMenuBuyItem",
    "EcMenuEvents",
    "EcMenuNetworkError",
    "EcMenuQuickDebug",
    "EcMenuAccessorySelect",
    "EcMenuLoadout",
    "EcMenuLoadoutGun",
    "EcMenuRankUp",
    "EcMenuRoundOverLeaderboard",
    "EcMenuSaving",
    "EcMenuHelp",
    "EcMenuBuyResults",
};

// The unordered match works both ways: a class missing from the list, a listed name without a
// class and a name published twice each fail. A class added to the game therefore needs its line
// in kClassGlobals. The Lua check then shows that the name really is set in the script state, as
// an unset global would give "nil" instead of "userdata".
TEST(Startup, PublishesEveryClassUnderItsScriptName) {
  Harness game;
  std::vector<std::string> published;
  for (const auto& [global, callback] : ProgramParts().classes) published.emplace_back(global);
  EXPECT_THAT(published, testing::UnorderedElementsAreArray(kClassGlobals));
  for (const char* global : kClassGlobals) EXPECT_EQ(game.Eval(Format("type(%s)", global)), "userdata") << global;
}

// Notes the key functions that reach it.
class KeyFunctionWitness : public ENTBASE {
  ENT_CLASS(KeyFunctionWitness, ENTBASE, "KeyFunctionWitness");

 public:
  // Events below GFN_NULL, such as plain key events, are dropped, so the list holds function codes
  // alone. Each event is passed on, so the witness changes nothing for other receivers.
  int HandleInput(const SLINPUTEVENT& event) override {
    if (event.type >= GFN_NULL) functions.push_back(event.type);
    return kInputPassOn;
  }

  // In order of arrival. The test empties it after each combination of key and modifier.
  std::vector<int> functions;
};

// A modifier that comes down while a key is held, and goes up after it, must not leave the key's function held.
TEST(Startup, AHeldKeyIsLetGoWhateverModifierCameMeanwhile) {
  Harness game({.changeParts = [](GameParts& parts) { parts.classes.push_back(Publish<KeyFunctionWitness>()); }});
  auto& witness = game.Create<KeyFunctionWitness>("Witness", gEngine.root);
  GameSetKeyboardEntity(&witness);

  // The test counts on each function's release code being its press code plus one, so only the
  // press code is listed: F must give GFN_FIRE and then GFN_FIRE + 1.
  const std::pair<const char*, int> heldKeys[] = {
      {"F", GFN_FIRE},        {"Z", GFN_ZOOM},         {"W", GFN_THRT_UP},  {"S", GFN_THRT_DN},
      {"A", GFN_STRAFE_LEFT}, {"D", GFN_STRAFE_RIGHT}, {"Space", GFN_JUMP}, {"C", GFN_CROUCH},
  };
  for (const auto& [key, function] : heldKeys) {
    for (const char* modifier : {"LSHIFT", "LCtrl", "LALT"}) {
      // The names are compared as string views because == on two const char pointers would compare
      // addresses, not text.
      if (key == std::string_view("D") && modifier == std::string_view("LCtrl")) continue;  // the overlay's key
      // The order matters: the key goes up while the modifier is still down, so the release
      // arrives with another modifier state than the press had. A frame runs after each change, so
      // that no two of them fall into the same frame.
      game.Press(key);
      game.Step();
      game.Press(modifier);
      game.Step();
      game.Release(key);
      game.Step();
      game.Release(modifier);
      game.Step();
      // The match is exact, so a lost release, a repeated press or a function set off by the
      // modifier itself fails. The exchange leaves an empty list for the next combination.
      EXPECT_THAT(std::exchange(witness.functions, {}), testing::ElementsAre(function, function + 1))
          << key << " with " << modifier;
    }
  }
}

TEST(Startup, AMissingFileCountsAsAProblem) {
  Harness game({.files = {{"Particles.dds", "not a picture"}}});
  // Load must return a texture even though the file is absent; the failure shows only in the list
  // of problems, which has to name the file.
  EXPECT_TRUE(I3DTEXTURE2::Load(gEngine.dataPath + "Nothing.dds"));
  EXPECT_THAT(game.Problems(), testing::Contains(testing::HasSubstr("Nothing")));
  // The harness was given its own Particles.dds above. The installed file must keep its contents,
  // so a test's files may not be written over those of the game.
  EXPECT_NE(ReadWholeFile(InstallFolder() / "Data/Particles.dds"), "not a picture");
}

}  // namespace
