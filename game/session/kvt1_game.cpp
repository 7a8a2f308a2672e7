// ENTKVT1GAME: its life, its frame and its events.

#include "game/session/kvt1_game.h"

#include "engine/app/damaged_installation.h"
#include "engine/app/game.h"
#include "engine/entity/entity.h"
#include "engine/entity/script/lua_script.h"
#include "engine/host/scan_codes.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/input/rumble.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/text/language.h"
#include "engine/ui/controls/control_base.h"
#include "engine/ui/hud/idle_elements.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/world/vegetation/grass_mesh.h"
#include "engine/world/view/menu_root.h"
#include "game/menus/round/game_running.h"
#include "game/player/player.h"
#include "game/player/shots/hit_record.h"
#include "game/session/game_assets.h"
#include "game/session/script/game_libraries.h"
#include "game/session/stage/camera_director.h"
#include "game/session/stage/hit_scorer.h"

namespace {

// Scripts can send any event, but never a block; data without one shares a single block of zeros.
bool HasBlock(const GameEventData& data) { return &data.Args() != &GameEventData().Args(); }

}  // namespace

// The camera director and the scorer receive this game while it is still being built. The public
// members, tables and settings among them, are ready by then, but those declared after
// stageScript, such as state and speedFactor, are not, so neither constructor may read them.
ENTKVT1GAME::ENTKVT1GAME()
    : assets(std::make_unique<GameAssets>()),
      cameras(std::make_unique<CameraDirector>(*this)),
      scorer(std::make_unique<HitScorer>(*this)),
      stageScript(std::make_unique<OwnedScript>()) {}

// Defaulted here because the header only declares the types that the unique_ptrs own, and deleting
// them needs their full definitions.
ENTKVT1GAME::~ENTKVT1GAME() = default;

ENTKVT1GAME* ENTKVT1GAME::Instance() { return EntCast<ENTKVT1GAME>(gEngine.gameEntity.Get()); }

// The defaults given here repeat the initialisers in the header, so a change to one needs the same
// change to the other.
void ENTKVT1GAME::RegisterProperties(PropertyList<ENTKVT1GAME>& props) {
  props.Caption("General:");
  AddName(props);
  props.Bool("startAtMainMenu", PROP_FIELD(settings.startAtMainMenu));
  props.Int("state", &ENTKVT1GAME::state, ST_NORMAL);
  props.Float("arrowTimeScale", &ENTKVT1GAME::arrowTimeScale, 0.4f);
  props.Caption("Bow Fishing Game Params:");
  props.Float("bowFishQtePreDelay", &ENTKVT1GAME::bowFishQtePreDelay, 1);
  props.Float("bowFishQtePeriod", &ENTKVT1GAME::bowFishQtePeriod, 2);
  props.Float("bowFishBeholdPeriod", &ENTKVT1GAME::bowFishBeholdPeriod, 3);
  props.Caption("Logic Control, Flags, Misc:");
  props.Int("branch", &ENTKVT1GAME::branch);
  props.Bool("scriptMenuActive", &ENTKVT1GAME::scriptMenuActive);
  props.Caption("Sporting Clay Game Params:");
  props.Float("clayHitBonus", &ENTKVT1GAME::clayHitBonus, 9);
  props.Caption("Arrow Shooting Params:");
  props.Bool("arrowLost", &ENTKVT1GAME::arrowLost);
  props.Bool("arrowHitWorld", &ENTKVT1GAME::arrowHitWorld);
  props.Bool("arrowHitTarget", &ENTKVT1GAME::arrowHitTarget);
  // Goes through SetState, which leaves the old camera state before entering the new one; the
  // "state" property above names the bare field.
  props.Command("CallForBird", [](ENTKVT1GAME& game) { game.SetState(ST_CALLFORBIRD); });
  props.Command("CreateShooterPlayer", [](ENTKVT1GAME& game) { game.CreatePlayer("ShooterPlayer"); });
  props.Command("CreateFisherPlayer", [](ENTKVT1GAME& game) { game.CreatePlayer("FisherPlayer"); });
  props.Command("CreateNullPlayer", [](ENTKVT1GAME& game) { game.CreatePlayer("Kvt1Player"); });
}

