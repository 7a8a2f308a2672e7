#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/entity/ent_typical.h"
#include "game/session/game_tables.h"
#include "game/session/online/ws_client.h"
#include "game/session/records/player_state.h"
#include "game/session/records/profile.h"
#include "game/session/records/settings.h"

class CameraDirector;
class ENTANIMAL1;
class ENTBIRD1;
class ENTFISHKVT1;
class ENTKVT1PLAYER;
class ENTRETICLECURSOR1;
class ENTWEAPON1BASE;
class GameAssets;
class HitScorer;
class MENUGAMERUNNING;
class OwnedScript;
struct AnimalSpawn;
struct BirdSpawn;
struct FishSpawn;

// The game flags
constexpr int GF_READYTOSTART = 1;
constexpr int GF_DEBUGWAIT = 512;

// The camera states
constexpr int ST_NORMAL = 1;
constexpr int ST_ARROWCAM = 2;
constexpr int kStateShotResults = 3;
constexpr int kStateKillCam = 4;
constexpr int ST_CALLFORBIRD = 5;
constexpr int kStateSlowZoom = 6;

// How the round's reports to the service stand.
enum class ServerStatus { kAccepted, kPending, kFailed };

// The rule keeper. There is one, named "Game", under the root. It owns the settings, the profile, the players' rounds,
// the service client and the stage script; it builds the player, scores the hits and folds each round into the profile.
class ENTKVT1GAME : public ENTTYPICAL {
  ENT_CLASS(ENTKVT1GAME, ENTTYPICAL, "Kvt1Game");

 public:
  static constexpr int kPlayerCount = 4;
  static constexpr int kStationXp = 40;

  ENTKVT1GAME();
  ~ENTKVT1GAME() override;

  static constexpr std::string_view StaticClassName() { return "Kvt1Game"; }
  // Null when there is none.
  static ENTKVT1GAME* Instance();

  int Init() override;
  int Start() override;
  int Recalc() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  int Update(float dt) override;
  int PostUpdate(float dt) override;
  int GameEvent(int code, const GameEventData& data) override;
  int OnEntityRemoved(ENTBASE& other) override;

  // Camera, input and time (game_control.cpp)

  // Null changes nothing.
  void BindCamera(ENTBASE* camera);
  // Null leaves nobody in control.
  void BindInput(ENTBASE* entity);
  void BindCameraAndInput(ENTBASE* entity);
  void BindCameraAndInputByName(std::string_view entityName);
  // For the entity that has the input, and for the player.
  void EnableControl(bool enable) override;
  // One level deeper, one level shallower, exactly one level, and not paused at all.
  void PauseGame();
  void Resume() override;
  void ForcePause();
  void ResumeGame();
  bool IsPaused() const;
  void SetSpeedFactor(float factor) { speedFactor = factor; }
  // While a loading or saving screen is up.
  void BeginBusy();
  void EndBusy();
  // Leaves the camera state and enters another, or the same one again. Ignores what is no state.
  void SetState(int newState);
  int GetState() const { return state; }

  // Settings and profile files (game_files.cpp). Results are 0 or -1.

  int LoadConfig();
  void SaveConfig();
  void ApplySettings();
  void SetSavePassword(bool on) { settings.savePassword = on; }
  bool GetSavePassword() const { return settings.savePassword; }
  // A missing or damaged slot leaves a new profile. A damaged file is kept aside, and a file that could not be read
  // is left as it is and never saved over; either way the player is told.
  void LoadProfileSlot(std::string_view loginName, int slot);
  // Fails until a slot has been loaded. A failure is logged, and the player is told of the first of a run of them.
  int SaveProfile();
  // For a program that must end at once: the settings and the profile, as at a normal end.
  void SaveBeforeAbruptEnd();
  void LoadLanguageTables(int language);
  // Only the first call loads.
  void PreloadAssets();

  // The stage and its world (game_stage.cpp)

