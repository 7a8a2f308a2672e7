#pragma once

#include "engine/platform/math/spring.h"
#include "game/player/player.h"
#include "game/player/shotgun_reticle.h"

class ENTFEAR;
class ENTWEAPON1BOW;

// The player of the shooting stages. It turns mouse, keys and pad into the main camera's aim and the weapon's trigger
// and zoom. It looks about only while it has a pad index.
class ENTSHOOTERPLAYER : public ENTKVT1PLAYER {
  ENT_CLASS(ENTSHOOTERPLAYER, ENTKVT1PLAYER, "ShooterPlayer");

 public:
  enum class State { kWaiting = 1, kArmed = 2, kReloading = 3, kFiring = 5, kBinoculars = 8 };

  int Init() override;
  int Start() override;
  int HandleInput(const SLINPUTEVENT& event) override;
  void LoseKeyboard() override;
  int GameEvent(int code, const GameEventData& data) override;
  int Update(float dt) override;
  // Moves the player and its weapon to where the camera has got in this frame. The game object calls it.
  int PostUpdate(float dt) override;
  int Draw() override;
  void SetPos(VECTOR3 position) override;

  void Activate() override;
  void Deactivate() override;
  void Refresh() override { Recalc(); }
  void SetOrientation(const MAT4& matrix) override;
  const VECTOR3* GetAimDirection() const override { return &aimDirection; }
  void CreateNoiseFear(float radius, int type, float duration) override;
  void SetPlayerId(int id) override { playerIndex = gamepadIndex = id; }
  void SetReticleColor(float red, float green, float blue) override;
  void SetReticleColorPacked(uint32_t argb) override { reticleColor = argb; }
  void SetWeaponFlags(uint32_t mask) override;
  void ClearWeaponFlags(uint32_t mask) override;
  int GetAmmo() const override;
  int GetClipCapacity() const override;

  // The pins of this bow with this sight, in that player's "PinSetup.ini". Both do nothing without a bow.
  void LoadPinSetup(std::string_view loginName);
  void SavePinSetup(std::string_view loginName);

  State GetState() const { return state; }

  int playerIndex = 0;  // only player 0 has the keyboard and the mouse
  bool bobbing = false;
  bool controlEnabled = true;
  bool safeWhenEmpty = false;
  bool autoReload = false;
  int clipOverride = 0;   // a magazine size in place of the weapon's; 0 for none
  int speedTrapLoad = 0;  // rounds still to be pushed into the weapon
  float strafeDist = 1.2f;
  bool perfectAim = false;  // only says so on the screen
  bool pinsChanged = false;
  uint32_t reticleColor = 0xFFFFFFFF;

  float yawTarget = 0;
  float pitchTarget = 0;  // downwards

 protected:
  void OnDestroy() override;

 private:
  // What is held down.
  struct Controls {
    bool mouseTrigger = false;
    bool mouseZoom = false;
    bool fireKeyHeld = false;
    bool zoomKeyHeld = false;
    int strafeInput = 0;  // -1 to the left, 1 to the right
    bool duckInput = false;
    bool pinUp = false;
    bool pinDown = false;
    bool pinLeft = false;
    bool pinRight = false;
  };

  static void RegisterProperties(PropertyList<ENTSHOOTERPLAYER>& props);

  void ReadControlStyle();
  void HandleKey(int scanCode, bool down);
  void RequestReload();
  void Steady();
  void SetAutoReload(bool on);
  void LoadSpeedTrap();
  void ResetSlow();
  void ResetImmediate();
  void BlankReticle();

  void FeedWeapon(ENTWEAPON1BASE& held);
  void Look(const ENTWEAPON1BASE& held);
  void CastAimRay(ENTWEAPON1BASE& held);
  void SteerCamera();
  void ZoomCamera(const ENTWEAPON1BASE& held);
  void UpdateState(const ENTWEAPON1BASE& held);
  void ChangeState(State next);

  ENTWEAPON1BOW* Bow() const;
  void SelectPin(int pin);
  void AdjustPins(float dt);
  std::string PinSection() const;

  State state = State::kWaiting;
  Controls controls;
  float mouseDX = 0;
  float mouseDY = 0;
  int selectedPin = -1;  // the whole sight
  bool weaponZoomed = false;

  FLTSPRING yawSpring;
  FLTSPRING pitchSpring;
  FLTSPRING strafeSpring;
  FLTSPRING duckSpring;

  // On the screen, from -1 to 1. The view turns, so it stays in the middle.
  float aimX = 0;
  float aimY = 0;
  VECTOR3 aimOrigin;
  VECTOR3 aimDirection;

  ShotgunReticle shotgunReticle;
  EntRef<ENTFEAR> noiseFear;

  // Stored only.
  bool practiceMode = false;
  int padControlStyle = 0;
  float minBulletCamDist = 8;
  float maxBulletCamDist = 20;
  EntRef<ENTBASE> attacker;
};