void ENTKVT1GAME::OnRegisterClass(std::string_view dataPath) {
  gDp.SetPath(dataPath);
  // The copy gives %s a terminated string, which a string_view does not promise.
  SlLog(SLLOG_LOAD, "ENTTYPICAL::gDp.SetPath(%s)\n", std::string(dataPath).c_str());
}

int ENTKVT1GAME::Init() {
  Super::Init();
  LbRegisterGameLibraries();
  // Captures nothing and looks the game up when called, so it does nothing once there is no game.
  gEngine.saveBeforeAbruptEnd = [] {
    if (ENTKVT1GAME* const game = Instance()) game->SaveBeforeAbruptEnd();
  };
  GRASSMESH::gUseCloudMaterial = true;
  SlRumbleInit();
  return 1;
}

int ENTKVT1GAME::Start() {
  // No stage can be trusted to play, score or sell as it should.
  EndForDamagedInstallation(tables.Problems());
  LoadConfig();
  Ctl4KeepFocusOnLeave = false;
  serverStatus = ServerStatus::kAccepted;
  // Set after LoadConfig, so that the platform's language replaces whatever the settings held; the
  // units and the language tables below follow from it.
  settings.language = SlLanguage();
  settings.showEnglishUnits = SlIsEnglishOrDanish(settings.language);
  LoadLanguageTables(settings.language);
  ForgetBindings();
  CreateFishMessage();
  Recalc();
  ApplyDetailPreset();
  return 0;
}

// And all else that belongs to one world.
void ENTKVT1GAME::ForgetBindings() {
  inputEntity = nullptr;
  gameCamera = nullptr;
  player = nullptr;
  arrowLost = arrowHitWorld = arrowHitTarget = false;
  practiceMode = false;
  scorer->ForgetRun();
}

// Fishing's message stands ready under the first menu root, if a world has one, and is never shown.
void ENTKVT1GAME::CreateFishMessage() {
  // Start may run again in the same game; a message that still stands is kept.
  if (fishMessage) return;
  auto* const message = EntCreate<HUDFLASHMESSAGE>(EntFind<ENTMENUROOT>(GetRoot()));
  if (!message) return;
  message->SetCaptionAndNameA("FISH ON!");
  message->hAnchor = message->vAnchor = kAnchorCentre;
  message->SetScreenPos(0, -80);
  message->SetFontName("Fonts\\MilfordCondensed_20_Outlined");
  message->Start();
  // Only a reference: the message hangs under the menu root, not under the game, so OnDestroy has
  // to destroy it by hand.
  fishMessage = message;
}

int ENTKVT1GAME::Recalc() {
  SlRandSeedTime();
  return 0;
}

// Only writes the two files. The logout, the threads and the entities are left to OnDestroy, which
// an abrupt end may never reach.
void ENTKVT1GAME::SaveBeforeAbruptEnd() {
  SlLog(SLLOG_GENERAL, "Saving the settings and the profile before the program ends.\n");
  SaveConfig();
  SaveProfile();
}

// The order matters: the client logs out while its threads still run, and the files are saved and
// the other entities told while the game is still whole. The base class comes last.
void ENTKVT1GAME::OnDestroy() {
  client.Logout();
  client.StopThreads();
  SaveConfig();
  SaveProfile();
  EntNotifyRemoved(GetRoot(), *this);
  if (fishMessage) fishMessage->Destroy();
  stageScript->Reset();
  SlRumbleShutdown();
  Super::OnDestroy();
}

// Space ends the call for a bird. The key is passed on even then, so other handlers see it too.
int ENTKVT1GAME::HandleInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_KEYDOWN && event.value == kScanSpace && state == ST_CALLFORBIRD) SetState(ST_NORMAL);
  return kInputPassOn;
}

