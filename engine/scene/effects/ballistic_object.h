#pragma once

#include "engine/scene/props/static_object.h"

class DS2SAMPLE;

// A small flying model: debris, a feather, a shell case. Its creator sets the members, starts it and leaves it alone;
// it destroys itself when its time is up or it has fallen below `minY`.
class ENTBALLISTICOBJECT : public STATICOBJECT {
  ENT_CLASS(ENTBALLISTICOBJECT, STATICOBJECT, "BallisticObject");

 public:
  // Values of `type`. With any other the object hangs still.
  static constexpr int kFreeFlight = 0;  // on a parabola, turning by `spin`
  static constexpr int kRigidBody = 1;   // bounces on the terrain

  int Start() override;
  int Update(float dt) override;
  // Whatever the draw flags and the layer say.
  int Draw() override;

  // Up to 10 units a second along each axis, and no turning.
  void RandomizeVelocity();

  int type = kFreeFlight;
  VECTOR3 accel;
  VECTOR3 linearVel;
  VECTOR3 spin;  // of free flight, in radians a second about X and Y
  MAT4 orientation = Mat4Identity();

  // Of a rigid body.
  VECTOR3 angles;
  VECTOR3 angularVel;
  VECTOR3 inertia = {1, 1, 1};
  float mass = 1;
  float restitution = 0;
  float radius = 0;  // kept between its centre and the ground
  VECTOR3 impulse;   // from the last contact with the ground; it acts as a force
  VECTOR3 contactArm;
  float impulseTimer = 0.1f;  // once it has run out, an impulse lasts one step

  float minY = 0;
  float lifetime = 0;           // seconds; 0 for no limit
  bool destroyOnExpire = true;  // whether those two end it
  ResRef<DS2SAMPLE> landSound;  // played below minY
  bool collides = false;        // stored only

 private:
  static void RegisterProperties(PropertyList<ENTBALLISTICOBJECT>& props);

  void Fly(float dt);
  void MoveRigidBody(float dt);
  void TurnRigidBody(float dt);
  void TouchGround();
  // True when the lifetime has just run out.
  bool Age(float dt);
  void PlaceModel();
};
