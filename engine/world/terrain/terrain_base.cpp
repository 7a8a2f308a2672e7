/*
 * Keeps a TERRAINCORE built from the entity's properties and passes drawing and height, normal and
 * ray queries on to it. LoadProps or Start builds the core, whichever comes first, and Recalc
 * copies the scale and detail tiling into it again. Until then each query gives a fallback instead
 * of touching the null core. The drawing settings are written to the core at each DrawCore, so
 * what other calls leave in those fields lasts only until then.
 */
#include "engine/world/terrain/terrain_base.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/view.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/terrain/terrain_draw.h"

namespace {

constexpr float kLodDistanceAtNoDetail = 512;
constexpr float kLodDistanceAtFullDetail = 32;

ResRef<I3DTEXTURE2> LoadIfNamed(const std::string& name) {
  return name.empty() ? nullptr : I3DTEXTURE2::Load(ENTTYPICAL::gDp.Make(name));
}

}  // namespace

ENTTERRAINBASE::ENTTERRAINBASE() { SetFlags(EF_DRAWREFLECTION); }

ENTTERRAINBASE::~ENTTERRAINBASE() = default;

ENTTERRAINBASE* ENTTERRAINBASE::Cached() { return EntCast<ENTTERRAINBASE>(CachedTerrain()); }

// The list is taken by value as one of the base class, so that a derived class can pass its own
// list and have it converted.
void ENTTERRAINBASE::AddGridProperties(PropertyList<ENTTERRAINBASE> props) {
  constexpr size_t kMaxPath = TerrainLayerFiles::kMaxPath;
  props.Bool("fullAmbient", &Self::fullAmbient);
  props.Float("detailControl", &Self::detailControl, 48);
  props.Bool("drawDetailMap", &Self::drawDetailMap);
  props.Float("detailUTile", &Self::detailUTile, 16);
  props.Float("detailVTile", &Self::detailVTile, 16);
  props.Float("detailDist", &Self::detailDist, 100);
  props.Float("scale", &Self::scale, 1);
  props.Float("elvScale", &Self::elvScale, 1);
  props.Float("farCull", &Self::farCull, 4000);
  props.String("mapName", &Self::mapName, kMaxPath);
  props.String("baseTexName", &Self::baseTexName, kMaxPath);
  props.String("detailTexName", &Self::detailTexName, kMaxPath);
  props.String("terrainTexPath", &Self::terrainTexPath, kMaxPath);
  props.Int("tileWidth", &Self::tileWidth, 512);
  props.Int("tileHeight", &Self::tileHeight, 512);
  props.Bool("drawCloudShadows", &Self::drawCloudShadows, true);
}

void ENTTERRAINBASE::AddDebugProperties(PropertyList<ENTTERRAINBASE> props) {
  props.Caption("Debug");
  props.Bool("drawOutlines", &Self::drawOutlines);
  props.Int("test", &Self::test);
}

void ENTTERRAINBASE::LoadProps(std::string_view file) {
  Super::LoadProps(file);
  BuildCore();
}

void ENTTERRAINBASE::BuildCore() {
  // The core is built once. Properties loaded again later do not reload the elevation or the
  // textures; only what Recalc and DrawCore copy still takes effect.
  if (core) return;
  core = TerCreate(tileWidth, tileHeight);
  TerSetScale(*core, scale);  // entities that start earlier already ask for heights
  TerLoadElevation(*core, gDp.Make(mapName), elvScale);
  core->baseTexture = LoadIfNamed(baseTexName);
  core->detailTexture = LoadIfNamed(detailTexName);
  core->texturePath = gDp.Make(terrainTexPath);
  // Comes last, when the core already holds its texture path and base texture.
  TerLoadTileTextures(*core);
}

int ENTTERRAINBASE::Start() {
  Super::Start();
  BuildCore();
  // Virtual, so a derived class's Recalc runs here, with the core already built.
  Recalc();
  return 1;
}

int ENTTERRAINBASE::Recalc() {
  if (!core) return 0;
  core->detailUTile = detailUTile;
  core->detailVTile = detailVTile;
  TerSetScale(*core, scale);
  return 0;
}