int ENTKVT1GAME::Update(float dt) {
  lastStep = dt;
  // Derived afresh each frame, so a value written elsewhere lasts only until the next update. It
  // is 0 with no stage selected.
  stageGuid = selectedStage ? selectedStage->guid : 0;
  UpdateBalanceRefresh(dt);
  SlRumbleUpdate(dt);
  if (inGameScreen) UpdateStageClocks(dt);
  AbandonStageOfFailedScript();
  cameras->Update(dt);
  return kVisitChildren;
}

void ENTKVT1GAME::UpdateStageClocks(float dt) {
  // Not clamped: with 0.25 left, a step of 0.5 gives -0.25.
  if (stageRunning) stageTimer -= dt;
  // The countdown above does not wait for this flag, but the elapsed time and the figures on the
  // screen do.
  if (!(gameFlags & GF_READYTOSTART)) return;
  elapsedStageTime += dt;
  if (!player) return;
  const PLAYERSTATE& round = LocalPlayerState();
  inGameScreen->SetAmmoText(0, player->GetAmmo(), round.ammo);
  inGameScreen->SetScore(0, round.score, round.extraHits);
}

int ENTKVT1GAME::PostUpdate(float dt) {
  cameras->PostUpdate(dt);
  if (player) player->PostUpdate(dt);
  return kVisitChildren;
}

int ENTKVT1GAME::OnEntityRemoved(ENTBASE& other) {
  if (&other == inputEntity) inputEntity = nullptr;
  // Without this the arrow camera would go on in its state with nothing left to follow. With no
  // projectile tracked the comparison cannot match, as other is a real entity.
  if (&other == cameras->TrackedProjectile()) SetState(ST_NORMAL);
  return kVisitChildren;
}

int ENTKVT1GAME::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_REMOVEPROJECTILES) {
    RemoveProjectiles();
    return kSkipChildren;
  }
  // The service has first refusal; the stage sees only the events that it does not take.
  if (!HandleServiceEvent(code, data)) HandleStageEvent(code, data);
  return kVisitChildren;
}

void ENTKVT1GAME::HandleStageEvent(int code, const GameEventData& data) {
  // Null without a block, or for a player outside 0 to 3. Without the HasBlock test, the shared
  // zeros would read as player 0, and a script's bare event would count as a shot or a hit of the
  // local player.
  PLAYERSTATE* const round = HasBlock(data) ? GetPlayerState(data.Args().Int(0)) : nullptr;
  switch (code) {
    case KVT1_READYTOSTART:
      gCursorImage = kCursorHidden;
      return GAME::Instance()->ClearCursorOverride();
    case KVT1_START:
      return StartStage();
    case KVT1_STATIONEND:
      return AwardStationXp();
    case KVT1_CLAYLAUNCHED:
      // Clays count for the local player, whatever the event carries.
      ++LocalPlayerState().summary.claysLaunched;
      return;
    case KVT1_AMMOCHANGED:
      return RefreshWeaponAmmo();
    case KVT1_SHOTFIRED:
      if (round) ++round->shotsFired;
      return;
    case KVT1_TARGETHIT:
      if (round) ++round->hits;
      return;
    case KVT1_SHOTMISSED:
      if (round) round->streak = 0;
      return;
    case KVT1_PROJECTILEHIT:
      return scorer->OnProjectileHit(HitRecord::FromArgs(data.Args()));
    case KVT1_DESTRUCTIBLEHIT:
      return SlDebugString("Hit Destructable Object");
    case KVT1_ARROWRELEASED:
      // The arrow is the block's entry 2, so an event without a block has none to follow.
      if (HasBlock(data)) cameras->FollowArrow(data.Args().Entity(2));
      return;
    case KVT1_PROJECTILEEXPIRING:
      return cameras->AdjustArrowCam();
    case KVT1_SHOTLOST:
    case KVT1_SHOTLANDED:
      return cameras->EndShot();
    case KVT1_PROJECTILEDONE:
    case KVT1_ARROWDONE:
      return SetState(ST_NORMAL);
  }
}
