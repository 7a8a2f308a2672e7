#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/world/water/water_surface.h"

class ENTREFLECTIONPLANE;

// A lake, pond or river: a rippled rectangle that shows a reflection plane's picture or the environment cube. All of
// them together tell where the world has water.
class ENTWATERPLANE2 : public WaterSurface {
  ENT_CLASS(ENTWATERPLANE2, WaterSurface, "WaterPlane2");

 public:
  static constexpr float kNoWater = std::numeric_limits<float>::lowest();

  // The highest plane at the point's x and z, or null.
  static ENTWATERPLANE2* WaterAt(VECTOR3 point);
  // The height of that plane, or kNoWater.
  static float WaterHeightAt(VECTOR3 point);
  // The height of this plane, if the point's x and z are within it or on its edge. Its orientation does not count.
  std::optional<float> HeightAt(VECTOR3 point) const;

  int Start() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override { return kVisitChildren; }

  int CollisionQuery(ENTCOLLISIONQUERY& query) override;
  uint32_t GetHitQueries() const override { return kHitBySegment; }
  // From above or from below.
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;

  // How far its bumps can shift where the reflection is read, as a share of the picture's width and height: the
  // steepest slope of the bump map, or an eighth when the map cannot be read.
  float BumpReach() const { return bumpReach; }

  std::string reflPlaneName;
  bool useEnviro = false;  // the cube in place of the reflection

 private:
  static void RegisterProperties(PropertyList<ENTWATERPLANE2>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  static void SetUpReflection();
  static void SetUpCube();

  const I3DTEXTURE2* MirroredPicture() const;

  EntRef<ENTREFLECTIONPLANE> reflectionPlane;
  ResRef<I3DTEXTURE2> bump;
  ResRef<I3DTEXTURE2> cube;
  float bumpReach = 0;

  // Stored only.
  float x360MinAlpha = 0;
  float specMul = 0;
  float specPow = 0;
};
