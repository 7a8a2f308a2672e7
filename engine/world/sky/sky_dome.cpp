/*
 * Builds and colours a dome in two separate steps. Recalc rebuilds the geometry only if the shape
 * or the bottom has changed, but repaints the vertex colours on every call, so a new colour or sun
 * position shows from the next Recalc on. Update only turns the dome. Draw works out the world
 * matrix and leaves it in modelMatrix, where DrawDev picks it up for the wireframe.
 */
#include "engine/world/sky/sky_dome.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/world/sky/environment.h"
#include "engine/world/sky/sky_fog.h"

namespace {

// 45 degrees, in radians.
constexpr float kClearSkyElevation = 0.785398f;  // the haze ends here

struct PaintedVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_DIFFUSE;

  VECTOR3 position;
  uint32_t color = 0;
};

}  // namespace

void ENTSKYDOME::RegisterProperties(PropertyList<ENTSKYDOME>& props) {
  props.Caption("General");
  AddName(props);
  AddDrawLayer(props);
  props.Vector3("pos", &Self::pos);

  props.Caption("Construction");
  props.Int("latSegs", PROP_FIELD(shape.rings), 8).Range(0, 100);
  props.Int("lonSegs", PROP_FIELD(shape.segments), 16).Range(0, 100);
  props.Bool("includeBottom", &Self::includeBottom, true);
  props.Vector3("scale", &Self::scale, {1200, 1200, 1200});

  props.Caption("Colors");
  props.PackedColor("skyColor", &Self::skyColor);
  props.PackedColor("sunColor", &Self::sunColor);
  props.PackedColor("fogColor", &Self::fogColor);
  props.PackedColor("groundColor", &Self::groundColor);

  props.Caption("Sun Highlight Position");
  props.Float("sunAzimuth", &Self::sunAzimuth);
  props.Float("sunElevation", &Self::sunElevation);

  props.Caption("Animation");
  props.Float("yawRate", &Self::yawRate);
  props.Float("yOffset", &Self::yOffset);

  props.Caption("mUnderWater Features");
  props.Float("waterElv", &Self::waterElv, -10);
  props.Command("Copy Fog From Environment", &Self::CopyFogFromEnvironment);
}

int ENTSKYDOME::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  SetFlags(EF_DRAWREFLECTION);
  material = SHADER1::Find("SkyDome");
  return 0;
}

int ENTSKYDOME::Start() {
  Super::Start();
  Recalc();
  return 1;
}

void ENTSKYDOME::CopyFogFromEnvironment() {
  const auto* environment = EntFind<ENTENVIRONMENT>(GetRoot());
  if (!environment) return;
  // Starts as the alpha, which the three shifts carry to the top byte: 0xFF, 0xFFRR, 0xFFRRGG,
  // 0xFFRRGGBB.
  fogColor = 0xFF;
  for (int channel = 0; channel < 3; ++channel)
    fogColor = fogColor << 8 | (ToBits(environment->fogClr[channel] * 255.5f) & 0xFF);
}

int ENTSKYDOME::Recalc() {
  if (shape != builtShape || includeBottom != builtBottom) BuildMesh();
  if (mesh) PaintMesh();
  return 0;
}

void ENTSKYDOME::BuildMesh() {
  // Noted before the validity test, so that an invalid shape is not tried again at every Recalc.
  // The mesh then stays null, which Recalc and Draw both check for.
  builtShape = shape;
  builtBottom = includeBottom;
  mesh.reset();
  if (!shape.IsValid()) return;

  std::vector<PaintedVertex> vertices;
  // The vertex order is a contract with the indices and with PaintMesh: rings from the horizon up,
  // then the top, then the floor if there is one. With 8 rings of 16 segments, these are 0 to 127,
  // 128 and 129.
  for (int ring = 0; ring < shape.rings; ++ring)
    for (int segment = 0; segment < shape.segments; ++segment) vertices.push_back({shape.Point(ring, segment)});
  vertices.push_back({kUp});
  if (includeBottom) vertices.emplace_back();
  mesh = MESHBUFFER::From<PaintedVertex>(vertices, shape.Indices(includeBottom));
}

void ENTSKYDOME::PaintMesh() {
  const std::span<PaintedVertex> vertices = mesh->vertexBuffer->LockAs<PaintedVertex>(mesh->vertexCount);
  // Without a lock there is nothing to unlock, and the old colours stay until the next Recalc.
  if (vertices.empty()) return;

  // On the unit sphere, like the mesh before its scaling, so that WithGlow can compare the two
  // directly.
  const VECTOR3 sun = Vec3OnSphere({}, sunAzimuth, sunElevation, 1);
  for (int ring = 0; ring < shape.rings; ++ring) {
    const uint32_t color = RingColor(ring);
    // The horizon has no glow, so that it meets the fog everywhere.
    for (PaintedVertex& vertex : vertices.subspan(ring * shape.segments, shape.segments))
      vertex.color = ring == 0 ? color : WithGlow(color, vertex.position, sun);
  }
  // The top takes the haze of the highest ring, since it belongs to no ring itself.
  vertices[shape.Top()].color = WithGlow(RingColor(shape.rings - 1), kUp, sun);
  if (includeBottom) vertices[shape.Floor()].color = groundColor;
  mesh->vertexBuffer->Unlock();
}

uint32_t ENTSKYDOME::RingColor(int ring) const {
  // Runs from 0, all fog, to 1, all sky: a ring at 22.5 degrees gets an even mix of the two.
  const float clearness = shape.Elevation(ring) / kClearSkyElevation;
  return clearness >= 1 ? skyColor : Color4bLerp(fogColor, skyColor, clearness);
}

uint32_t ENTSKYDOME::WithGlow(uint32_t color, VECTOR3 point, VECTOR3 sun) const {
  // The straight distance between two points on the unit sphere, which is 1 at an angle of 60
  // degrees. The glow thus reaches 60 degrees from the sun, and is pure sunColor at its centre.
  const float distance = Vec3Distance(point, sun);
  return distance < 1 ? Color4bLerp(sunColor, color, distance) : color;
}

int ENTSKYDOME::Update(float dt) {
  yaw += yawRate * dt;
  return kSkipChildren;
}

int ENTSKYDOME::Draw() {
  if (!ShouldDraw() || !mesh) return kVisitChildren;
  // Kept in the member, not a local, because DrawDev uses it too.
  modelMatrix = DomeMatrix(scale, yaw, pos - kUp * yOffset);
  D3dSetWorld(modelMatrix);
  const FogScope fog;
  DrawWith(material, [this] { mesh->Draw(); });
  return kSkipChildren;
}

int ENTSKYDOME::DrawDev() {
  D3dSetWorld(modelMatrix);
  DevDrawWireframe(mesh.get());
  return kVisitChildren;
}
