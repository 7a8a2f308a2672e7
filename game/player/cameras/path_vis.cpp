/*
 * Bakes a row of markers into one mesh and draws it in a colour that swings between two. Recalc
 * lays the markers from where the children are at that moment, so a child that moves later changes
 * nothing until the next Recalc. Update only advances the clock from which Draw works out the
 * colour. The instances share one material, which lives as long as the class is registered.
 */
#include "game/player/cameras/path_vis.h"

#include <algorithm>
#include <cmath>

#include "engine/entity/entity.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/vertex.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"

namespace {

constexpr float kLongestLeg = 2000;   // a longer one has its markers further apart
constexpr size_t kMaxMarkers = 8192;  // of eight vertices, under 16-bit indices

ResRef<SHADER1> material;

void SetUpMarkers() {
  D3dSetAlphaTest(false);
  D3dSetFogEnable(false);
  D3dUseDepth(true);
  D3dUseSolid(gpu::Cull::kCounterClockwise);
  D3dUseUnlit();
  D3dUseAlphaBlend();
  D3dUseSlotFactor();
  D3dUseFactorOnly();
}

// Null for an empty list or when the buffer cannot be created or locked; Draw then skips the
// markers.
std::unique_ptr<MESHBUFFER> MeshOf(const std::vector<MAT4>& markers) {
  const std::unique_ptr<MESHBUFFER> marker = D3dMeshArrowMarker();
  const int count = static_cast<int>(markers.size());
  auto mesh = std::make_unique<MESHBUFFER>();
  if (count == 0 || !mesh->Create(MeshVertex::kFlags, count * marker->vertexCount, count * marker->triangleCount) ||
      !mesh->Lock())
    return nullptr;
  // Each copy starts where the one before ends: with 8 vertices a marker, copy i = 2 begins at
  // vertex 16.
  for (int i = 0; i < count; ++i)
    mesh->Append(*marker, i * marker->vertexCount, i * 3 * marker->triangleCount, &markers[i]);
  mesh->Unlock();
  return mesh;
}

}  // namespace

PATHVIS::PATHVIS() = default;
PATHVIS::~PATHVIS() = default;

void PATHVIS::RegisterProperties(PropertyList<PATHVIS>& props) {
  AddName(props);
  props.Caption("Size and Shape:");
  props.Float("spacing", &Self::spacing, 1).Range(0.1f, 10, 0.5f);
  props.Vector3("mScale", &Self::mScale).Range(0.1f, 3, 0.1f);
  props.Float("yOffset", &Self::yOffset).Range(-1, 4, 0.1f);
  props.Bool("agl", &Self::agl, true);
  props.Bool("autoComplete", &Self::autoComplete);
  props.Bool("randomHeading", &Self::randomHeading);
  props.Caption("Misc:");
  props.Float("visFactor", &Self::visFactor, 1);
  props.PackedColor("color1", &Self::color1);
  props.PackedColor("color2", &Self::color2);
  props.Float("pulseRate", &Self::pulseRate).Range(0, 10, 0.1f);
  AddStartCommand(props);
}

void PATHVIS::OnRegisterClass(std::string_view) { material = SHADER1::Create("PathVis", {SetUpMarkers}); }

void PATHVIS::OnUnloadClass() { material.Reset(); }

int PATHVIS::Init() {
  ClearFlags(EF_PICKUPABLE);
  return Super::Init();
}

int PATHVIS::Start() {
  Super::Start();
  return Recalc();
}

int PATHVIS::Recalc() {
  mesh = MeshOf(LayMarkers());
  return 1;
}

std::vector<MAT4> PATHVIS::LayMarkers() const {
  std::vector<MAT4> markers;
  // Put this way round, the test turns away NaN as well as zero, by which LayLeg would divide.
  if (!(spacing > 0)) return markers;
  for (const ENTBASE& child : Children())
    if (const ENTBASE* const next = child.NextSibling()) LayLeg(child.CopyPos(), next->CopyPos(), markers);
  return markers;
}

void PATHVIS::LayLeg(VECTOR3 from, VECTOR3 to, std::vector<MAT4>& markers) const {
  // A leg of 4000 at spacing 1 counts as 2000 and gets 2000 markers, 2 apart. Two children at one
  // point give a count of 0, so the loop does not run and the direction goes unused.
  const int count = ToInt(std::min(Vec3Distance(from, to), kLongestLeg) / spacing);
  const VECTOR3 forward = Vec3Normalize(to - from);
  MAT4 marker = Mat4Scaling(mScale) * Mat4FromAxes(Vec3Cross(forward, kUp), kUp, forward);
  // Counting from 1 leaves out the leg's start, where the leg before puts its last marker, so a
  // joint is not marked twice.
  for (int step = 1; step <= count && markers.size() < kMaxMarkers; ++step) {
    VECTOR3 point = Vec3Lerp(from, to, static_cast<float>(step) / static_cast<float>(count));
    if (agl) point.y = GroundHeight(point);
    marker.SetPosition(point);
    markers.push_back(marker);
  }
}

int PATHVIS::Update(float dt) {
  elapsed += dt;
  return kVisitChildren;
}

int PATHVIS::Draw() {
  if (!TestFlags(EF_DRAW) || !mesh) return kVisitChildren;
  // SetUpMarkers turns fog off, and whatever is drawn next must find it as it was.
  const bool fogBefore = gRenderState.pipeline.fog.enabled;
  D3dSetWorld(Mat4Translation({0, yOffset, 0}));
  // The sine is brought from -1..1 to 0..1; a pulse rate of 0 holds the colour halfway.
  MatSlotSetColor(0, Color4bLerp(color1, color2, (std::sin(elapsed * kTwoPi * pulseRate) + 1) / 2));
  DrawWith(material, [this] { mesh->Draw(); });
  D3dSetFogEnable(fogBefore);
  return kVisitChildren;
}
