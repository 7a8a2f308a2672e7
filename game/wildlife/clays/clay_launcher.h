#pragma once

#include <array>
#include <string>

#include "engine/platform/sound/sample.h"
#include "engine/scene/props/static_object.h"

// A trap machine, without a model of its own. It throws clays along its forward axis: on command, or some time after
// the main camera has reached a waypoint.
class ENTCLAYPIGEONLAUNCHER : public STATICOBJECT {
  ENT_CLASS(ENTCLAYPIGEONLAUNCHER, STATICOBJECT, "ClayPigeonLauncher");

 public:
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;
  int GameEvent(int code, const GameEventData& data) override;

  void LaunchSingle();
  void LaunchDouble();

 private:
  static constexpr float kNotCounting = -1;

  static void RegisterProperties(PropertyList<ENTCLAYPIGEONLAUNCHER>& props);
  static void AddLaunching(PropertyList<ENTCLAYPIGEONLAUNCHER>& props);
  void OnDestroy() override;
  void FollowAttached();
  float ClaySize() const;

  bool attachToEntity = false;
  std::string attachToName;
  VECTOR3 attachOffset;
  std::string soundFile;
  float arc = 0.785398f;  // the whole width of the spread
  float velMin = 18.32f, velMax = 18.32f;
  float adjustLifetime = 0;
  float birdScale = 4;
  bool babyLaunch = false;
  bool actAsRabbit = false;
  float rabbitLoss = 0.875f;
  bool drawArc = false;
  int clayType = 0;  // 1 smaller, 2 smallest; 3 and 4 the same, but the first of a pair has the full size
  int numClays = 1;
  bool wptTriggered = false;
  float wptLaunchDelay = 0;
  std::string launchWptName;
  bool soundActive = false;
  std::string claySoundFile;
  bool curving = false;
  float curvature = 0;

  ResRef<DS2SAMPLE> launchSound;
  // What its clays use, kept between throws.
  std::array<ResRef<MDL3EX>, 3> clayModels;
  ResRef<DS2SAMPLE> claySound;
  EntRef<ENTBASE> attached;
  MAT4 attachMatrix = Mat4Identity();
  EntRef<ENTBASE> launchWaypoint;
  float countdown = kNotCounting;
  int claysSincePair = 0;
};
