/*
 * Draws a textured strip of a sphere around the horizon, between two elevations. Recalc loads the
 * texture and builds the mesh on the unit sphere; scale, yaw and position come in through the
 * world matrix, so changing them needs no new mesh. Changed elevations, rows or segments do need a
 * Recalc. Update only turns the band.
 */
#include "engine/world/sky/horizon_band.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/dome_shape.h"
#include "engine/world/sky/sky_assets.h"

namespace {

constexpr float kHalfTurn = 3.141592f;
// The upper edge stays this far inside the texture, or the bottom row would wrap around into it.
constexpr float kMarginTexels = 4;
// Used when there is no texture whose height could be measured.
constexpr float kPlainMargin = 0.001f;

}  // namespace

void ENTHORIZONBAND1::RegisterProperties(PropertyList<ENTHORIZONBAND1>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Vector3("pos", &Self::pos).Range(-1000, 1000, 1);
  props.Angle("yaw", &Self::yaw);

  props.Caption("Construction:");
  props.Angle("elvMin", &Self::elvMin).Range(-kHalfTurn, kHalfTurn, kHalfTurn / 100);
  props.Angle("elvMax", &Self::elvMax, kHalfTurn).Range(-kHalfTurn, kHalfTurn, kHalfTurn / 100);
  props.Int("mLatSegs", &Self::rows, 8);
  props.Int("mLonSegs", &Self::segments, 16);
  props.Vector3("scale", &Self::scale);
  props.Int("tileFactor", &Self::tileFactor, 1).Range(1, 10, 1);

  props.Caption("Assets:");
  props.String("texture", &Self::textureName, kSkyFileNameSize);
  props.PackedColor("color", &Self::color);

  props.Caption("Animation:");
  props.Float("yawRate", &Self::yawRate);

  props.Caption("Rendering:");
  FogOverride::AddProperties(props, &Self::fog);

  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

int ENTHORIZONBAND1::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  SetFlags(EF_DRAWREFLECTION);
  material = SHADER1::Find("DifTexTrans");
  return 0;
}

int ENTHORIZONBAND1::Recalc() {
  // The texture comes first, because BuildMesh takes its margin from the texture's height.
  texture = SkyLoadTexture(textureName);
  mesh = BuildMesh();
  return 0;
}

std::unique_ptr<MESHBUFFER> ENTHORIZONBAND1::BuildMesh() const {
  // Up to 65536 vertices are allowed, as the highest 16-bit index is 65535. The sums and the
  // product are in 64 bits, so huge settings fail this test instead of overflowing.
  if (rows <= 0 || segments <= 0 || (rows + int64_t{1}) * (segments + int64_t{1}) > UINT16_MAX + 1) return nullptr;
  // In a texture 256 texels high, the margin is 4 / 256, about 0.016.
  const float margin = texture ? kMarginTexels / texture->Height() : kPlainMargin;
  // Its two copies share a position but have u = 0 and u = 1. With a single copy, the last segment
  // would run backwards through the whole texture.
  const int stride = segments + 1;  // the seam is there twice

  std::vector<SkyVertex> vertices;
  std::vector<uint16_t> indices;
  for (int row = 0; row <= rows; ++row) {
    const float up = static_cast<float>(row) / rows;
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = static_cast<float>(segment) / segments;
      // v runs from 1 at elvMin down to the margin at elvMax, so the image stands upright with its
      // top just short of 0.
      vertices.push_back({DomePoint(elvMin + up * (elvMax - elvMin), around * kTwoPi), around, 1 - up * (1 - margin)});
      const int corner = row * stride + segment;
      // The last row and the second seam column start no quad, having no neighbour above or to the
      // right. With 8 rows of 16 segments, 153 vertices carry 128 quads. The indices may name
      // vertices of the next row before these are added.
      if (row < rows && segment < segments) AddRingQuad(indices, corner, corner + 1, stride);
    }
  }
  return MESHBUFFER::From<SkyVertex>(vertices, indices);
}

int ENTHORIZONBAND1::Update(float dt) {
  yaw += yawRate * dt;
  return kSkipChildren;
}

// Shared by both draw methods, so the wireframe follows the current yaw even when Draw has been
// skipped.
void ENTHORIZONBAND1::SetWorld() const { D3dSetWorld(DomeMatrix(scale, yaw, pos)); }

int ENTHORIZONBAND1::Draw() {
  if (!ShouldDraw() || !mesh) return kVisitChildren;
  SetWorld();
  const FogScope environmentFog;
  fog.Apply();

  // Only u is tiled. The factor is a whole number so that the seam closes: at 3, its two sides
  // have u = 0 and u = 3, which wrap to the same place.
  MatSlotSetMatrix(0, Mat4Scaling({static_cast<float>(tileFactor), 1, 1}));
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, color);
  DrawWith(material, [this] {
    // Wrapping serves the tiling around the band, but it applies to v too, which is why the mesh
    // keeps its margin.
    D3dStage(0).Linear().Wrap();
    D3dUseAlphaTest(1);
    D3dUseAlphaBlend();
    mesh->Draw();
  });
  return kSkipChildren;
}

int ENTHORIZONBAND1::DrawDev() {
  SetWorld();
  DevDrawWireframe(mesh.get());
  return kVisitChildren;
}
