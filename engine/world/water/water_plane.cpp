/*
 * Draws a rectangle of water that shows a mirrored picture shifted by bumps, and answers where the
 * world has water. Start loads the textures and measures the bump map; Draw puts the picture, the
 * bumps and a mirror matrix into the material slots, from which the set-up functions build the
 * texture stages. The picture is a reflection plane's texture or a cube map. Materials, grid and
 * common textures are held once for the class, from its registration to its unloading. Height
 * queries ignore the plane's rotation, while ray and segment tests go through its model matrix.
 */
#include "engine/world/water/water_plane.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texels.h"
#include "engine/render/texture/texture.h"
#include "engine/world/water/reflection_plane.h"

namespace {

using enum gpu::Arg;

constexpr int kGridCells = 25;
constexpr float kRayLength = 100000;

struct Shared {
  ResRef<SHADER1> reflectionMaterial;
  ResRef<SHADER1> cubeMaterial;
  std::unique_ptr<MESHBUFFER> grid;
  ResRef<I3DTEXTURE2> fader;
  ResRef<I3DTEXTURE2> alpha;
} shared;

// From camera space to the place on the screen, as projected texture coordinates.
MAT4 ScreenProjection() {
  const auto& p = gTransforms.projection.m;
  // The halves bring a range of -1 to 1 down to a width of 1, and y is negated because v runs
  // downwards. The offset is scaled by depth so that it survives the projective division: a point
  // straight ahead gives (z * p22 / 2) / (z * p22), a half, the middle of the picture.
  return Mat4FromAxes({p[0][0] / 2, 0, 0}, {0, -p[1][1] / 2, 0}, {p[2][2] / 2, p[2][2] / 2, p[2][2]});
}

// The bumps shift the mirrored picture, which is then given its alpha and tinted. Gives the picture's stage, which
// still lacks its coordinates.
D3dStage UseRippledPicture() {
  const auto& matrices = gMaterialSlots.matrices;
  D3dSetBumpEnvMat00(1);
  D3dSetBumpEnvMat01(0);
  D3dSetBumpEnvMat10(0);
  D3dSetBumpEnvMat11(1);
  // A bump stage shifts the coordinates of the stage after it, so the bumps from slot 1 must be in
  // stage 0 and the picture from slot 0 in stage 1.
  D3dStageFromSlot(0, 1).Uv0().Transform(matrices[1]).Wrap().Linear().Color(gpu::kBumpEnvMap).NoAlpha();
  D3dStage(2).Texture(shared.alpha).Uv0().Transform(matrices[2]).Wrap().Linear();
  // Passes the shifted picture's colour on and takes only the alpha from this texture.
  D3dStage(2).Color(Select(kCurrent)).Alpha(Select(kTexture));
  D3dStage(3).Color(BlendByFactorAlpha(kCurrent, kFactor)).Alpha(Select(kCurrent));
  D3dStage(4).Off();
  return D3dStageFromSlot(1, 0).Linear().Color(Select(kTexture)).NoAlpha();
}

// The bump stage reads red and green as slopes from -1 to 1, which the bump matrix, the identity here, turns into the
// shift. Filtering mixes texels, so no shift is larger than the largest of a texel.
float SteepestBump(I3DTEXTURE2* bump) {
  constexpr float kUnreadable = 0.125f;
  const std::optional<TexelImage> texels = ReadTexels(bump);
  if (!texels) return kUnreadable;
  int steepest = 0;
  for (uint32_t texel : texels->argb)
    for (int shift : {kTexelRedShift, kTexelGreenShift})
      steepest = std::max(steepest, std::abs(static_cast<int>(texel >> shift & 0xFF) - 128));
  // A channel of 128 is level and one of 192 gives 64 / 127, about 0.5. A channel of 0 gives 128 /
  // 127, slightly over 1, so the reach errs on the wide side.
  return static_cast<float>(steepest) / 127;
}

}  // namespace

void ENTWATERPLANE2::SetUpReflection() {
  UseWaterStates();
  UseRippledPicture().CameraPosition().Transform(ScreenProjection(), gpu::TexTransform::kProjected3).Clamp();
}

void ENTWATERPLANE2::SetUpCube() {
  // A direction must not pick up the camera's position.
  MAT4 toWorld = Mat4InverseRigid(gTransforms.view);
  toWorld.SetPosition({});
  UseWaterStates();
  // The reflected direction arrives in camera space; without the turn into world axes the cube's
  // picture would swing round with the camera.
  UseRippledPicture().CameraReflection().Transform(toWorld, gpu::TexTransform::kCount3).Wrap();
}

void ENTWATERPLANE2::RegisterProperties(PropertyList<ENTWATERPLANE2>& props) {
  AddName(props);
  AddDrawLayer(props);
  AddPlaceAndTint(props);
  props.Float("x360MinAlpha", &Self::x360MinAlpha, 0.1f);
  AddSizeAndLayers(props);
  props.String("reflPlaneName", &Self::reflPlaneName, 256);
  props.Float("specMul", &Self::specMul, 5);
  props.Float("specPow", &Self::specPow, 370);
  props.Bool("useEnviro", &Self::useEnviro);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW, EF_PARENTRELATIVE, EF_PASSABLE});
}