void ENTTERRAINBASE::OnDestroy() {
  // Sent before the base class's part of the destruction, while this entity still has its core.
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

void ENTTERRAINBASE::DrawCore(bool cloudShadows) {
  core->eye = gView.cameraPos;
  core->lodDistance = detailControl;
  // The exchange uses up DrawDev's request, so the wireframe lasts one draw unless DrawDev asks
  // again or drawOutlines is set.
  core->wireframe = std::exchange(wireNextFrame, false) || drawOutlines;
  core->cloudShadows = cloudShadows;

  // Kept so that the full white ambient reaches this terrain only and not what is drawn after it.
  const VECTOR3 ambient = gRenderState.ambient;
  if (fullAmbient) D3dSetAmbient({1, 1, 1});
  TerDraw(*core);
  if (fullAmbient) D3dSetAmbient(ambient);
}

int ENTTERRAINBASE::DrawDev() {
  if (core && TestClassFlags(ECF_DRAWDEV)) {
    TerDrawLodMap(*core);
    wireNextFrame = true;
  }
  return kVisitChildren;
}

float ENTTERRAINBASE::HeightAt(VECTOR3 point) const { return core ? TerHeightAt(*core, point.x, point.z) : 0; }

float ENTTERRAINBASE::SurfaceHeightAt(VECTOR3 point) const {
  return core ? TerSurfaceHeightAt(*core, point.x, point.z) : 0;
}

VECTOR3 ENTTERRAINBASE::NormalAtXZ(float x, float z) const {
  // Set beforehand because it is also the answer when there is no core or when TerNormalAt leaves
  // it alone.
  VECTOR3 normal = kUp;
  if (core) TerNormalAt(*core, x, z, normal);
  return normal;
}

void ENTTERRAINBASE::QueryPoint(VECTOR3 point, TERRAINQUERY& query) const {
  if (!core) {
    // The whole query is overwritten, whatever was asked for, and only the caller's flags are
    // kept. With a core, just the parts named by the flags are filled in.
    query = {.x = point.x, .z = point.z, .surface = TERRAINQUERY::kGround, .normal = kUp, .flags = query.flags};
    return;
  }
  if (query.flags & TERRAINQUERY::kWantHeight) TerQueryHeight(*core, point.x, point.z, query);
  if (query.flags & TERRAINQUERY::kWantNormal) TerNormalAt(*core, point.x, point.z, query.normal);
}

int ENTTERRAINBASE::CastRay(VECTOR3 origin, VECTOR3 direction, VECTOR3& hit) const {
  return core ? TerCastRay(*core, origin, direction, hit) : kCastMiss;
}

int ENTTERRAINBASE::QueryHit(ENTCOLLISIONQUERY& query) {
  if (query.kind != CollisionKind::kTerrainRay && query.kind != CollisionKind::kTerrainSegment) return -1;
  // 0 says that the kind of query was handled, not that something was hit; a hit shows only in
  // query.result.
  if (!core) return 0;
  const int result = query.kind == CollisionKind::kTerrainRay
                         ? TerCastRay(*core, query.from, query.direction, query.hitPoint)
                         : TerCastSegment(*core, query.from, query.to, query.hitPoint);
  if (result == kCastHit) query.result = this;
  return 0;
}

int ENTTERRAINBASE::SetDetail(float level) {
  // Level 0 gives 512, 0.5 gives 272 and 1 gives 32. lerp does not clamp, so a level beyond 0 to 1
  // goes past these ends.
  if (core) core->lodDistance = std::lerp(kLodDistanceAtNoDetail, kLodDistanceAtFullDetail, level);
  return 1;
}

bool ENTTERRAINBASE::Pick(ENTPICKQUERY& query) {
  if (!TestClassFlags(ECF_SELECTABLE)) return false;
  const std::optional<float> distance = RayHitTest(query.origin, query.direction);
  // The query keeps the nearest hit so far: at distance 50 the terrain does not replace an entity
  // at 30, yet the result is still true because the ray met it.
  if (distance && *distance < query.distance) {
    query.hit = this;
    query.distance = *distance;
  }
  return distance.has_value();
}

std::optional<float> ENTTERRAINBASE::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  VECTOR3 hit;
  if (CastRay(origin, direction, hit) != kCastHit) return {};
  // Measured between the points, so it does not depend on the length of direction and can be
  // compared with other entities' distances.
  return Vec3Distance(origin, hit);
}
