/*
 * Builds a unit hemisphere once and places, sizes and turns it with a matrix at each draw. Recalc
 * makes the mesh and loads the texture, Update advances the scroll and the yaw, and Draw passes
 * both on through the world matrix and material slot 0. The material is shared by all domes of the
 * class and lives from its registration to its unloading.
 */
#include "engine/world/sky/cloud_dome.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/sky_assets.h"

namespace {

constexpr size_t kTextureNameSize = 32;

ResRef<SHADER1> material;

void SetUpClouds() {
  // Reads the matrix that Draw puts into slot 0. Wrapping is needed because the tiled and scrolled
  // coordinates leave the range 0 to 1.
  SkyUseTintedTexture().Transform(gMaterialSlots.matrices[0]).Wrap();
  D3dSetZFunc(gpu::Compare::kLessEqual);
}

std::unique_ptr<MESHBUFFER> BuildMesh(DomeShape shape) {
  // Without a valid shape there is no mesh, and Draw then skips the dome.
  if (!shape.IsValid()) return nullptr;
  std::vector<SkyVertex> vertices;
  for (int ring = 0; ring < shape.rings; ++ring) {
    for (int segment = 0; segment < shape.segments; ++segment) {
      const VECTOR3 point = shape.Point(ring, segment);
      // The texture is laid on from above: the horizon point towards +X gets (1, 0), and the top
      // gets (0, 0).
      vertices.push_back({point, point.x, point.z});
    }
  }
  // The top must come right after the rings, as the indices expect it at rings * segments: 48 for
  // 4 rings of 12. No floor point follows, so the indices are asked for without a floor.
  vertices.push_back({kUp});
  return MESHBUFFER::From<SkyVertex>(vertices, shape.Indices(false));
}

}  // namespace

void ENTCLOUDDOME2::RegisterProperties(PropertyList<ENTCLOUDDOME2>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Vector3("pos", &Self::centre);

  props.Caption("Construction");
  props.Int("mLatSegs", PROP_FIELD(shape.rings), 8);
  props.Int("mLonSegs", PROP_FIELD(shape.segments), 16);
  props.Float("size", &Self::size, 100);
  props.Float("height", &Self::height, 100).Range(0, 1000, 10);

  props.Caption("Appearance");
  props.PackedColor("color", &Self::color);
  props.String("texture", &Self::textureName, kTextureNameSize);
  props.Float("tileFactor", &Self::tileFactor, 1).Range(0.1f, 10, 0.1f);
  FogOverride::AddProperties(props, &Self::fog);

  props.Caption("Animation");
  props.Float("xRate", &Self::xRate);
  props.Float("yawRate", &Self::yawRate);
  props.Bool("draw", &Self::draw, true);
}

void ENTCLOUDDOME2::OnRegisterClass(std::string_view) { material = SHADER1::Create("CloudDome", {SetUpClouds}); }

void ENTCLOUDDOME2::OnUnloadClass() { material.Reset(); }

int ENTCLOUDDOME2::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  SetFlags(EF_DRAWREFLECTION);
  return 0;
}

int ENTCLOUDDOME2::Recalc() {
  mesh = BuildMesh(shape);
  texture = SkyLoadTexture(textureName);
  return 0;
}

int ENTCLOUDDOME2::Update(float dt) {
  scroll += xRate * dt;
  yaw += yawRate * dt;
  return kSkipChildren;
}

int ENTCLOUDDOME2::Draw() {
  if (!ShouldDraw() || !mesh) return kVisitChildren;
  // The mesh has radius 1, so a new size or height takes effect here without rebuilding it.
  modelMatrix = DomeMatrix({size, height, size}, yaw, centre);
  D3dSetWorld(modelMatrix);
  const FogScope environmentFog;
  fog.Apply();

  // The third row shifts the coordinates after they are tiled, so the scroll counts in whole
  // textures. With a tile factor of 5 and a scroll of 0.25, u = 1 becomes 5.25, and the full width
  // from -1 to 1 spans ten repeats.
  MatSlotSetMatrix(0, Mat4FromAxes(kAxisX * tileFactor, kAxisY * tileFactor, {scroll, 0, 1}));
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, color);
  DrawWith(material, [this] { mesh->Draw(); });
  return kSkipChildren;
}

int ENTCLOUDDOME2::DrawDev() {
  // Uses the matrix stored by Draw, which puts the wireframe where the dome was drawn.
  D3dSetWorld(modelMatrix);
  DevDrawWireframe(mesh.get());
  return kVisitChildren;
}