void ENTWATERPLANE2::RegisterClassProperties(ClassPropertyList& props) { props.Int("flags", &classDesc.flags); }

void ENTWATERPLANE2::OnRegisterClass(std::string_view dataPath) {
  classDesc.flags &= ~ECF_SELECTABLE;
  shared.reflectionMaterial = SHADER1::Create("WaterPlane", {SetUpReflection});
  shared.cubeMaterial = SHADER1::Create("WaterPlane", {SetUpCube});
  shared.grid = D3dMeshGrid(kGridCells, kGridCells);
  shared.fader = I3DTEXTURE2::Load(gDp.Make("Pld1WaterFader.dds"));
  shared.alpha = I3DTEXTURE2::Load(gDp.Make("WaterAlpha.dds"));
}

void ENTWATERPLANE2::OnUnloadClass() { shared = {}; }

ENTWATERPLANE2* ENTWATERPLANE2::WaterAt(VECTOR3 point) {
  ENTWATERPLANE2* highest = nullptr;
  // Of planes at equal height the first one met is kept.
  for (ENTWATERPLANE2& plane : EntInstances<ENTWATERPLANE2>())
    if (plane.HeightAt(point) && (!highest || plane.pos.y > highest->pos.y)) highest = &plane;
  return highest;
}

float ENTWATERPLANE2::WaterHeightAt(VECTOR3 point) {
  const ENTWATERPLANE2* const plane = WaterAt(point);
  return plane ? plane->pos.y : kNoWater;
}

std::optional<float> ENTWATERPLANE2::HeightAt(VECTOR3 point) const {
  const VECTOR3 half = Vec3Flat(scale) / 2;
  // The point is given the plane's own y, so that only x and z decide. A plane at x = 100 with a
  // scale of 10 covers 95 to 105.
  if (!BoxContainsPoint({pos - half, pos + half}, {point.x, pos.y, point.z})) return {};
  return pos.y;
}

int ENTWATERPLANE2::Start() {
  reflectionPlane = EntFind<ENTREFLECTIONPLANE>(GetRoot(), reflPlaneName);
  bump = I3DTEXTURE2::Load(gDp.Make("waterbump.dds"));
  // The reflection plane widens the area it draws by this reach, so it has to be measured from the
  // same map that Draw binds.
  bumpReach = SteepestBump(bump);
  // Loaded even when useEnviro is off, so that the flag can be switched later without another
  // Start.
  cube = I3DTEXTURE2::Load(gDp.Make("watercube.dds"), "ENVIRON", kTexReuse | kTexCube);
  return Super::Start();
}

int ENTWATERPLANE2::Update(float dt) {
  for (WATERLAYER& layer : layers) layer.Scroll(dt);
  return kVisitChildren;
}

const I3DTEXTURE2* ENTWATERPLANE2::MirroredPicture() const {
  if (useEnviro) return cube;
  // May be null, either for want of a plane or because the plane has no texture at the moment;
  // Draw passes it on as it is.
  return reflectionPlane ? reflectionPlane->Texture() : nullptr;
}

int ENTWATERPLANE2::Draw() {
  // The test for a running pass keeps the water out of the texture that it would be reading from
  // while that is drawn into.
  if (!ShouldDraw() || ENTREFLECTIONPLANE::IsPassRunning() || !PlaceInView()) return kVisitChildren;
  MatSlotSetTexture(0, MirroredPicture());
  MatSlotSetTexture(1, bump);
  // Mirrors at the water's height first and then applies the view: with the water at 5, a point at
  // height 7 goes to 3.
  MatSlotSetMatrix(3, Mat4Reflect({0, pos.y, 0}, kUp) * gMirrorSourceView);
  DrawGrid(useEnviro ? shared.cubeMaterial : shared.reflectionMaterial, *shared.grid, gEnvUnderwater);
  return kVisitChildren;
}

int ENTWATERPLANE2::CollisionQuery(ENTCOLLISIONQUERY& query) {
  // The result is written only on a hit, so one found earlier stays otherwise; the return value is
  // the same either way.
  if (query.kind == CollisionKind::kSegment &&
      SegmentHitsLocalBox({query.from, query.to}, &collisionBox, boundingBox, modelMatrix))
    query.result = this;
  return 1;
}

std::optional<float> ENTWATERPLANE2::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  const MAT4 toLocal = Mat4Inverse(modelMatrix);
  // The inverse matrix may scale the direction, so its length is brought back to 1.
  const RAY3 ray = {Vec3TransformPoint(origin, toLocal), Vec3NormalizeFast(Vec3TransformDir(direction, toLocal))};
  if (!RayHitsBox(boundingBox, ray, 0, kRayLength)) return {};
  // The plane has no bounds of its own, hence the box test before it. Its normal is chosen to face
  // the side on which the ray starts, which lets a ray from below hit too.
  const std::optional<VECTOR3> point = RayIntersectPlane(ray.origin, ray.direction, ray.origin.y < 0 ? kDown : kUp, 0);
  if (!point) return {};
  // Measured between world points, since a distance along the local ray would be off by the
  // matrix's scale.
  return Vec3Distance(Vec3TransformPoint(*point, modelMatrix), origin);
}
