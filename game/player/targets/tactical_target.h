#pragma once

#include <array>

#include "engine/platform/math/spring.h"
#include "engine/render/image/byte_map.h"
#include "engine/scene/props/static_object.h"

class DS2SAMPLE;

enum TargetBehavior { BEH_STATIC, BEH_POPUP, BEH_SLIDE };
enum TargetDifficulty { DIF_EASY, DIF_MEDIUM, DIF_HARD };

// A target of the archery and rifle ranges: it stands still, pops up about a pivot, or slides while it is up. A ray
// that hits it leaves its texture coordinates, at which the scoring reads the value image. Models face +Z.
class ENTTACTICALTARGET : public STATICOBJECT {
  ENT_CLASS(ENTTACTICALTARGET, STATICOBJECT, "TacticalTarget");

 public:
  static constexpr int kMaxHoles = 10;

  // Where a ray last hit any target.
  static inline VECTOR3 lastHitPoint;

  // The newest target; EntInstances gives them all.
  static ENTTACTICALTARGET* FirstInstance();

  ENTTACTICALTARGET();
  ~ENTTACTICALTARGET() override;

  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  void DrawDevOverlay() override;
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;

  // Also opens the target to hits, but leaves gotHit as it is.
  void PopUp();
  void PopDown();
  void OnHit();
  // The newest replaces the oldest of ten.
  void AddHole(VECTOR3 worldPoint);

  int HoleCount() const { return holeCount; }
  // Where a hole is drawn now.
  MAT4 HoleMatrix(int hole) const;

  std::string displayName;
  std::string targetValFile;          // an 8-bit TGA over the model's texture space
  std::optional<BYTEMAP> valueImage;  // from Start on
  float hitU = 0;                     // of the last hit
  float hitV = 0;

  TargetBehavior behavior = BEH_STATIC;
  bool allowSingleHit = true;  // these two are for the scoring
  TargetDifficulty difficulty = DIF_EASY;
  float popUpPeriod = 3;  // seconds up, with autoPopDown
  bool autoPopDown = true;
  bool popDownWhenHit = true;
  float popDownDelay = 0.5f;
  VECTOR3 pivotOffset;
  float pivotTime = 0.25f;
  float pivotAngle = kHalfPi;  // the yaw and the pitch of the fallen target
  float pivotPitch = 0;
  VECTOR3 slideDest;  // in model space
  float slideSpeed = 0.5f;
  bool reviewMode = false;  // it is listed in the station's results, and does not slide

  bool gotHit = false;    // since Start
  bool allowHit = false;  // a ray hits only while both are set
  bool notHit = true;
  bool poppedUp = false;

 private:
  struct Sound {
    std::string file;
    ResRef<DS2SAMPLE> sample;
  };

  static void RegisterProperties(PropertyList<ENTTACTICALTARGET>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void Play(const Sound& sound) const;
  void CountDown(float dt);
  void UpdatePopUp(float dt);
  void UpdateSlide(float dt);
  void Place();
  void PunchHoles() const;

  Sound popUpSound, popDownSound, slideSound, hitSound;

  float popTimer = 0;
  FLTSPRING pivotYawSpring;
  FLTSPRING pivotPitchSpring;

  bool sliding = false;
  float slideDistance = 0;
  float slideLength = 0;
  VECTOR3 slideDirection;

  ResRef<MDL3EX> holeModel;
  std::array<VECTOR3, kMaxHoles> holes;  // in model space
  int holeCount = 0;
  int nextHole = 0;
};