  void SetStageScriptPath(std::string_view file);
  void RunStageScript();
  // Runs the stage script to play a round. Until the round's end is in the hands of the end screens, only the script
  // can end it; should the script stop at an error before then, the stage is abandoned as a damaged one.
  void PlayStage();
  // Replaces the stage script. An empty name starts an empty one.
  void StartStageScript(std::string_view file);
  void PrepareStage();
  // The end screens take the round over: it ends now whatever its script does.
  void OnStageEnded() { roundInScript = false; }
  void DestroyWorld();
  void RemoveProjectiles();
  int GetCurrentStageId() const { return selectedStage ? selectedStage->id : 0; }
  // Null outside 0 to 3. Player 0 is the local one.
  PLAYERSTATE* GetPlayerState(int index) { return IsIndexOf(index, playerStates) ? &playerStates[index] : nullptr; }
  PLAYERSTATE& LocalPlayerState() { return playerStates[0]; }
  void ActivatePlayerState(int index);
  void DeactivatePlayerState(int index);

  // The player (game_player.cpp)

  void CreatePlayer(std::string_view className);
  ENTWEAPON1BASE* CreateWeapon();
  ENTRETICLECURSOR1* CreateReticle();

  // Wildlife (game_wildlife.cpp). A spawn gives null when it fails its chance, or lacks its path or species.

  void LoadAnimal(int species);
  void LoadBird(int species);
  ENTANIMAL1* SpawnAnimalOnPath(const AnimalSpawn& spawn);
  ENTANIMAL1* SpawnAnimalOnBranchingPath(const AnimalSpawn& spawn);
  ENTANIMAL1* SpawnAnimalAt(int species, VECTOR3 position, int firstState, float stateTimer);
  ENTBIRD1* SpawnBirdOnPath(const BirdSpawn& spawn);
  ENTFISHKVT1* SpawnFishInArea(const FishSpawn& spawn);
  void RemoveAllAnimals();

  // The end of a round, and ranks (game_progress.cpp). Discipline -1 is the current one; without one, all read 0.

  // Returns when the service has taken the remaining ammunition.
  void EndStage();
  // For a stage script that finds its stage cannot be played: logs why, tells the player, and goes back to the main
  // menu. The round is neither scored nor reported, and the profile stays as it was.
  void AbandonStage(std::string_view reason);
  void RecordStageStats();
  void UpdateStageBestScore();
  void AwardStationXp();
  // The first also raises the profile's rank-up flags.
  void UpdateRanks();
  void RecalcRanks();
  int GetRank(int discipline) const;
  int GetXp(int discipline) const;
  // 0 at the top rank.
  int GetNextRankXp(int discipline) const;
  int GetRankXp(int discipline) const;
  // From 0 to 1.
  float GetRankProgress(int discipline) const;
  void EvaluateAchievements();
  // True when it is met, and so earned.
  bool EvaluateAchievement(const AchievementInfo& achievement);

  // Equipment (game_equipment.cpp). Types are the kItem constants or a weapon's ammoType. Null for none.

  // With a parent of -1 any equipped item of the type will do, and failing that the first of the type.
  const ItemInfo* GetEquippedItem(int type, int parentId) const;
  const EquipInfo* GetEquippedItemData(int type, int parentId) const;
  const WeaponInfo* GetEquippedWeaponInfo(int type) const;
  // The weapon for the event category.
  const ItemInfo* GetEquippedWeaponItem() const;
  void UnequipItems(int type, int parentId);
  void EquipItem(int item);
  void EquipItemForParent(int item, int parentId);

  // The service (game_service.cpp)

  void Logout() { client.Logout(); }
  // For the time after the page that sells coins was opened.
  void ScheduleBalanceRefresh();
  void CheatRank10();

  GameAssets& Assets() { return *assets; }
  CameraDirector& Cameras() { return *cameras; }

