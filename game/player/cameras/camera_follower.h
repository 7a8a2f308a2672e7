#pragma once

#include <array>

#include "engine/scene/cameras/spring_camera.h"
#include "engine/scene/props/model_motion.h"
#include "engine/scene/props/static_object.h"

class ENTKVT1CAMERA;

// A model that rides with the main camera, turned the way that it travels: a boat or a cart. Two of its nodes may spin.
class ENTFOLLOWERBASE : public STATICOBJECT {
  ENT_BASE_CLASS(ENTFOLLOWERBASE, STATICOBJECT);

 public:
  int Start() override;
  int Update(float dt) override;
  // Also brings the world matrix up to date: the camera may have moved after this entity's update.
  int Draw() override;

  // They turn the model, and its offset with it, about the camera.
  void SetYawOffset(float radians, float smoothTime) { SteerSpring(yawOffset, radians, smoothTime); }
  void SetPitchOffset(float radians, float smoothTime) { SteerSpring(pitchOffset, radians, smoothTime); }
  void SetRollOffset(float radians, float smoothTime) { SteerSpring(rollOffset, radians, smoothTime); }

  void SetCamera(ENTKVT1CAMERA* camera);
  // A name that is no main camera's changes nothing.
  void SetCameraName(std::string_view camera);

  VECTOR3 offset;  // from the camera, in the frame of its travel
  std::array<SpinningNode, 2> parts;

 protected:
  // The two ends of both property lists.
  static void AddRideAndParts(PropertyList<ENTFOLLOWERBASE> props);
  static void AddDrawFlags(PropertyList<ENTFOLLOWERBASE> props);

 private:
  void Place();

  std::string cameraName;
  EntRef<ENTKVT1CAMERA> entCamera;
  MAT4 orientation = Mat4Identity();
  FLTSPRING yawOffset;
  FLTSPRING pitchOffset;
  FLTSPRING rollOffset;
};

// The follower that the script library "CameraFollower" steers.
class ENTCAMERAFOLLOWER : public ENTFOLLOWERBASE {
  ENT_CLASS(ENTCAMERAFOLLOWER, ENTFOLLOWERBASE, "CameraFollower");

  static void RegisterProperties(PropertyList<ENTCAMERAFOLLOWER>& props);
};

// A follower with a material that scrolls, such as a wake or a belt.
class ENTARTICUCAMERAFOLLOWER : public ENTFOLLOWERBASE {
  ENT_CLASS(ENTARTICUCAMERAFOLLOWER, ENTFOLLOWERBASE, "ArticuCameraFollower");

 public:
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  ScrollingMaterial scroll;

 private:
  static void RegisterProperties(PropertyList<ENTARTICUCAMERAFOLLOWER>& props);
};
