/*
 * Turns a unit of water settings into a placed, textured and tinted rectangle. The property lists
 * fill the fields, Recalc derives the frames, the model matrix and the collision box from them,
 * and drawing then reads those results. A change to size, angles, place or texture name therefore
 * shows only after the next Recalc. When drawing, PlaceInView must run before DrawGrid, which sets
 * no world matrix of its own. The layers move by Scroll and Animate, whose positions reach the
 * picture through the matrix slots.
 */
#include "engine/world/water/water_surface.h"

#include <cmath>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"

namespace {

// Takes the place of `scale.y`, which may be 0 and would flatten the box and make the model matrix
// impossible to invert.
constexpr float kThickness = 0.1f;  // of the boxes

}  // namespace

// Whole repeats are dropped, or the drift would grow jerky after some hours.
void WATERLAYER::Scroll(float dt) {
  // Rate times scale gives repeats a second: with uRate 2, uScale 0.5 and dt 0.1 the layer moves
  // by 0.1, so 0.95 becomes 1.05 and is kept as 0.05. std::fmod keeps the sign, so a negative rate
  // gives positions between -1 and 0.
  uPos = std::fmod(uPos + uRate * uScale * dt, 1.0f);
  vPos = std::fmod(vPos + vRate * vScale * dt, 1.0f);
}

// The timer is set afresh instead of carrying the overshoot over, so frames last a whole number of
// steps: with frameTime 0.1 and steps of 0.04 it goes 0.06, 0.02, -0.02, and the frame changes
// after 0.12 seconds.
void WATERLAYER::Animate(float dt) {
  frameTimer -= dt;
  if (frameTimer >= 0) return;
  frameTimer = frameTime;
  // An empty sequence stays at frame 0 too, since 1 is not below a count of 0.
  if (++frame >= frames.Count()) frame = 0;
}

// The repeats grow with the surface, so the pattern keeps its size in the world: at uScale 1 a
// width of 10 gives 10 repeats and a width of 20 gives 20. The drift stands in the third axis, not
// in the translation, so it counts only for coordinates whose third component is 1.
MAT4 WATERLAYER::Matrix(VECTOR3 size) const {
  return Mat4FromAxes({uScale * size.x, 0, 0}, {0, vScale * size.z, 0}, {uPos, vPos, 1});
}

void WaterSurface::AddPlaceAndTint(PropertyList<WaterSurface> props) {
  props.Caption("Position:");
  props.Vector3("pos", &WaterSurface::pos);
  props.Bool("agl", &WaterSurface::agl, true);
  props.Float("aglOffset", &WaterSurface::aglOffset, 1);
  props.Caption("Orientation:");
  props.Angle("yaw", &WaterSurface::yaw);
  props.Angle("pitch", &WaterSurface::pitch);
  props.Angle("roll", &WaterSurface::roll);
  props.Bool("underwater", &WaterSurface::underwater);
  props.Caption("Misc:");
  props.PackedColor("diffuse", &WaterSurface::diffuse);
  props.PackedColor("emissive", &WaterSurface::emissive);
  props.Float("alphaControlScale", &WaterSurface::alphaControlScale, 100).Range(1, 6000, 10);
  props.PackedColor("rvlMinAlpha", &WaterSurface::rvlMinAlpha);
}

