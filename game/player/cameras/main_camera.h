#pragma once

#include "engine/scene/cameras/spring_camera.h"
#include "game/player/cameras/camera_rail.h"
#include "game/player/shaker.h"
#include "game/player/wobble.h"

// The camera through which the player sees and aims. It glides along a chain of camera waypoints, and lays the player's
// aim, kicks, sway, a walking bob and the offsets of scripts over that. Stages name theirs "MainCamera".
class ENTKVT1CAMERA : public ENTTYPICAL {
  ENT_CLASS(ENTKVT1CAMERA, ENTTYPICAL, "Kvt1Camera");

 public:
  enum class SpeedMode { kFromWaypoints, kFromData, kExplicit };

  static const char* StaticClassName() { return classDesc.name; }

  int Init() override;
  int Start() override;
  // Hands the wobble settings on, and looks the target up.
  int Recalc() override;
  // Comma and period step from waypoint to waypoint.
  int HandleInput(const SLINPUTEVENT& event) override;
  int Update(float dt) override;
  int Draw() override;
  std::optional<ENTVIEWINFO> GetView() override;
  // The view as it would be with this aim, and all else as at the last update; it is not shared with picking.
  ENTVIEWINFO ViewAimedAt(float yaw, float pitch) const;

  // Every update overwrites both with those of the view before it. A level view has the pitch pi / 2.
  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override { pitch = angle; }
  float GetPitch() const override { return pitch; }

  // The view

  void SetFov(float radians, float smoothTime) { SteerSpring(fovSpring, radians, smoothTime); }
  void SnapFov(float radians) { fovSpring.current = fovSpring.target = radians; }
  void KickShake(float pitchKick, float moveTime, float backTime) { shaker.Kick3(pitchKick, moveTime, backTime); }
  void KickShake5(float pitchKick, float rollKick, float yawKick, float moveTime, float backTime) {
    shaker.Kick5(pitchKick, rollKick, yawKick, moveTime, backTime);
  }
  void WobbleOn() { wobble.On(); }
  void WobbleOff() { wobble.Off(); }
  // From now on it looks at the first entity that has this one's name.
  void SetTarget(const ENTBASE& entity);

  // The path

  // Heads for that waypoint, from the one that it was heading for.
  void SetWaypoint(ENTCAMERAWAYPOINT2& waypoint);
  // Goes on from that waypoint. With null it stands still.
  void JumpToWaypoint(ENTCAMERAWAYPOINT2* waypoint);
  // The two sources set the speed again at each waypoint.
  void SetSpeed(float unitsPerSecond, float smoothTime);
  void SetSpeedFromWaypoints(float smoothTime);
  void SetSpeedFromData(float smoothTime);
  // To a point a little further along the path; not a unit vector, and zero at the path's end. None without a path.
  std::optional<VECTOR3> GetTravelDirection() const;

  // The shooter writes these every frame.
  float aimYaw = 0;
  float aimPitch = 0;
  VECTOR3 aimShift;  // right, up, forward
  float cursorTilt = 0;
  float cursorPan = 0;

  // The offsets of scripts.
  FLTSPRING pan;  // to the left
  FLTSPRING tilt;
  FLTSPRING roll;  // does not reach the view
  SPRINGVECTOR3 posOffset;

  FLTSPRING fovSpring;
  FLTSPRING speedSpring;
  CAMSHAKER shaker;
  CAMWOBBLE wobble;

  // These reach the wobble at the next Recalc.
  float wobbleFreq = 0;
  float wobbleMagMin = 0;
  float wobbleMagMax = 0;
  float wobbleRampTime = 0;
  bool canWobble = false;

  EntRef<ENTCAMERAWAYPOINT2> entCurWaypoint;  // the one that it is heading for
  EntRef<ENTCAMERAWAYPOINT2> entPrevWaypoint;
  EntRef<ENTCAMERAWAYPOINT2> stopWaypoint;
  std::string initWaypoint;  // where the first update starts the path
  int branch = 0;            // the next link to take at each waypoint that has it
  float speed = 0;           // for SetSpeedFromData
  VECTOR3 travelDirection;   // the unit vector to entCurWaypoint
  VECTOR3 prevPos;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1CAMERA>& props);

  void StartPath();
  void NextWaypoint();
  void PrevWaypoint();
  void Travel(float dt);
  void ReachWaypoint(ENTCAMERAWAYPOINT2& waypoint);
  void TrackHead(float dt);
  void UpdateEffects(float dt);
  MAT4 EffectsMatrix(float pitch) const;
  MAT4 ComposeWorldMatrix(float yaw, float pitch) const;
  void ComposeView();

  bool pathStarted = false;
  SpeedMode speedMode = SpeedMode::kFromWaypoints;
  RailSegment segment;
  float travelled = 0;  // along the segment
  RailSegment::Progress progress;

  bool entRelative = false;  // it looks at the target, not along the path
  std::string targetName;
  EntRef<ENTBASE> target;
  VECTOR3 lookPoint;
  MAT4 facing = Mat4Identity();  // the rotation towards it

  float yaw = 0;
  float pitch = 0;
  float cursorTiltFact = 0;
  float cursorPanFact = 0;
  bool alwaysDrawDev = false;

  bool bobEnable = false;
  float bobRate = 0;
  float bobPitchMag = 0;
  float bobRollMag = 0;
  float bobTime = 0;
  float bobCosine = 0;

  bool headTrackEnable = false;
  bool headFound = false;
  float headXTransFact = 0;
  float headYTransFact = 0;
  SPRINGVECTOR3 head;

  // Stored only.
  float breathFreq = 0;
  float breathMag = 0;
  float headXRotFact = 0;
  float headYRotFact = 0;
};

// The script library "Camera".
void LbRegisterCameraLib();
