/*
 * Exercises the game object as a whole: profiles and settings on disk, equipment and the player
 * built from it, the states of a round, the script functions, and the spawning of animals and
 * fish. The tests act through commands, events or Lua and then read the game's fields or the
 * entities in the world. Some depend on real elapsed steps, others on something happening at once,
 * and the comments say which.
 */
#include <algorithm>
#include <functional>

#include "engine/platform/files/user_files.h"
#include "engine/platform/text/config.h"
#include "engine/scene/paths/waypoint.h"
#include "engine/ui/hud/idle_elements.h"
#include "engine/world/view/menu_root.h"
#include "engine/world/view/scene_view.h"
#include "game/player/cameras/shot_camera.h"
#include "game/player/reticle_cursor.h"
#include "game/player/shots/arrow.h"
#include "game/player/weapons/bow.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/fish/fish.h"
#include "game/wildlife/fish/fish_spawner.h"
#include "tests/game/session/game_fixture.h"

namespace {

using GameObject = GameObjectTest;
using testing::IsEmpty;

TEST_F(GameObject, PreloadsWithoutAMissingFile) {
  game.PreloadAssets();
  EXPECT_THAT(harness.Problems(), IsEmpty());
}

TEST_F(GameObject, SavesNoProfileBeforeOneIsLoaded) {
  game.settings.curProfileSlot = 0;
  game.settings.loginName = "hunter";
  // A slot and a name are not enough to save; with no profile loaded the answer is -1 and nothing
  // of the player can be overwritten.
  EXPECT_EQ(game.SaveProfile(), -1);

  game.LoadProfileSlot("hunter", 0);
  game.profile.hits = 7;
  EXPECT_EQ(game.SaveProfile(), 0);
  game.LoadProfileSlot("hunter", 0);
  EXPECT_EQ(game.profile.hits, 7);

  // Ten bytes are no valid profile. Loading them starts afresh with no hits and deletes the file,
  // so the damage does not come back at the next load.
  ASSERT_EQ(SlUserFileWrite("hunter\\save01.sav", Bytes(10)), 0);
  game.LoadProfileSlot("hunter", 0);
  EXPECT_EQ(game.profile.hits, 0);
  EXPECT_FALSE(SlUserFileExists("hunter\\save01.sav"));
}

TEST_F(GameObject, OpensEveryStageOfANewProfileOnlyWhenTheSettingSaysSo) {
  const auto allOpen = [&] { return std::ranges::all_of(game.profile.stageUnlocked, std::identity()); };
  const auto noneOpen = [&] { return std::ranges::none_of(game.profile.stageUnlocked, std::identity()); };
  game.settings.curProfileSlot = 1;
  game.settings.loginName = "hunter";

  game.LoadProfileSlot("hunter", 1);
  EXPECT_TRUE(noneOpen());

  // The setting takes effect when a slot without a saved file is loaded, so the same slot has to
  // be loaded again.
  game.settings.defaultAllUnlocked = true;
  game.LoadProfileSlot("hunter", 1);
  EXPECT_TRUE(allOpen());

  // A saved player keeps what the file holds.
  game.profile.stageUnlocked.fill(false);
  // The setting is still on here, so stage 0 staying closed shows that the file wins over it.
  game.profile.stageUnlocked[3] = true;
  ASSERT_EQ(game.SaveProfile(), 0);
  game.LoadProfileSlot("hunter", 1);
  EXPECT_TRUE(game.profile.stageUnlocked[3]);
  EXPECT_FALSE(game.profile.stageUnlocked[0]);
}

TEST_F(GameObject, KeepsOneFishingMessageReadyUnderTheMenuRoot) {
  const auto messages = [] {
    int count = 0;
    for ([[maybe_unused]] const HUDFLASHMESSAGE& each : EntInstances<HUDFLASHMESSAGE>()) ++count;
    return count;
  };
  // Nothing has called Start in this test yet, so this message comes from the program's own start.
  ASSERT_EQ(messages(), 1);
  game.Start();
  EXPECT_EQ(messages(), 1) << "a second start makes none";

  // A world that brings a menu root gets the message under it, at the middle of the screen and a little above.
  EntFirstInstance<HUDFLASHMESSAGE>()->Destroy();
  ENTMENUROOT& overlays = harness.Create<ENTMENUROOT>("Overlays");
  game.Start();
  ASSERT_EQ(messages(), 1);
  const HUDFLASHMESSAGE& message = *EntFirstInstance<HUDFLASHMESSAGE>();
  EXPECT_EQ(message.Parent(), &overlays);
  EXPECT_EQ(std::string_view(message.GetName()), "FISH ON!");
  EXPECT_EQ(message.caption, u"FISH ON!");
  EXPECT_EQ(message.hAnchor, kAnchorCentre);
  EXPECT_EQ(message.vAnchor, kAnchorCentre);
  EXPECT_EQ(message.pos, (VECTOR3{0, -80, 0}));
  EXPECT_TRUE(message.font);
  EXPECT_THAT(harness.Problems(), IsEmpty());
}

TEST_F(GameObject, AppliesTheDetailPresetOnce) {
  game.settings.detailOverride = true;
  game.settings.defaultDetail = 0;
  game.settings.showHelpIcons = 2;
  game.SaveConfig();
  game.Start();
  // Reading the file back shows that Start has stored the preset and cleared detailOverride, and
  // has not merely changed the values in memory. Otherwise the preset would replace the player's
  // choices at each start.
  game.LoadConfig();
  EXPECT_FLOAT_EQ(game.settings.visDist, 0.2f);
  EXPECT_FALSE(game.settings.detailOverride || game.settings.drawCloudShadows);
  EXPECT_EQ(game.settings.showHelpIcons, 1);

  // Bits 0 and 3 are set at each of these levels, bit 1 at levels 1 and 2, and bit 2 only at level
  // 2. The out-of-order 3 lies beyond the levels with a preset here and gets neither of the middle
  // layers.
  for (const auto& [detail, layers] : {std::pair{3, 0b1001u}, {1, 0b1011u}, {2, 0b1111u}}) {
    game.settings.layerDetail = detail;
    game.ApplySettings();
    EXPECT_EQ(ENTBASE::drawLayerMask & 0xF, layers);
  }
}

// Nothing but what the display dialog leaves after "Play" without a click on a detail level.
void LeaveOnlyTheDisplayDialogsSettings(int defaultDetail) {
  // Both files must go, because settings left in either would look like a player's earlier choice.
  SlUserFileDelete("Config.dat");
  SlUserFileDelete("Config.ini");
  SlConfigSetFile(SlUserRootPath() + "Config.ini");
  SLCONFIGBATCH batch;
  SlConfigSetString("Vornic Config", "defaultDetail", std::to_string(defaultDetail));
  // The override is off, so Start has to take the level because no saved settings exist, not
  // because it is told to.
  SlConfigSetString("Vornic Config", "detailOverride", "0");
  ASSERT_EQ(batch.Commit(), 0);
  SlConfigClearFile();
}

TEST_F(GameObject, AFirstStartTakesTheDetailLevelTheDisplayDialogShowed) {
  const struct {
    int detail;
    float distance;
    bool shadows, sway;
  } cases[] = {{0, 0.2f, false, false}, {1, 0.5f, true, false}, {2, 0.9f, true, true}};
  for (const auto& c : cases) {
    LeaveOnlyTheDisplayDialogsSettings(c.detail);
    game.Start();
    EXPECT_EQ(game.settings.layerDetail, c.detail) << "the options show the same level";
    EXPECT_FLOAT_EQ(game.settings.visDist, c.distance) << c.detail;
    EXPECT_FLOAT_EQ(game.settings.folDist, c.distance) << c.detail;
    EXPECT_EQ(game.settings.drawCloudShadows, c.shadows) << c.detail;
    EXPECT_EQ(game.settings.foliageSway, c.sway) << c.detail;
  }

  // Later starts keep what the player chose in the options.
  game.settings.layerDetail = 2;
  game.settings.visDist = 0.7f;
  game.SaveConfig();
  game.Start();
  EXPECT_EQ(game.settings.layerDetail, 2);
  EXPECT_FLOAT_EQ(game.settings.visDist, 0.7f);
}

TEST_F(GameObject, EquipsOneItemOfATypeForEachWeapon) {
  // Two bows and several sights are all marked as equipped, more than can be in use. Equipping one
  // bow settles which of the two counts.
  for (int item : {3013, 3014, 4158, 4159, 4200}) Own(item);
  game.EquipItem(3014);
  EXPECT_EQ(game.GetEquippedWeaponInfo(kItemBow)->guid, 3014);
  EXPECT_EQ(game.GetEquippedWeaponInfo(kItemRifle), nullptr);

  // Owned but not equipped, so that it is EquipItemForParent that puts it on.
  Own(4201, 0);
  game.EquipItemForParent(4201, 3014);
  EXPECT_EQ(game.GetEquippedItemData(kItemSight, 3014)->guid, 4201);
  game.UnequipItems(kItemSight, 3014);
  EXPECT_EQ(game.GetEquippedItemData(kItemSight, 3014), nullptr);
  // Sights belong to one weapon each: taking the sight off 3014 leaves the one on 3013 alone.
  EXPECT_EQ(game.GetEquippedItemData(kItemSight, 3013)->guid, 4158);
}

TEST_F(GameObject, BuildsThePlayerFromTheLoadoutAndTakesItDownWithTheWorld) {
  // The loadout, the category, the discipline and the ammunition all have to be in place before
  // the command, which reads them once to build the player.
  for (int item : {3013, 4158, 8102}) Own(item);
  game.eventCategory = kCategoryArchery;
  game.currentDiscipline = kDisciplineBow;
  game.ActivatePlayerState(0);
  round.ammo = 12;
  game.RunCommand("CreateShooterPlayer");

  auto& bow = harness.Find<ENTWEAPON1BOW>("weapon01");
  EXPECT_FLOAT_EQ(bow.projectileSpeed, game.tables.weapons->FindById(3013)->projectileVel * 1.08f);
  EXPECT_EQ(bow.accessoryFiles[ENTWEAPON1BOW::kArrow], "Models\\Weapons\\Bows\\ArrowCarbon.md3");
  EXPECT_EQ(game.player->sightItemId, 4158);
  EXPECT_FLOAT_EQ(game.player->wobbleMagMax, 0.009f);
  // The player is built but does not take part until the start event, which also gives it the
  // keyboard.
  EXPECT_FALSE(game.player->active);

  Send(KVT1_START);
  Send(KVT1_INVENTORYUPDATED, GameEventData(6));
  EXPECT_TRUE(game.player->active);
  EXPECT_EQ(gEngine.keyboardEntity.Get(), game.player.Get());
  // The event says that 6 arrows were added: 12 + 6 = 18.
  EXPECT_EQ(bow.ammoSupply, 18);

  game.DestroyWorld();
  // The reference to the player empties itself when the world goes, so code that holds it has to
  // test it before use.
  EXPECT_FALSE(game.player);
  EXPECT_EQ(EntFirstInstance<ENTRETICLECURSOR1>(), nullptr);
}

TEST_F(GameObject, AStageWithoutAnythingCanBePlayedAndLeft) {
  game.DestroyWorld();
  game.RunCommand("CreateShooterPlayer");
  Send(KVT1_START);
  // Runs through the numbers from -1 to 7 with no player, weapon or camera in the world. Each
  // state also gets a step, because some of its work may happen only there.
  for (int state = -1; state <= 7; ++state) {
    game.SetState(state);
    harness.Step();
  }
  // These events carry a bare number and no entity, so none of them may count as a shot or a hit.
  for (int code : {KVT1_PROJECTILEHIT, KVT1_SHOTFIRED, KVT1_TARGETHIT, KVT1_ARROWRELEASED})
    Send(code, GameEventData(1));
  Send(KVT1_SHOTFIRED, GAMEEVENTARGS().SetInt(0, 4));
  EXPECT_EQ(std::tuple(round.shotsFired, round.hits, game.GetState()), std::tuple(0, 0, kStateSlowZoom));
  game.EndStage();
  EXPECT_THAT(harness.Log(), testing::HasSubstr("No weapon is equipped"));
}

TEST_F(GameObject, FollowsAnArrowInSlowMotionUntilItIsGone) {
  harness.Create<ENTKVT1CAMARROW1>("CamArrow1");
  harness.Create<ENTKVT1CAMARROW2>("CamArrow2");
  harness.Lua("EntGame.BindCameraToEntity('MainCamera')");
  auto& arrow = harness.Create<ENTKVT1ARROW>();
  // The arrow travels in slot 2 of the event's arguments.
  Send(KVT1_ARROWRELEASED, GAMEEVENTARGS().SetEntity(2, &arrow));

  auto& view = harness.Find<ENTSCENEVIEW>("Scene");
  // There are two arrow cameras and either may be chosen, so the test asks only for their common
  // base class.
  auto* camera = EntCast<ENTKVT1CAMBASE>(view.entCamera.Get());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->lookTarget.Get(), &arrow);
  EXPECT_EQ(game.inputEntity.Get(), camera);
  EXPECT_NEAR(TimeScale(), 0.3f, 0.001f);
  EXPECT_TRUE(view.postBlur);

