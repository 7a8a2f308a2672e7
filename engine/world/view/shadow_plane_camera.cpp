/*
 * Bakes a shadow map by standing a camera on the points of a grid over the ground, turned to the
 * sun, and noting whether the centre pixel shows anything but the mask colour. Start resets the
 * grid, GetView marks the point as handed to a view, and the next Update reads the pixel and moves
 * on, one point at a time.
 */
#include "engine/world/view/shadow_plane_camera.h"

#include "engine/entity/entity.h"
#include "engine/gpu/texture.h"
#include "engine/platform/log.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture_format.h"

namespace {

constexpr char kMapFile[] = "ShadowMap.dds";
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint8_t kLit = 255;
constexpr uint8_t kShadowed = 0;
constexpr float kEyeHeight = 0.2f;
constexpr VECTOR3 kSunWithoutEntity = {10000, 10000, 10000};

bool IsTextureSide(int steps) { return steps > 0 && steps <= gpu::kMaxTextureSize; }

}  // namespace

void ENTSHADOWPLANECAM::RegisterProperties(PropertyList<ENTSHADOWPLANECAM>& props) {
  AddName(props);
  props.Caption("Shadow Mapper:");
  props.Float("xMin", &Self::xMin);
  props.Float("xMax", &Self::xMax);
  props.Float("zMin", &Self::zMin, 512);
  props.Float("zMax", &Self::zMax, 512);
  props.Int("xSteps", &Self::xSteps, 1024);
  props.Int("zSteps", &Self::zSteps, 1024);
  props.Float("Fov", &Self::fov, 1.0471799f);
  AddStartCommand(props);
}

int ENTSHADOWPLANECAM::Init() {
  Super::Init();
  SetDefaults();
  boundingBox = BoxSetHalfSize(1);
  return 0;
}

int ENTSHADOWPLANECAM::Recalc() {
  map.Reset();
  if (IsTextureSide(xSteps) && IsTextureSide(zSteps)) {
    map = ByteMapCreate(xSteps, zSteps, TEXFMT_A8);
    map.Fill(kLit);
  }
  if (column >= map.width || row >= map.height) active = false;
  return 0;
}

int ENTSHADOWPLANECAM::Start() {
  Super::Start();  // finds the terrain
  boundingBox = BoxSetHalfSize(1);
  const ENTBASE* const sun = EntFindName(GetRoot(), "Sun");
  sunPosition = sun ? sun->CopyPos() : kSunWithoutEntity;
  column = row = 0;
  active = true;
  // active is set before this call, because Recalc clears it when the map does not hold the
  // current point. MoveToPoint divides by the size of the map and must not run without one.
  Recalc();
  if (active) MoveToPoint();
  return 0;
}

int ENTSHADOWPLANECAM::Update(float dt) {
  if (!active || !pointDrawn) return kVisitChildren;
  RecordPoint();
  if (++column == map.width) {
    column = 0;
    active = ++row < map.height;
    // Written after every row, so a bake that is stopped early still leaves its finished rows.
    if (map.SaveDds(kMapFile) != 0) SlLog(SLLOG_GENERAL, "(WARN) Could not write %s\n", kMapFile);
  }
  MoveToPoint();
  return kVisitChildren;
}

void ENTSHADOWPLANECAM::RecordPoint() {
  const uint32_t centre = D3dReadRenderTargetPixel(gView.width / 2, gView.height / 2);
  // Alpha is ignored: 0x00FF00FF counts as magenta and leaves the point lit.
  if ((centre | kOpaque) != kMagenta) map.Set(column, row, kShadowed);
}

void ENTSHADOWPLANECAM::MoveToPoint() {
  // From 0 to 512 in 1024 steps, column 3 lies at 1.5 and the last one at 511.5; xMax itself is
  // not reached.
  pos.x = xMin + (xMax - xMin) / map.width * column;
  pos.z = zMin + (zMax - zMin) / map.height * row;
  pointDrawn = false;
}

std::optional<ENTVIEWINFO> ENTSHADOWPLANECAM::GetView() {
  pointDrawn = true;
  pos.y = GroundHeight(pos) + kEyeHeight;
  return ENTVIEWINFO{.fov = fov, .view = Mat4LookAtLH(pos, sunPosition), .eye = pos};
}
