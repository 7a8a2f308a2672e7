#pragma once

#include <memory>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/world/terrain/terrain_query.h"

struct TERRAINCORE;

// A height field, and what can be asked of it. The world's terrain is the one named "Terrain". The queries ignore the
// entity's position. Until its properties are loaded or it is started, it is flat at 0 and nothing hits it.
class ENTTERRAINBASE : public ENTGROUND {
  ENT_BASE_CLASS(ENTTERRAINBASE, ENTGROUND);

 public:
  ENTTERRAINBASE();
  ~ENTTERRAINBASE() override;

  // CachedTerrain with all its queries. May be null.
  static ENTTERRAINBASE* Cached();

  // 0 outside the grid, and on its far edges.
  float HeightAt(VECTOR3 point) const override;
  // Never below the water level of TERRAINQUERY.
  float SurfaceHeightAt(VECTOR3 point) const;
  // Straight up outside the grid.
  VECTOR3 NormalAtXZ(float x, float z) const;
  VECTOR3 NormalAt(VECTOR3 point) const { return NormalAtXZ(point.x, point.z); }
  void QueryPoint(VECTOR3 point, TERRAINQUERY& query) const;
  // Only kCastHit is a hit, and only then is `hit` written.
  int CastRay(VECTOR3 origin, VECTOR3 direction, VECTOR3& hit) const;
  // Answers kTerrainRay and kTerrainSegment; -1 for any other kind.
  int QueryHit(ENTCOLLISIONQUERY& query);
  // From 0 to 1. Holds until the next draw.
  int SetDetail(float level);

  bool Pick(ENTPICKQUERY& query) override;
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;

  void LoadProps(std::string_view file) override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override { return kSkipChildren; }
  int DrawDev() override;

  // Null until it is built.
  TERRAINCORE* Core() const { return core.get(); }

  bool fullAmbient = true;
  bool drawOutlines = false;
  bool drawCloudShadows = true;
  float detailControl = 48;  // half the reach of the finest level of detail, in cells
  float detailUTile = 16;
  float detailVTile = 16;
  float scale = 1;
  float elvScale = 1;
  int tileWidth = 512;  // cells
  int tileHeight = 512;
  std::string mapName;
  std::string baseTexName;
  std::string detailTexName;
  std::string terrainTexPath;

 protected:
  static void AddGridProperties(PropertyList<ENTTERRAINBASE> props);
  static void AddDebugProperties(PropertyList<ENTTERRAINBASE> props);

  void OnDestroy() override;
  void DrawCore(bool cloudShadows);

  std::unique_ptr<TERRAINCORE> core;

 private:
  void BuildCore();

  bool wireNextFrame = false;

  // Stored only.
  bool drawDetailMap = false;
  float detailDist = 56;
  float farCull = 4000;
  int test = 0;
};