void WaterSurface::AddSizeAndLayers(PropertyList<WaterSurface> props) {
  // PROP_FIELD is used where the value lies inside another member, which a plain pointer to member
  // cannot name.
  props.Float("scale.x", PROP_FIELD(scale.x), 10).Range(1, 2048, 1);
  props.Float("scale.z", PROP_FIELD(scale.z), 10).Range(1, 2048, 1);
  for (const int i : {0, 1}) {
    // Gives names such as "layer0.texFile" and "layer1.uRate"; data that uses these names depends
    // on the prefix and its dot.
    const std::string layer = Format("layer%i.", i);
    props.String(layer + "texFile", PROP_FIELD(layers[i].texFile), 32);
    props.Float(layer + "frameTime", PROP_FIELD(layers[i].frameTime), 0.1f).Range(0.01f, 0.1f, 0.01f);
    props.Float(layer + "uScale", PROP_FIELD(layers[i].uScale), 1).Range(0, 1, 0.1f);
    props.Float(layer + "vScale", PROP_FIELD(layers[i].vScale), 1).Range(0, 1, 0.1f);
    props.Float(layer + "uRate", PROP_FIELD(layers[i].uRate)).Range(-4, 4, 0.05f);
    props.Float(layer + "vRate", PROP_FIELD(layers[i].vRate)).Range(-4, 4, 0.05f);
  }
  AddStartCommand(props);
  props.Int("myCats", &WaterSurface::myCats, 16);
  props.Int("collideCats", &WaterSurface::geomCollideCats, -1);
  props.Float("mu", &WaterSurface::mu, 1);
  props.Bool("geomActive", &WaterSurface::geomActive);
  props.Float("mGeomDepth", &WaterSurface::mGeomDepth);
}

int WaterSurface::Init() {
  ENTTYPICAL::Init();
  SetDefaults();
  // Comes after SetDefaults so that 0 stands, although the property list gives 1 for it.
  mu = 0;
  return 0;
}

int WaterSurface::Start() {
  ENTTYPICAL::Start();
  return Recalc();
}

int WaterSurface::Recalc() {
  for (WATERLAYER& layer : layers) {
    // An emptied name drops the old frames, so a layer can be taken away by clearing its name and
    // calling Recalc.
    if (layer.texFile.empty())
      layer.frames.Release();
    else
      layer.frames.Load(gDp.Make(layer.texFile));
  }
  // Must come before the matrix, which reads `pos`, and so before the collision box, which is made
  // from the matrix.
  SnapToTerrain();
  // Scales first, then turns, then moves, so the size applies along the surface's own axes. An
  // underwater surface gets a negative height, which mirrors the box through its plane.
  modelMatrix = Mat4Scaling({scale.x, underwater ? -kThickness : kThickness, scale.z}) *
                Mat4FromRollPitchYaw(roll, pitch, yaw) * Mat4Translation(pos);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  return 1;
}

void WaterSurface::UseWaterStates() {
  const auto& vectors = gMaterialSlots.vectors;
  D3dSetAlphaTest(false);
  D3dUseDepth(true);
  D3dSetFillMode(gpu::Fill::kSolid);
  D3dUseAlphaBlend();
  // Refers to the slots, not to fixed colours: DrawGrid puts the diffuse colour in slot 0 and the
  // emissive one in slot 1 for each surface.
  D3dUseLit(vectors[0], vectors[0], vectors[0], vectors[1]);
  D3dSetSpecularEnable(false);
  D3dUseSlotFactor();
}

bool WaterSurface::PlaceInView() const {
  // Set before the test because the box is given in the surface's own space. The matrix stays
  // current afterwards for DrawGrid.
  D3dSetWorld(modelMatrix);
  return D3dIsBoxVisible(boundingBox);
}

// The slots are shared by all materials, so they are filled anew for each surface and before
// DrawWith, which puts the material to use.
void WaterSurface::DrawGrid(SHADER1* material, const MESHBUFFER& grid, bool fromBelow) const {
  MatSlotSetColor(0, diffuse);
  MatSlotSetColor(1, emissive);
  MatSlotSetColor(2, rvlMinAlpha);
  MatSlotSetMatrix(0, layers[0].Matrix(scale));
  MatSlotSetMatrix(1, layers[1].Matrix(scale));
  // Does not depend on `scale`: the plane holds the same number of alpha repeats at any size,
  // while those of the layers grow with it.
  MatSlotSetMatrix(2, Mat4Scaling({alphaControlScale, alphaControlScale, 1}));
  DrawWith(material, [&] {
    // Chooses which side of the sheet remains, so the caller must tell on which side the eye is.
    D3dSetCullMode(fromBelow ? gpu::Cull::kClockwise : gpu::Cull::kCounterClockwise);
    grid.Draw();
  });
}
