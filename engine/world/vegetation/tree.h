#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class MDL3EX;

// A tree that sways in the wind, has simpler models for the distance, and stops shots with its trunk.
class ENTTREE1 : public ENTTYPICAL {
  ENT_CLASS(ENTTREE1, ENTTYPICAL, "Tree1");

 public:
  // Multiplies the sway of every tree.
  static inline float gShearMagFact = 1;

  ENTTREE1();
  ~ENTTREE1() override;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  void SetYaw(float angle) override { yaw = angle; }
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override { pitch = angle; }
  float GetPitch() const override { return pitch; }

  // These meet the tree where it stands in still air.
  int CollisionQuery(ENTCOLLISIONQUERY& query) override;
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;
  uint32_t GetHitQueries() const override { return kHitByAll; }

 private:
  // The sway along one axis.
  struct Shear {
    float mag = 0;
    float rate = 0;
    float phase = 0;
    float current = 0;
  };

  static void RegisterProperties(PropertyList<ENTTREE1>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnUnloadClass() { gShearMagFact = 1; }

  MAT4 Placement(float shearX, float shearZ) const;
  // Null when nothing is to be drawn.
  const MDL3EX* ChooseModel() const;
  bool HasTriangles() const;
  bool HitsTriangles(VECTOR3 from, VECTOR3 to, VECTOR3& hit) const;
  bool IsHitBy(ENTCOLLISIONQUERY& query) const;

  float yaw = 0;
  float pitch = 0;
  float roll = 0;
  VECTOR3 scale;
  std::string modelFile;
  std::string modelFile1;
  std::string modelFile2;
  float lod1Dist = 0;
  float lod2Dist = 0;
  float visFactor = 0;
  int alphaRef = 0;
  Shear xShear;
  Shear zShear;
  bool clsnBox = false;  // stored only

  ResRef<MDL3EX> model;
  ResRef<MDL3EX> model1;
  ResRef<MDL3EX> model2;
};
