/*
 * Draws a tree in up to three levels of detail, bends it with a sine sway, and answers collision
 * and ray tests against it. Start loads the models and takes the bounding box, Recalc derives the
 * still placement and the world box from that, Update computes the sway, and Draw builds a second,
 * swaying matrix. The hit tests use what Recalc stored, so a change to the position, angles or
 * scale reaches them after the next Recalc.
 */
#include "engine/world/vegetation/tree.h"

#include <cmath>

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/model/mdl3ex.h"

namespace {

constexpr size_t kPathLength = 260;
constexpr float kRayLength = 10000;

ResRef<MDL3EX> LoadModel(const std::string& file) {
  return file.empty() ? nullptr : Mdl3ExLoad(ENTTYPICAL::gDp.Make(file));
}

}  // namespace

ENTTREE1::ENTTREE1() = default;
ENTTREE1::~ENTTREE1() = default;

void ENTTREE1::RegisterProperties(PropertyList<ENTTREE1>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position:");
  props.Vector3("pos", &ENTTREE1::pos).Step(0.02f);
  props.Bool("agl", &ENTTREE1::agl, true);
  props.Float("aglOffset", &ENTTREE1::aglOffset, 1);
  props.Caption("Orientation:");
  props.Angle("yaw", &ENTTREE1::yaw);
  props.Angle("pitch", &ENTTREE1::pitch);
  props.Angle("roll", &ENTTREE1::roll);
  props.Caption("Construction:");
  props.Vector3("scale", &ENTTREE1::scale, {1, 1, 1});
  props.String("modelFile", &ENTTREE1::modelFile, kPathLength);
  props.String("modelFile1", &ENTTREE1::modelFile1, kPathLength);
  props.Float("lod1Dist", &ENTTREE1::lod1Dist, 30);
  props.String("modelFile2", &ENTTREE1::modelFile2, kPathLength);
  props.Float("lod2Dist", &ENTTREE1::lod2Dist, 60);
  props.Float("visFactor", &ENTTREE1::visFactor, 1).Range(0.1f, 10, 0.1f);
  props.Int("alphaRef", &ENTTREE1::alphaRef, 128).Range(-1, 255, 1);
  props.Caption("Animation:");
  props.Float("XShearMag", PROP_FIELD(xShear.mag)).Range(0, kHalfPi, 0.001f);
  props.Float("XShearRate", PROP_FIELD(xShear.rate)).Range(0, 10, 0.1f);
  props.Float("ZShearMag", PROP_FIELD(zShear.mag)).Range(0, kHalfPi, 0.001f);
  props.Float("ZShearRate", PROP_FIELD(zShear.rate)).Range(0, 10, 0.1f);
  props.Bool("clsnBox", &ENTTREE1::clsnBox, true);
  props.Int("clsnCats", &ENTTREE1::clsnCats);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
  props.Caption("Functions:");
  AddStartCommand(props);
}

void ENTTREE1::RegisterClassProperties(ClassPropertyList& props) { props.Float("gShearMagFact", &gShearMagFact, 1); }

int ENTTREE1::Init() {
  Super::Init();
  SetDefaults();
  // Set after SetDefaults so that these win over the registered defaults, which are true for both.
  agl = clsnBox = false;
  SetFlags(EF_DRAWREFLECTION);
  xShear.phase = SlRandFloat(kPi);
  zShear.phase = SlRandFloat(kPi);
  return 0;
}

int ENTTREE1::Start() {
  Super::Start();
  ClearFlags(EF_SELECTED);
  SetFlags(EF_CASTSHADOW);

  model = model1 = model2 = nullptr;
  model = LoadModel(modelFile);
  model1 = LoadModel(modelFile1);
  model2 = LoadModel(modelFile2);
  if (!model) SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", gDp.Make(modelFile).c_str());
  // A tree without triangles still gets a unit box, so that it can be hit.
  boundingBox = HasTriangles() ? model->Root()->box : BoxSetSize(1, 1, 1);
  return Recalc();
}