  // No step runs before the check. State, time scale and blur must all be restored during the
  // destruction of the arrow itself.
  arrow.Destroy();
  EXPECT_EQ(std::tuple(game.GetState(), TimeScale(), view.postBlur), std::tuple(ST_NORMAL, 1.0f, false));
  harness.Lua("EntGame.BindCameraToEntity('MainCamera')");
  EXPECT_EQ(view.entCamera->GetName(), "MainCamera");
}

TEST_F(GameObject, WaitingStatesEndByKeyPadAndTime) {
  harness.Lua("EntGame.SetState(ST_CALLFORBIRD)");
  harness.Step(5);
  EXPECT_EQ(game.GetState(), ST_CALLFORBIRD);
  harness.Tap("Space");
  EXPECT_EQ(game.GetState(), ST_NORMAL);

  game.RunCommand("CallForBird");
  harness.TapPad(host::GamePadState::kX);
  EXPECT_EQ(game.GetState(), ST_NORMAL);

  // Three seconds at 0.4 of the usual speed.
  game.SetState(kStateKillCam);
  // The key that ended the waiting state above must not cut this one short.
  harness.Tap("Space");
  // 7 s x 0.4 = 2.8 s of game time, just under the three. Two seconds more make 3.6.
  harness.StepSeconds(7);
  EXPECT_EQ(game.GetState(), kStateKillCam);
  harness.StepSeconds(2);
  EXPECT_EQ(std::tuple(game.GetState(), TimeScale()), std::tuple(ST_NORMAL, 1.0f));
}

