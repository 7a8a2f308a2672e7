#pragma once

#include <array>
#include <string>

#include "engine/platform/math/spring.h"
#include "engine/scene/props/static_object.h"

struct MDL3MTRL;
struct MDL3NODE;

// A static object with moving parts: nodes that spin and a material that scrolls. Its model stays shared.
class ArticulatedObject : public STATICOBJECT {
  ENT_BASE_CLASS(ArticulatedObject, STATICOBJECT);

 public:
  struct ARTICUNODE {
    std::string name;
    int axis = 0;    // 0 is X, 1 is Y, anything else Z
    float rate = 1;  // radians a second
    float angle = 0;
    MDL3NODE* node = nullptr;  // of the model that the object holds
  };

  struct ARTICUMATERIAL {
    std::string name;
    float xRate = 1, yRate = 1;  // texture widths a second
    float xPos = 0, yPos = 0;
    MDL3MTRL* material = nullptr;
  };

  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  std::array<ARTICUNODE, 4> nodes;          // files reach the first two
  std::array<ARTICUMATERIAL, 2> materials;  // only the first scrolls

 protected:
  // The two ends of the property list.
  static void AddParts(PropertyList<ArticulatedObject> props);
  static void AddCommandsAndFlags(PropertyList<ArticulatedObject> props);
  // The last two groups of AddParts.
  static void AddNodes(PropertyList<ArticulatedObject> props);
  static void AddMaterial(PropertyList<ArticulatedObject> props);

  // Draws the model while its parts are turned and scrolled.
  virtual void DrawPosed();
};

// Wheels, sails, belts and brooks.
class ARTICUMODEL : public ArticulatedObject {
  ENT_CLASS(ARTICUMODEL, ArticulatedObject, "ArticuModel");

  static void RegisterProperties(PropertyList<ARTICUMODEL>& props);
};

// A small flying thing that wanders within an upright cylinder around where it started.
class MOTEARTICUMODEL : public ArticulatedObject {
  ENT_CLASS(MOTEARTICUMODEL, ArticulatedObject, "MoteArticuModel");

 public:
  int Start() override;
  int Update(float dt) override;

  float moteRadius = 0.31f;
  float moteHeight = 0.31f;
  float moteSpeed = 0.061f;

 private:
  static void RegisterProperties(PropertyList<MOTEARTICUMODEL>& props);
  void Retarget();

  VECTOR3 home;
  VECTOR3 current;
  VECTOR3 velocity;
  float elapsed = 0;  // since it chose its target
  float retargetTime = 0;
  FLTSPRING headingSpring;
};
