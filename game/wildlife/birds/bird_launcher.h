#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/sound/sample.h"

// An invisible place that releases groups of game birds into a cone: on command, on a timer, or when the main camera
// reaches a waypoint. The birds go under "Last" and outlive it.
class ENTBIRDLAUNCHER : public ENTTYPICAL {
  ENT_CLASS(ENTBIRDLAUNCHER, ENTTYPICAL, "BirdLauncher");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int DrawDev() override;
  int GameEvent(int code, const GameEventData& data) override;
  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override { pitch = angle; }
  float GetPitch() const override { return pitch; }

  void LaunchGroup();

 private:
  static constexpr float kNotCounting = -1;

  static void RegisterProperties(PropertyList<ENTBIRDLAUNCHER>& props);
  static void AddAutomaticLaunching(PropertyList<ENTBIRDLAUNCHER>& props);
  static void AddBirdInfo(PropertyList<ENTBIRDLAUNCHER>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  void OnDestroy() override;

  MAT4 ConeRotation(float pitchOffset) const;
  void LaunchOne(VECTOR3 from, float yawOffset, float pitchOffset);

  float yaw = 0, pitch = 0, roll = 0;
  float yawArc = 0, pitchArc = 0;  // the whole width and height of the cone
  float radius = 0;
  bool spawnInSphere = false;  // stored only
  std::string soundFile;

  float flushDurMin = 0, flushDurMax = 0;
  int launchGroupMin = 0, launchGroupMax = 0;  // the maximum is never reached, unless both are equal
  bool autoLaunch = false;
  float delayMin = 0, delayMax = 0;
  bool wptTriggered = false;
  bool turnOnFlush = false;
  float wptLaunchDelay = 0;
  std::string launchWptName;

  int initialState = 0;
  int speciesId = 0;
  float mslLimitMin = 0, mslLimitMax = 0;  // of the birds' ceiling
  float scaleMin = 0, scaleMax = 0;
  float timeToLive = 0;
  float timeOfFlight = 0;
  bool birdInvincible = false;

  ResRef<DS2SAMPLE> launchSound;
  size_t stocked = 0;  // birds made ready for it, of this species row
  int stockedSpecies = -1;
  EntRef<ENTBASE> launchWaypoint;
  float countdown = kNotCounting;
  float autoTimer = 0;
};