TEST_F(GameObject, ScriptsReachFlagsRecordsAndSamples) {
  round.shotsFired = 4;
  // Two flags are set with one sum and one is cleared again, so clearing must leave the other
  // alone.
  harness.Lua("EntGame.SetFlag(GF_READYTOSTART + GF_DEBUGWAIT) EntGame.ClearFlag(GF_DEBUGWAIT)");
  // Indices outside the tables, such as player 4 or string -1, give nil and no error.
  EXPECT_EQ(harness.Eval("EntGame.GetFlag(3), EntGame.GetFlag(512), EntGame.GetPlayerState(4), EntGame.GetString(-1)"),
            "true, false, nil, nil");
  EXPECT_EQ(harness.Eval("PlayerState.GetShotsFired(EntGame.GetPlayerState(0))"), "4");
  EXPECT_EQ(harness.Eval("AID_MAX, WID_CARBINE, VOX_HUNT, DS2_LEFT, VC_TRAP"), "37, 24, 70, -1, 2");

  // After the proper use come a second release, a sound that is already released, a profile in
  // place of a sound and a root entity in place of the game screen. All four must be ignored
  // without a message.
  harness.Lua(R"(sample = Sound.Load('Sound\\UiScoreLow.wav') assert(sample)
                 Sound.Play(sample, DS2_ONCE, 1, 0) Sound.Release(sample)
                 Sound.Release(sample) Sound.PlaySfx(sample, DS2_ONCE, 1, 0) Sound.Play(EntGame.GetProfile(), 1, 1, 0)
                 EntGame.SetMenuGameRunning(EntGame.GetRootEntity()))");
  EXPECT_FALSE(game.inGameScreen);
  EXPECT_THAT(harness.Messages(), IsEmpty());

  // This call is not ignored in silence: it leaves one message, and the scene ends up with no
  // camera.
  harness.Lua("EntGame.BindCameraToScene('MainCamera')");
  EXPECT_EQ(harness.Messages().size(), 1);
  EXPECT_FALSE(harness.Find<ENTSCENEVIEW>("Scene").entCamera);
}

