/*
 * Registers the script commands of the library "Camera". Path and speed commands go through the
 * camera's methods, while the offset commands set spring targets that the camera's Update then
 * approaches. Scripts give angles in degrees, and the conversion to radians happens here.
 */
#include "engine/entity/ent_tree.h"
#include "engine/entity/script/script_library.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "game/player/cameras/main_camera.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453f;

ENTCAMERAWAYPOINT2* FindWaypoint(ENTKVT1CAMERA& camera, std::string_view name) {
  return EntFind<ENTCAMERAWAYPOINT2>(camera.GetRoot(), name);
}

}  // namespace

void LbRegisterCameraLib() {
  // clang-format off
  LbRegisterLibrary("Camera", {
      {"JumpToWaypoint", [](ENTKVT1CAMERA& camera, std::string_view name) {
         // An unknown name gives null, which leaves the camera without a current waypoint, so it
         // stops travelling.
         camera.JumpToWaypoint(FindWaypoint(camera, name));
       }},
      {"StopAtWaypoint", [](ENTKVT1CAMERA& camera, std::string_view name) {
         // An unknown name clears the stop that was set before.
         camera.stopWaypoint = FindWaypoint(camera, name);
       }},
      {"SetTarget", [](ENTKVT1CAMERA& camera, ENTBASE& target) { camera.SetTarget(target); }},
      {"SetSpeed", [](ENTKVT1CAMERA& camera, float speed, float time) { camera.SetSpeed(speed, time); }},
      {"SetSpeedFromWaypoints", [](ENTKVT1CAMERA& camera, float time) { camera.SetSpeedFromWaypoints(time); }},
      {"SetSpeedFromData", [](ENTKVT1CAMERA& camera, float time) { camera.SetSpeedFromData(time); }},
      {"SetPanOffset", [](ENTKVT1CAMERA& camera, float degrees, float time) {
         // The camera subtracts its pan from the yaw, so the minus here cancels out: 90 degrees is
         // stored as about -1.57 and adds 1.57 to the yaw.
         SteerSpring(camera.pan, degrees * -kRadiansPerDegree, time);
       }},
      {"SetTiltOffset", [](ENTKVT1CAMERA& camera, float degrees, float time) {
         SteerSpring(camera.tilt, degrees * kRadiansPerDegree, time);
       }},
      {"SetRollOffset", [](ENTKVT1CAMERA& camera, float degrees, float time) {
         SteerSpring(camera.roll, degrees * kRadiansPerDegree, time);
       }},
      {"SetHeightOffset", [](ENTKVT1CAMERA& camera, float height, float time) {
         // Height shares one spring with the x and z offsets, and so one smooth time. A later
         // SetPosOffset with time 0.1 also hurries a height change that was begun with time 1.
         camera.posOffset.target.y = height;
         camera.posOffset.smoothTime = time;
       }},
      {"SetPosOffset", [](ENTKVT1CAMERA& camera, float x, float z, float time) {
         camera.posOffset.target.x = x;
         camera.posOffset.target.z = z;
         camera.posOffset.smoothTime = time;
       }},
      {"SetFov", [](ENTKVT1CAMERA& camera, float degrees, float time) {
         camera.SetFov(degrees * kRadiansPerDegree, time);
       }},
  });
  // clang-format on
}
