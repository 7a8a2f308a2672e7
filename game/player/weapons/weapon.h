#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/platform/math/spring.h"
#include "engine/platform/sound/voice.h"

class ANIMMODEL;
class ENTKVT1CAMERA;
class MDL3EX;
class TEXFONT2;

// What bows and guns share. A weapon follows the player's view; the player writes its inputs every frame, and the
// weapon decides when to shoot. Its creator fills in the values of a weapon row and then starts it.
class ENTWEAPON1BASE : public ENTTYPICAL {
  ENT_BASE_CLASS(ENTWEAPON1BASE, ENTTYPICAL);

 public:
  // Values of projectileType. Any other is a bullet too.
  static constexpr int kProjectileShot = 1;
  static constexpr int kProjectileNone = 2;
  static constexpr int kProjectileBullet = 3;

  ENTWEAPON1BASE();
  ~ENTWEAPON1BASE() override;

  // Loads the models and the sounds, and finds "MainCamera".
  int Start() override;
  VECTOR3 GetDirection() const override { return aimDirection; }

  void Activate() { active = true; }
  void Deactivate() {
    active = false;
    lastPos.reset();  // being carried to the next station is no motion for a shot to inherit
  }
  // After Start, once the game object has made the weapon.
  virtual void OnCreated() {}
  virtual void RequestReload() {}
  virtual int GetRoundsLoaded() const = 0;
  // No more than ammoSupply.
  virtual void LoadRounds(int count) {}
  virtual bool IsZoomed() const = 0;
  virtual bool IsAimed() const = 0;
  virtual bool IsReloading() const { return false; }
  virtual bool IsFiring() const { return false; }

  // Each is clamped to -1..1.
  void SetAimPoint(float x, float y);

  // From the weapon row

  int PlayerId = 0;
  std::string modelFile;  // all files are below ENTTYPICAL::gDp
  std::string animFile;   // a skinned model in place of the static one
  std::array<std::string, 2> shotSoundFiles;
  std::string chamberSoundFile;
  std::string reloadSoundFile;
  std::string breatheSoundFile;
  std::string breatheInSoundFile;

  int clipCapacity = 0;
  int ammoSupply = 0;  // the rounds that the player owns, loaded ones among them
  int projectileType = 0;
  float projectileSpeed = 0;  // metres a second
  float aimSlop = 0.01f;      // the most that a shot strays, in radians
  float aimPitchBias = 0;     // downwards
  int damageNear = 0;
  int damageMid = 0;
  int damageFar = 0;
  float zoomFact = 1;
  float mouseRateFact = 1;  // while zoomed
  bool drawPeepSight = false;
  bool scoped = false;  // zooming hides the weapon and shows the scope
  bool fullAuto = false;

  float recoilMagZ = -0.075f;
  float recoilMagYaw = 0.075f;
  float recoilMagPitch = -0.2f;
  float recoilDecay = 0.3f;
  float recoilMagView = 0.1f;

  // The poses, relative to the view: lowered, aimed and zoomed.
  VECTOR3 safeOffset, safeRot;
  VECTOR3 aimOffset, aimRot;
  VECTOR3 zoomOffset, zoomRot;

  // From the player

  bool active = true;
  bool controlEnabled = false;
  float trigger = 0;
  float zoomInput = 0;
  bool steady = false;  // the breath is held
  bool bobbing = false;
  bool autoReload = false;
  bool safeWhenEmpty = false;
  int clipOverride = 0;  // a magazine size in place of clipCapacity; 0 for none
  float aimX = 0;
  float aimY = 0;
  VECTOR3 aimOrigin;
  VECTOR3 aimDirection;
  VECTOR3 aimTarget;

  // For developers

  bool perfectAim = false;  // no slop
  bool drawAimRay = false;
  bool drawProjectileRay = false;
  bool forceAim = false;
  bool forceZoom = false;
  bool forceSafe = false;

  // Results

  MAT4 poseMatrix = Mat4Identity();  // the model matrix with the pose and the recoil
  VECTOR3 launchDirection;           // of the next shot
  FLTSPRING zoomSpring;              // the magnification

 protected:
  static constexpr size_t kFileNameSize = 260;
  static constexpr int kSoundGroup = 10;

  struct Pose {
    VECTOR3 offset, rotation;
  };
  struct Poses {
    Pose safe, aim, zoom;
  };

  // Runs of the property lists.
  static void AddPlacement(PropertyList<ENTWEAPON1BASE> props);
  static void AddPoses(PropertyList<ENTWEAPON1BASE> props, const Poses& defaults);
  static void AddAiming(PropertyList<ENTWEAPON1BASE> props, float defaultPitchBias);
  static void AddDevelopment(PropertyList<ENTWEAPON1BASE> props);

  void OnDestroy() override;

  // Null for an empty name.
  static ResRef<MDL3EX> LoadModel(std::string_view file);
  static ResRef<DS2SAMPLE> LoadSound(std::string_view file);
  // Of the skinned model; -1 for none.
  int FindBone(std::string_view bone) const;
  // Where shots live: under "First", or else under the weapon.
  ENTBASE* ShotParent();

  void SetPoseTarget(VECTOR3 offset, VECTOR3 rotation);
  // The steps of Update.
  void TrackMotion(float dt);
  void AdvancePose(float dt);
  void Breathe(bool aiming, float dt);

  // The two parts of poseMatrix that the springs and the walking bob give.
  MAT4 HeldPose() const;
  MAT4 BobShift() const;
  // Chooses launchDirection, with a fresh slop, and gives the velocity along it.
  VECTOR3 AimShot();
  // The sound and the camera's kick.
  void ReportShot();

  void DrawBody(float alpha);
  static void DrawPart(const MDL3EX* part, const MAT4& matrix);
  void DrawAimRay(VECTOR3 from) const;
  // The shot's speed, and with drawAimRay the range.
  void DrawDebugInfo();

  ResRef<MDL3EX> model;
  std::unique_ptr<ANIMMODEL> skinnedModel;
  ResRef<DS2SAMPLE> drySound;
  ResRef<DS2SAMPLE> reloadSound;
  ResRef<DS2SAMPLE> chamberSound;
  ResRef<DS2SAMPLE> breatheSound;
  DS2VOICE breatheVoice;
  EntRef<ENTKVT1CAMERA> mainCamera;

  SPRINGVECTOR3 offsetSpring;
  SPRINGVECTOR3 rotSpring;
  VECTOR3 velocity;

 private:
  static constexpr float kBreathTime = 5;

  void LoadBody();
  void LoadSounds();
  void UpdateCollisionBox();

  std::array<ResRef<DS2SAMPLE>, 2> shotSounds;
  ResRef<DS2SAMPLE> breatheInSound;
  ResRef<TEXFONT2> font;
  int gunBone = -1;

  std::optional<VECTOR3> lastPos;
  float bobClock = 0;
  float bobX = 0;
  float bobY = 0;
  float breathTimer = kBreathTime;
  bool steadyLatch = false;

  // Stored only.
  float handling = 1;
  int ammoId = -1;
};
