#pragma once

#include "engine/scene/cameras/spring_camera.h"

class ENTSCENEVIEW;

// A camera that takes over the view for a moment of the stage: it chases one entity and looks at another. Whoever
// drives it writes its fields and springs directly. It updates every frame, whether a view shows it or not.
class ENTKVT1CAMBASE : public ENTSPRINGCAMERA {
  ENT_BASE_CLASS(ENTKVT1CAMBASE, ENTSPRINGCAMERA);

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

  // Both take null, and recalculate.
  void SetTarget(ENTBASE* entity);
  void SetLookAt(ENTBASE* entity);

  EntRef<ENTBASE> followTarget;
  bool followOffsetOn = false;
  VECTOR3 followOffset;   // in the followed entity's frame
  bool smoothPos = true;  // otherwise the spring snaps to its target

  EntRef<ENTBASE> lookTarget;
  bool lookOffsetOn = false;  // only the arrow cameras heed it
  VECTOR3 lookOffset;         // in the frame of the entity looked at
  bool smoothLook = true;

  bool ignoreTimeScale = false;  // slow motion does not slow the camera
  float distToEnt = 2;           // of the results camera

 protected:
  static void RegisterProperties(PropertyList<ENTKVT1CAMBASE>& props);

  // The step that the camera takes in an update of dt.
  float TimeStep(float dt) const;
  // Where the look spring is to go.
  virtual VECTOR3 LookPointOn(const ENTBASE& target) const { return target.CopyPos(); }
};

// Starts the camera from what "Scene", or else "TopScreenScene", shows now, and makes it that view's camera. Gives the
// camera; null, with nothing changed, without it, without such a view or while the view has no camera.
ENTKVT1CAMBASE* EntCameraFromSceneView(ENTBASE* anyEntity, ENTKVT1CAMBASE* camera);

// Puts the camera where the view's own is. False when that gives no view.
bool TakeOverView(const ENTSCENEVIEW& view, ENTSPRINGCAMERA& camera);

// The two cameras for an arrow in flight differ only in how the game sets them up.
class ENTKVT1CAMARROWBASE : public ENTKVT1CAMBASE {
  ENT_BASE_CLASS(ENTKVT1CAMARROWBASE, ENTKVT1CAMBASE);

 protected:
  VECTOR3 LookPointOn(const ENTBASE& target) const override;
};

class ENTKVT1CAMARROW1 : public ENTKVT1CAMARROWBASE {
  ENT_CLASS(ENTKVT1CAMARROW1, ENTKVT1CAMARROWBASE, "Kvt1CamArrow1");

  static void RegisterProperties(PropertyList<ENTKVT1CAMARROW1>& props);
};

class ENTKVT1CAMARROW2 : public ENTKVT1CAMARROWBASE {
  ENT_CLASS(ENTKVT1CAMARROW2, ENTKVT1CAMARROWBASE, "Kvt1CamArrow2");

  static void RegisterProperties(PropertyList<ENTKVT1CAMARROW2>& props);
};

// Watches an animal fall.
class ENTKVT1CAMANIMALKILL : public ENTKVT1CAMBASE {
  ENT_CLASS(ENTKVT1CAMANIMALKILL, ENTKVT1CAMBASE, "Kvt1CamAnimalKill");

  static void RegisterProperties(PropertyList<ENTKVT1CAMANIMALKILL>& props);
};

// Circles the followed entity, at the angles and the radius that its three springs give in that entity's frame.
class ENTKVT1CAMBULLET : public ENTKVT1CAMBASE {
  ENT_CLASS(ENTKVT1CAMBULLET, ENTKVT1CAMBASE, "Kvt1CamBullet");

 public:
  int Init() override;
  int Update(float dt) override;

  FLTSPRING azimuth;
  FLTSPRING elevation;
  FLTSPRING radius;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1CAMBULLET>& props);
};