// The wind bends the tree in its own space, before it is turned.
MAT4 ENTTREE1::Placement(float shearX, float shearZ) const {
  MAT4 matrix = Mat4Scaling(scale);
  Mat4ShearByY(matrix, shearX, shearZ);
  Mat4RotateY(matrix, yaw);
  Mat4RotateX(matrix, pitch);
  Mat4RotateZ(matrix, roll);
  matrix.SetPosition(pos);
  return matrix;
}

int ENTTREE1::Recalc() {
  SnapToTerrain();
  modelMatrix = Placement(0, 0);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

int ENTTREE1::Update(float) {
  // The phase is a shift in time, so it is multiplied by the rate too. With phase 1, rate 2, mag
  // 0.1 and a factor of 1, time 0 gives sin(2) * 0.1, about 0.091.
  for (Shear* shear : {&xShear, &zShear})
    shear->current = std::sin((shear->phase + GameScaledTimeSeconds) * shear->rate) * shear->mag * gShearMagFact;
  return kVisitChildren;
}

// Compares squares, which saves a root. With distances of 30 and 60, a camera 45 away gives 2025,
// above 900 but not above 3600, so model1 is chosen. Past lod2Dist a missing model2 makes the tree
// vanish, while without model1 the near model serves at all distances.
const MDL3EX* ENTTREE1::ChooseModel() const {
  if (!model1 || gEngine.debug.treesKeepNearModel) return model;
  const float distanceSq = Vec3DistSq(pos, gView.cameraPos);
  if (distanceSq > FltSquare(lod2Dist)) return model2;
  return distanceSq > FltSquare(lod1Dist) ? model1 : model;
}

int ENTTREE1::Draw() {
  if (!ShouldDraw() || !model) return kVisitChildren;
  Mdl3SetLodScale(D3dGetViewDistScale() * visFactor);
  D3dSetWorld(Placement(xShear.current, zShear.current));
  // These are globals and not state of this tree, so the old values go back once it is drawn.
  const int alphaRefBefore = std::exchange(Mdl3ExAlphaRef, alphaRef);
  const bool nearestBefore = std::exchange(Mdl3ExNearestLevel, true);
  const bool cloudBefore = std::exchange(Mdl3ExCloudAtVertices, true);
  if (const MDL3EX* chosen = ChooseModel()) chosen->Draw();
  Mdl3ExCloudAtVertices = cloudBefore;
  Mdl3ExNearestLevel = nearestBefore;
  Mdl3ExAlphaRef = alphaRefBefore;
  return kVisitChildren;
}

bool ENTTREE1::HasTriangles() const { return model && model->Root(); }

// Call it only when HasTriangles holds, since it dereferences the model and its root.
bool ENTTREE1::HitsTriangles(VECTOR3 from, VECTOR3 to, VECTOR3& hit) const {
  return Mdl3Pick(*model->model, *model->Root(), from, to, hit, modelMatrix) > 0;
}

bool ENTTREE1::IsHitBy(ENTCOLLISIONQUERY& query) const {
  if (query.kind == CollisionKind::kBox) return BoxOverlapsBox(collisionBox, query.box);
  const SEGMENT3 segment{query.from, query.to};
  // The box test comes before the triangles and spares that work for segments that miss the box.
  if (query.kind != CollisionKind::kSegment || !SegmentHitsBox(collisionBox, segment)) return false;
  return HasTriangles() ? HitsTriangles(query.from, query.to, query.hitPoint)
                        : SegmentHitsLocalBox(segment, nullptr, boundingBox, modelMatrix);
}

int ENTTREE1::CollisionQuery(ENTCOLLISIONQUERY& query) {
  if (IsHitBy(query)) query.result = this;
  return 1;
}

std::optional<float> ENTTREE1::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  if (!RayHitsBox(collisionBox, {origin, direction}, 0, kRayLength)) return {};
  // Without triangles the hit stays at pos, so the distance is to the tree's position and not to
  // its box.
  VECTOR3 hit = pos;
  if (HasTriangles() && !HitsTriangles(origin, origin + direction * kRayLength, hit)) return {};
  return Vec3Distance(origin, hit);
}
