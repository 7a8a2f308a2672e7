/*
 * Gives positioned entities their common behaviour: height above the terrain, collision, picking
 * and the view. They share one cached terrain, which FindTerrain fills from Start or
 * SnapToTerrain; GroundHeight reads the cache without searching, so heights count from 0 until a
 * terrain is found. Every ENTGROUND enters itself in a list while it exists, and that list decides
 * whether a search is worthwhile.
 */
#include "engine/entity/ent_typical.h"

#include <algorithm>
#include <vector>

#include "engine/entity/ent_dev_draw.h"
#include "engine/entity/ent_tree.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/draw/dev_draw.h"

namespace {

constexpr std::string_view kTerrainName = "Terrain";
constexpr float kRayLength = 100000;
constexpr float kViewFov = 1.0471976f;  // 60 degrees

EntRef<ENTGROUND> terrain;
// Spares a world without a terrain a search of the tree at each entity's start.
std::vector<const ENTGROUND*> grounds;

MAT4 WithoutTranslation(MAT4 matrix) {
  matrix.SetPosition({});
  matrix.m[3][3] = 1;
  return matrix;
}

}  // namespace

SLDATAPATH ENTTYPICAL::gDp;

ENTGROUND::ENTGROUND() { grounds.push_back(this); }

ENTGROUND::~ENTGROUND() { std::erase(grounds, this); }

ENTGROUND* ENTTYPICAL::CachedTerrain() { return terrain; }

void ENTTYPICAL::ForgetTerrain() { terrain = nullptr; }

float ENTTYPICAL::GroundHeight(VECTOR3 point) { return terrain ? terrain->HeightAt(point) : 0; }

void ENTTYPICAL::FindTerrain() {
  // The list may hold a ground from another tree, so passing this test does not promise a result:
  // the search covers this entity's own tree and gives null if the first entity of that name is no
  // ENTGROUND.
  const auto isTerrain = [](const ENTGROUND* ground) { return ground->HasName(kTerrainName); };
  if (!terrain && std::any_of(grounds.begin(), grounds.end(), isTerrain))
    terrain = EntFind<ENTGROUND>(GetRoot(), kTerrainName);
}

int ENTTYPICAL::Start() {
  FindTerrain();
  // Replaces any box set earlier, so a class with its own size must set it after this call.
  boundingBox = BoxSetHalfSize(0.5f);
  return 0;
}

int ENTTYPICAL::OnEntityRemoved(ENTBASE& other) {
  if (&other == CachedTerrain()) ForgetTerrain();
  return kVisitChildren;
}

int ENTTYPICAL::DrawDev() {
  if (TestClassFlags(ECF_DRAWDEV)) {
    DrawLabel(GetName());
    DevDrawBox(boundingBox.min, boundingBox.max, &modelMatrix);
  }
  return kVisitChildren;
}

void ENTTYPICAL::DrawLabel(std::string_view text) const { EntDevDrawLabel(pos, text); }

int ENTTYPICAL::GameEvent(int code, const GameEventData& data) {
  if (code == GE_RECALC) Recalc();
  return kVisitChildren;
}

std::optional<ENTVIEWINFO> ENTTYPICAL::GetView() {
  // The rigid inverse holds for rotation and translation, so the model matrix must carry no scale.
  // The eye comes from pos, and the two agree only while the matrix is up to date with it.
  return ENTVIEWINFO{.fov = kViewFov, .view = Mat4InverseRigid(modelMatrix), .eye = pos};
}

bool ENTTYPICAL::SetCollisionBox(const BOX3& box) {
  collisionBox = box;
  return true;
}

int ENTTYPICAL::CollisionQuery(ENTCOLLISIONQUERY& query) {
  if (query.ignore == this) return 0;
  const bool hit = (query.kind == CollisionKind::kSegment && SegmentHitsBox(collisionBox, {query.from, query.to})) ||
                   (query.kind == CollisionKind::kBox && BoxOverlapsBox(collisionBox, query.box));
  if (hit) query.result = this;
  // A hit gives 1, which skips the children. The walk goes on to siblings, and a later hit
  // replaces the result.
  return hit;
}

bool ENTTYPICAL::Pick(ENTPICKQUERY& query) {
  if (!TestClassFlags(ECF_SELECTABLE)) return false;
  const std::optional<float> distance = RayHitTest(query.origin, query.direction);
  if (distance && *distance < query.distance) {
    query.hit = this;
    query.distance = *distance;
  }
  // True means the ray hit, not that this entity became the nearest. With query.distance at 10, a
  // hit at 12 gives true and leaves the query as it was.
  return distance.has_value();
}

std::optional<float> ENTTYPICAL::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  if (!RayHitsBox(collisionBox, {origin, direction}, 0, kRayLength)) return {};
  return Vec3Distance(origin, pos);
}

std::optional<float> ENTTYPICAL::RayHitTestMax(VECTOR3 origin, VECTOR3 direction, float maxDistance) {
  const std::optional<float> distance = RayHitTest(origin, direction);
  // The limit applies to the distance to pos. A box that begins 5 away with pos at 7 is out of
  // reach for a limit of 6.
  return distance && *distance <= maxDistance ? distance : std::nullopt;
}

void ENTTYPICAL::SetAglPos(VECTOR3 position) {
  // The offset is kept apart from pos.y so that the entity can be snapped again without adding up
  // heights. For y = 2 over ground at 30, aglOffset is 2 and pos.y is 32; CopyAglPos gives 2
  // again.
  aglOffset = position.y;
  pos = position;
  pos.y += GroundHeight(position);
}

VECTOR3 ENTTYPICAL::CopyAglPos() const { return {pos.x, pos.y - GroundHeight(pos), pos.z}; }

void ENTTYPICAL::SnapToTerrain() {
  if (!agl) return;
  FindTerrain();
  if (terrain) pos.y = aglOffset + GroundHeight(pos);
}

// Leaves the model matrix at the origin; pos is not touched.
void ENTTYPICAL::SetModelRotation(const MAT4& rotation) { modelMatrix = WithoutTranslation(rotation); }

MAT4 ENTTYPICAL::CopyModelRotation() const { return WithoutTranslation(modelMatrix); }
