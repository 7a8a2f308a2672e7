#pragma once

#include "engine/world/water/water_surface.h"

// Water that mirrors nothing: two animated, drifting textures multiplied together and lit. Nothing can hit it.
class ENTWATERPLANE1 : public WaterSurface {
  ENT_CLASS(ENTWATERPLANE1, WaterSurface, "WaterPlane1");

 public:
  int Update(float dt) override;
  int Draw() override;
  int CollisionQuery(ENTCOLLISIONQUERY& query) override { return 1; }

 private:
  static void RegisterProperties(PropertyList<ENTWATERPLANE1>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  static void SetUpMaterial();
};
