#pragma once

#include "engine/scene/cameras/spring_camera.h"
#include "engine/scene/props/articulated_model.h"

class ENTKVT1CAMERA;

// A model that rides with the main camera, turned the way that it travels: a boat or a cart. Two of its nodes may spin.
class ENTFOLLOWERBASE : public ArticulatedObject {
  ENT_BASE_CLASS(ENTFOLLOWERBASE, ArticulatedObject);

 public:
  int Init() override;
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

 protected:
  // How both property lists begin.
  static void AddRideAndNodes(PropertyList<ENTFOLLOWERBASE> props);

  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the parts are posed already; drawing them as a plain model
  void DrawPosed() override { STATICOBJECT::Draw(); }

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

  static void RegisterProperties(PropertyList<ENTARTICUCAMERAFOLLOWER>& props);
};