TEST_F(GameObject, SpawnsAnimalsOnPathsAndSparesTheirCaches) {
  harness.Create<ENTWAYPOINTGENERIC>("A").pos = {5, 0, 0};
  harness.Create<ENTWAYPOINTGENERIC>("B").pos = {5, 0, 50};
  harness.WriteFile("Trail.ini", "[Entities]\nTrail WptPath\n[Trail]\nwpt0=A\nwpt1=B\n");
  // The two animals differ in their next to last number, 0 and 1, which sets the speed between
  // runMin and runMax. The 7 becomes the second one's timer.
  harness.Lua(R"(Game.LoadEntitiesIni('Trail.ini')
                 EntGame.LoadAnimal(AID_WHITE_TAIL_DEER)
                 EntGame.SpawnAnimalOnPath(AID_WHITE_TAIL_DEER, 'Trail', 0, ST_WPT_RUN, 0, 0, 0, 0, 100)
                 EntGame.SpawnAnimalOnPath(AID_WHITE_TAIL_DEER, 'Trail', 0, ST_GRAZING, 7, 0, 0, 1, 100))");
  const AnimalInfo& deer = *game.tables.animals->GetAt(AID_WHITE_TAIL_DEER);
  auto& slow = harness.Find<ENTANIMAL1>("White-Tailed Buck-0");
  auto& fast = harness.Find<ENTANIMAL1>("White-Tailed Buck-1");
  EXPECT_FLOAT_EQ(slow.runSpeed, deer.runMin);
  EXPECT_FLOAT_EQ(fast.runSpeed, deer.runMax);
  EXPECT_EQ(std::tuple(fast.GetState(), fast.aiTimer, fast.pos.x), std::tuple(ST_GRAZING, 7.0f, 5.0f));
  // A request that cannot be met returns nil and spawns nothing, for instance an unknown species
  // 99 or a single waypoint named as the path.
  EXPECT_EQ(harness.Eval("EntGame.SpawnAnimal2(12, 'Trail', 20), EntGame.SpawnAnimal(99, 'Trail'), "
                         "EntGame.SpawnAnimal(12, 'A'), EntGame.SpawnBirdOnPath(16, 'Trail', 0, 0, 0, 0, 0, -1)"),
            "nil, nil, nil, nil");

  harness.Lua("EntGame.DestroyAllAnimals() EntGame.StagePrepare()");
  // The animals on the path are gone, but the one that LoadAnimal keeps in reserve stays in its
  // cache state. The counter is back at 0, so names start again from "-0".
  EXPECT_EQ(slow.GetState(), ST_GONE);
  EXPECT_EQ(harness.Find<ENTANIMAL1>("AnimalCache").GetState(), ST_CACHE);
  EXPECT_EQ(deer.spawnCounter, 0);
}

TEST_F(GameObject, SpawnsFishInAnAreaAndFromASpawner) {
  harness.Lua("EntGame.SpawnFishInArea(AID_WALLEYE, 100, 20, 300, 2, 1, 0, 4)");
  ENTFISHKVT1* fish = EntFirstInstance<ENTFISHKVT1>();
  ASSERT_NE(fish, nullptr);
  // Two metres out and half a metre up is a distance of 2.06, so 2.07 just takes in the far edge
  // of the area.
  EXPECT_LT(Vec3Length(fish->pos - VECTOR3{100, 20, 300}), 2.07f);
  EXPECT_EQ(fish->GetState(), FST_HOLD);
  EXPECT_GT(fish->traits.swimSpeed, 0);

  auto& pond = harness.Create<ENTFISHSPAWNER>("Pond");
  harness.Lua("EntGame.SpawnFishFromSpawner('Pond') EntGame.RemoveFishFromSpawner('Pond')");
  fish = EntCast<ENTFISHKVT1>(pond.FirstChild());
  ASSERT_NE(fish, nullptr);
  // The fish is still there under its spawner. Removing it only sends it away, and it is not
  // destroyed within the call.
  EXPECT_EQ(fish->GetState(), FST_LEAVE);
}

}  // namespace
