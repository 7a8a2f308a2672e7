/*
 * Loads, places, draws and hit-tests a prop whose model is shared with others. Start fetches the
 * model and its bounds, then Recalc turns position, angles and scale into the matrices and
 * collision box that drawing and hit tests read. Since the model is shared, Draw writes this
 * object's switches into it just before drawing.
 */
#include "engine/scene/props/static_object.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/world/sky/time_of_day.h"

namespace {

// One phase for each bit of the mask in SetModelSwitches; a shift by 32 or more would be
// undefined.
constexpr int kFlashPhases = 32;
// In multiples of the ray's direction, so it is a distance only for a direction of unit length.
constexpr float kRayLength = 10000;

// One clock for all objects of the class, so it is dropped when the class is reset or unloaded.
EntRef<ENTTIMEOFDAY> timeOfDay;

}  // namespace

void STATICOBJECT::AddPlacement(PropertyList<STATICOBJECT> props) {
  props.Caption("Position:");
  props.Vector3("pos", &STATICOBJECT::pos).Step(0.02f);
  props.Bool("agl", &STATICOBJECT::agl, true);
  props.Float("aglOffset", &STATICOBJECT::aglOffset, 1);
  AddOrientation(props);
}

void STATICOBJECT::AddOrientation(PropertyList<STATICOBJECT> props) {
  props.Caption("Orientation:");
  props.Angle("yaw", &STATICOBJECT::yaw).Range(0, kTwoPi, ToRadians(1));
  props.Angle("pitch", &STATICOBJECT::pitch).Range(0, kTwoPi, ToRadians(1));
  props.Angle("roll", &STATICOBJECT::roll).Range(0, kTwoPi, ToRadians(1));
}

void STATICOBJECT::AddModel(PropertyList<STATICOBJECT> props) {
  props.Caption("Misc:");
  props.Vector3("scale", &STATICOBJECT::scale, {1, 1, 1});
  props.String("modelFile", &STATICOBJECT::modelFile, kFileNameSize);
  props.Float("visFactor", &STATICOBJECT::visFactor, 1).Range(0.1f, 10, 0.1f);
  props.Bool("clsnBox", &STATICOBJECT::clsnBox, true);
}

void STATICOBJECT::AddLightTimes(PropertyList<STATICOBJECT> props) {
  props.Float("lightsOn", &STATICOBJECT::lightsOn, kDusk);
  props.Float("lightsOff", &STATICOBJECT::lightsOff, kDawn);
}

void STATICOBJECT::RegisterProperties(PropertyList<STATICOBJECT>& props) {
  AddName(props);
  AddDrawLayer(props);
  AddPlacement(props);
  AddModel(props);
  AddLightTimes(props);
  props.Bool("fogEnable", &STATICOBJECT::fogEnable, true);
  props.Int("mapIcon", &STATICOBJECT::mapIcon, -1);
  props.Int("clsnCats", &STATICOBJECT::clsnCats);
  AddStartCommand(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW, EF_PARENTRELATIVE, EF_PASSABLE});
  props.Int("alphaRef", &STATICOBJECT::alphaRef, -1).Range(-1, 255, 1);
}

void STATICOBJECT::OnResetClass() { timeOfDay = nullptr; }

void STATICOBJECT::OnUnloadClass() {
  timeOfDay = nullptr;
  drawInReflections = false;
}

int STATICOBJECT::Init() {
  flashPhase = SlRandInt(kFlashPhases);
  return Super::Init();
}

int STATICOBJECT::Start() {
  const std::string path = gDp.Make(modelFile);
  StartWithModel(Mdl3ExLoad(path), path);
  return 1;
}

void STATICOBJECT::StartWithModel(ResRef<MDL3EX> loaded, std::string_view path) {
  Super::Start();
  model.Reset();
  FindTimeOfDay();
  SetModel(std::move(loaded), path);
  // Comes after SetModel, because the collision box is made from the new bounding box.
  Recalc();
}

void STATICOBJECT::FindTimeOfDay() {
  // A world without a clock is spared a search for each prop.
  if (!timeOfDay && EntFirstInstance<ENTTIMEOFDAY>()) timeOfDay = EntFind<ENTTIMEOFDAY>(GetRoot());
}

void STATICOBJECT::SetModel(ResRef<MDL3EX> loaded, std::string_view path) {
  model = std::move(loaded);
  if (!model) SlLog(SLLOG_LOAD, "** WARNING ** could not find %s\n", std::string(path).c_str());
  boundingBox = HasGeometry() ? model->Root()->box : BoxSetHalfSize(0.5f);
}

