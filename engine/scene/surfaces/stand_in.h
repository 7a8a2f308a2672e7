#pragma once

#include "engine/entity/ent_typical.h"

// Files and the editor spell the torus this way.
enum StandInType { ST_BOX, ST_SPHERE, ST_CONE, ST_CYLINDER, ST_CAPSULE, ST_PLANE, ST_TAURUS };

// A lit, coloured shape with a collision box, for a marker or a model that is still missing.
class ENTSTANDIN1 : public ENTTYPICAL {
  ENT_CLASS(ENTSTANDIN1, ENTTYPICAL, "StandIn1");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  // Its children are not drawn.
  int Draw() override;

  VECTOR3 scale;
  float pitch = 0;
  float yaw = 0;
  float roll = 0;
  int type = ST_BOX;  // what is no StandInType gives the box
  VECTOR4 diffuse;
  VECTOR4 specular;

 private:
  static void RegisterProperties(PropertyList<ENTSTANDIN1>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  int shape = ST_BOX;  // the type as of the last Recalc
};
