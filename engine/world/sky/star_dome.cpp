/*
 * Scatters stars at random over the upper half of a sphere, as small quads in one static list.
 * Recalc throws a whole new set, so the pattern changes with each call; Draw only places and
 * colours the list. A change of pos or color0 therefore shows at once, while the radius, number
 * and sizes need a Recalc.
 */
#include "engine/world/sky/star_dome.h"

#include "engine/entity/entity.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/sky_assets.h"
#include "engine/world/sky/sky_fog.h"

void ENTSTARDOME1::RegisterProperties(PropertyList<ENTSTARDOME1>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Float("radius", &Self::radius, 100).Range(10, 2000, 50);
  props.Int("numStars", &Self::numStars, 100).Range(0, 2000, 50);
  props.Float("sizeMin", &Self::sizeMin, 5);
  props.Float("sizeMax", &Self::sizeMax, 40);
  props.PackedColor("color0", &Self::color0);
  props.Caption("Orientation:");
  props.Caption("Misc:");
  AddStartCommand(props);
}

int ENTSTARDOME1::Init() {
  Super::Init();
  SetDefaults();
  texture = SkyLoadTexture("Wnr1SkyStar.dds");
  material = SHADER1::Find("DifTex");
  return 0;
}

int ENTSTARDOME1::Start() {
  Super::Start();
  Recalc();
  return 0;
}

int ENTSTARDOME1::Recalc() {
  // Not dynamic, because the contents are written once here and then drawn many times.
  stars.Create(false, numStars);
  stars.Fill([this](int) { return ThrowStar(); });
  return 1;
}

std::array<SkyVertex, 4> ENTSTARDOME1::ThrowStar() const {
  // Half the width: a value of 5 makes a star 10 units wide.
  const float half = SlRandFloatRange(sizeMin, sizeMax);
  // A height from 0 up keeps the centres from falling below the horizon. The point is picked in a
  // box and then pushed out to the radius, so stars are somewhat denser towards the box's corners.
  const VECTOR3 direction = {SlRandFloatRange(-1, 1), SlRandFloatRange(0, 1), SlRandFloatRange(-1, 1)};
  const VECTOR3 centre = Vec3SetLengthFast(direction, radius);
  const VECTOR3 out = Vec3Normalize(centre);
  const VECTOR3 side = Vec3Normalize(Vec3Cross(kUp, out));
  const VECTOR3 right = side * half;
  // At right angles to both the side and the outward direction, so each quad lies flat against the
  // sphere and faces its centre.
  const VECTOR3 up = Vec3Normalize(Vec3Cross(out, side)) * half;
  return {{{centre - right + up, 0, 0},
           {centre + right + up, 1, 0},
           {centre + right - up, 1, 1},
           {centre - right - up, 0, 1}}};
}

int ENTSTARDOME1::Draw() {
  if (!ShouldDraw() || numStars <= 0) return kVisitChildren;
  D3dSetWorld(Mat4Translation(pos));
  const FogScope fog;
  // Stars keep their full colour at any radius; the scope above brings the fog back afterwards.
  D3dSetFogEnable(false);
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, color0);
  DrawWith(material, [this] {
    D3dStage(0).Linear();
    stars.Draw();
  });
  return kVisitChildren;
}