bool STATICOBJECT::HasGeometry() const { return model && model->Root(); }

int STATICOBJECT::Recalc() {
  // Comes first because the matrix takes pos further down.
  SnapToTerrain();
  modelMatrix = Mat4Scaling(scale);
  Mat4RotateY(modelMatrix, yaw);
  Mat4RotateX(modelMatrix, pitch);
  Mat4RotateZ(modelMatrix, roll);
  modelMatrix.SetPosition(pos);
  // This is the final world matrix unless FollowParent replaces it with one relative to the
  // parent.
  localMatrix = worldMatrix = modelMatrix;
  FollowParent();
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

void STATICOBJECT::FollowParent() {
  if (TestFlags(EF_PARENTRELATIVE) && Parent()) worldMatrix = localMatrix * Parent()->GetWorldMatrix();
}

int STATICOBJECT::Draw() {
  // Repeated at each draw because the parent may have moved since the last Recalc. It precedes the
  // early return so that children, which are visited even when this object is not drawn, find a
  // current world matrix.
  FollowParent();
  if (!ShouldDraw() || !model) return kVisitChildren;

  const bool fogBefore = gRenderState.pipeline.fog.enabled;
  // The alpha reference and the fog switch are global, so both are put back after the draw for
  // whatever is drawn next.
  const int alphaRefBefore = std::exchange(Mdl3ExAlphaRef, alphaRef);
  D3dSetFogEnable(fogEnable);
  SetModelSwitches();
  DrawModelAt(worldMatrix);
  Mdl3ExAlphaRef = alphaRefBefore;
  D3dSetFogEnable(fogBefore);
  return kVisitChildren;
}

int STATICOBJECT::DrawReflection() { return drawInReflections ? Super::DrawReflection() : kVisitChildren; }

bool STATICOBJECT::AreLightsOn() const {
  const ENTTIMEOFDAY* const clock = timeOfDay;
  // The lit span crosses midnight, hence the "or". With the defaults of about 0.79 and 0.25, the
  // lights are on at 0.9 and at 0.1 but off at 0.5. This needs lightsOn to be later than
  // lightsOff; with 0.2 and 0.5 every time of day would pass. Without a clock the lights stay off.
  return clock && (clock->time > lightsOn || clock->time < lightsOff);
}

void STATICOBJECT::SetModelSwitches() const {
  model->glowsOn = model->lightsOn = AreLightsOn();
  model->staticShadow = TestFlags(EF_RECEIVESHADOW);
  // A single bit: phase 5 gives the mask 32.
  model->glowPhaseMask = 1u << flashPhase;
}

void STATICOBJECT::DrawModelAt(const MAT4& matrix) const {
  Mdl3SetLodScale(D3dGetViewDistScale() * visFactor);
  D3dSetWorld(matrix);
  model->Draw();
}

int STATICOBJECT::CollisionQuery(ENTCOLLISIONQUERY& query) {
  // A box query is settled by the collision box alone; only a segment goes on to the triangles.
  // Other kinds leave the result untouched.
  const bool hit = (query.kind == CollisionKind::kBox && BoxOverlapsBox(query.box, collisionBox)) ||
                   (query.kind == CollisionKind::kSegment && IsHitBySegment(query));
  if (hit) query.result = this;
  return 1;
}

bool STATICOBJECT::IsHitBySegment(ENTCOLLISIONQUERY& query) const {
  const SEGMENT3 segment{query.from, query.to};
  // A cheap rejection before the costlier tests below.
  if (!SegmentHitsBox(collisionBox, segment)) return false;
  if (!HasGeometry()) return SegmentHitsLocalBox(segment, nullptr, boundingBox, modelMatrix);
  const std::optional<VECTOR3> point = PickModel(query.from, query.to);
  if (point) query.hitPoint = *point;
  return point.has_value();
}

std::optional<float> STATICOBJECT::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  const RAY3 ray{origin, direction};
  if (!RayHitsBox(collisionBox, ray, 0, kRayLength)) return {};
  // Without geometry the distance is measured to pos, not to the surface of the cube.
  const std::optional<VECTOR3> point = HasGeometry() ? PickModel(origin, ray.At(kRayLength)) : pos;
  if (!point) return {};
  return Vec3Distance(origin, *point);
}

// Callers must check HasGeometry first, since both the model and its root are dereferenced here.
std::optional<VECTOR3> STATICOBJECT::PickModel(VECTOR3 from, VECTOR3 to) const {
  VECTOR3 point;
  if (Mdl3Pick(*model->model, *model->Root(), from, to, point, modelMatrix) == 0) return {};
  return point;
}
