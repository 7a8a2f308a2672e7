/*
 * Draws a panorama with one unit box and one material, both made when the class is registered and
 * shared by its entities. Each entity adds its own texture, tint, fog switch and world matrix at
 * draw time, so moving or scaling one never rebuilds the mesh.
 */
#include "engine/world/sky/sky_box.h"

#include <array>

#include "engine/entity/entity.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/dome_shape.h"
#include "engine/world/sky/sky_assets.h"
#include "engine/world/sky/sky_fog.h"

namespace {

// The order is that of the bands in the texture, from the top down.
constexpr std::array<VECTOR3, 4> kSides = {kAxisZ, -kAxisZ, kAxisX, -kAxisX};
constexpr float kBand = 0.25f;
// Taken off at both ends: the second side runs from 0.255 to 0.495 instead of 0.25 to 0.5.
constexpr float kBandMargin = 0.005f;  // keeps the neighbouring bands from bleeding in

ResRef<SHADER1> material;
std::unique_ptr<MESHBUFFER> box;

void SetUpBox() {
  SkyUseTintedTexture().NoTransform().Clamp();
  // Passes against any depth. As no depth is written either, opaque things drawn later cover the
  // box however far away they are.
  D3dSetZFunc(gpu::Compare::kAlways);
}

// Each side is a wall, and a skirt that mirrors the wall's lower half halfway in across the floor.
std::unique_ptr<MESHBUFFER> BuildBox() {
  // Corners 0 to 3 are the wall; 4 and 5 are the skirt's inner edge. The skirt shares the wall's
  // bottom edge, 3 and 2, so the picture has no seam there.
  constexpr std::array<int, 12> kWallAndSkirt = {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4};
  std::vector<SkyVertex> vertices;
  std::vector<uint16_t> indices;
  float band = 0;
  for (const VECTOR3 out : kSides) {
    const VECTOR3 right = Vec3Cross(kUp, out);
    const float top = band + kBandMargin, middle = band + kBand / 2, bottom = band + kBand - kBandMargin;
    // Must run before the insertion below, while vertices.size() is still this side's first
    // vertex: 0, 6, 12, then 18.
    for (const int corner : kWallAndSkirt) indices.push_back(static_cast<uint16_t>(vertices.size() + corner));
    vertices.insert(vertices.end(), {{out - right + kUp, 0, top},
                                     {out + right + kUp, 1, top},
                                     {out + right + kDown, 1, bottom},
                                     {out - right + kDown, 0, bottom},
                                     {(out - right) / 2 + kDown, 0, middle},
                                     {(out + right) / 2 + kDown, 1, middle}});
    band += kBand;
  }
  return MESHBUFFER::From<SkyVertex>(vertices, indices);
}

}  // namespace

void ENTSKYBOX3::RegisterProperties(PropertyList<ENTSKYBOX3>& props) {
  props.Caption("General:");
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Vector3("scale", &Self::scale);
  props.Float("rotation", &Self::rotation);
  props.String("texName", &Self::texName, kSkyFileNameSize);
  props.Bool("fogEnable", &Self::fogEnable, true);
  props.Bool("fullAmbient", &Self::fullAmbient);
  props.PackedColor("color", &Self::color);
}

void ENTSKYBOX3::OnRegisterClass(std::string_view) {
  material = SHADER1::Create("SkyCube", {SetUpBox});
  box = BuildBox();
}

// These are globals that no entity owns, so the class itself has to let go of them.
void ENTSKYBOX3::OnUnloadClass() {
  material.Reset();
  box.reset();
}

int ENTSKYBOX3::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  SetDefaults();
  // The scale property is registered without a default, and a scale of zero would collapse the
  // box.
  scale = {1, 1, 1};
  return 0;
}

int ENTSKYBOX3::Start() {
  Super::Start();
  // The only place that loads it: a changed texName shows after the next Start.
  texture = SkyLoadTexture(texName);
  return 0;
}

int ENTSKYBOX3::Draw() {
  // The turn comes before the scaling, so unequal scales stretch along the world's axes and not
  // along the turned box's.
  D3dSetWorld(Mat4RotationY(rotation) * Mat4Scaling(scale) * Mat4Translation(pos));
  // Takes its copy of the fog state on construction, so it has to stand before the change on the
  // next line.
  const FogScope fog;
  D3dSetFogEnable(fogEnable);
  MatSlotSetTexture(0, texture);
  SkySetTint(fullAmbient, color);
  DrawWith(material, [] { box->Draw(); });
  return kVisitChildren;
}