  // What it owns
  GameTables tables;
  Settings settings;
  Profile profile;
  WSCLIENT client;
  std::array<PLAYERSTATE, kPlayerCount> playerStates;
  bool profileLoaded = false;
  bool savingEnabled = true;

  // What the menus choose
  int currentDiscipline = kNoDiscipline;
  int eventCategory = -1;  // kCategory bits
  const StageInfo* selectedStage = nullptr;
  int stageSlot = 0;  // the stage's index in its table, and in the profile's best scores
  int selectedAmmoItem = 0;
  int colorMode = 0;

  // The stage in play
  int gameFlags = 0;  // GF_ bits
  bool stageRunning = false;
  bool practiceMode = false;  // targets and clays earn no coins and no experience
  bool hudHidden = false;
  int stageGuid = 0;
  float stageTimer = 0;        // seconds; it counts down past zero
  float elapsedStageTime = 0;  // seconds
  float lastStep = 0;
  EntRef<ENTKVT1PLAYER> player;
  EntRef<MENUGAMERUNNING> inGameScreen;
  EntRef<ENTBASE> gameCamera;
  EntRef<ENTBASE> inputEntity;

  // How the last arrow ended. Stage scripts clear and poll these.
  bool arrowLost = false;
  bool arrowHitWorld = false;
  bool arrowHitTarget = false;

  // The service
  int playerId = 0;
  bool online = false;
  ServerStatus serverStatus = ServerStatus::kAccepted;  // a failure stays until the next round is prepared
  int serverErrorCode = 0;                              // the event that reported the failure

 protected:
  void OnDestroy() override;

 private:
  friend CameraDirector;

  static void RegisterProperties(PropertyList<ENTKVT1GAME>& props);
  static void OnRegisterClass(std::string_view dataPath);

  void ForgetBindings();
  void CreateFishMessage();
  void UpdateStageClocks(float dt);
  void AbandonStageOfFailedScript();
  void HandleStageEvent(int code, const GameEventData& data);
  void StartStage();
  void ApplyDetailPreset();
  // Saves the settings as SaveConfig does, logging a failure. The text's failure, naming the file and its reason, or
  // empty.
  std::string WriteConfig();
  void SetDamagedProfileAside(const std::string& path);
  void SetUpAim(ENTKVT1PLAYER& newPlayer) const;
  void ShowLoadoutNames() const;

  bool HandleServiceEvent(int code, const GameEventData& data);
  void UpdateBalanceRefresh(float dt);
  void NoteReportFailed(int code);
  void StoreBalances();
  void StoreBalancesAndNotify();
  void StorePlayerName();
  void StoreXp(int discipline, int serviceDiscipline);
  void StoreInventory();
  void AddPurchasedItem(int quantity);
  void RefreshWeaponAmmo();
  void HandAmmoToWeapon();

  std::unique_ptr<GameAssets> assets;
  std::unique_ptr<CameraDirector> cameras;
  std::unique_ptr<HitScorer> scorer;
  std::unique_ptr<OwnedScript> stageScript;
  std::string stageScriptPath;
  bool roundInScript = false;  // a round is played that only its stage script can bring to an end
  EntRef<ENTBASE> fishMessage;
  EntRef<ENTBASE> reticle;
  std::string untouchableSlot;  // a profile file that could not be read, and so is not to be saved over
  bool saveFailureShown = false;
  bool settingsFailureShown = false;
  float balanceRefreshTimer = 0;
  int balanceRefreshesLeft = 0;
  float speedFactor = 1;
  int state = ST_NORMAL;

  // Kept for scripts and the editor.
  float arrowTimeScale = 0.4f;
  float bowFishQtePreDelay = 1;
  float bowFishQtePeriod = 2;
  float bowFishBeholdPeriod = 3;
  float clayHitBonus = 9;
  int branch = 0;
  bool scriptMenuActive = false;
};

// Makes the entity the camera of the view "Scene" and switches its control on. Null changes nothing.
void EntSetSceneCamera(ENTBASE* camera);
