/*
 * Keeps a fixed set of drops falling and draws each as an upright textured quad. Start finds the
 * entity to follow and calls Recalc, which sizes the quads and the drops together and scatters
 * them. Update then lowers the drops and sends those that have left the bottom back to the top,
 * and Draw rebuilds the quads from their positions. Drops are held in world space, so moving `pos`
 * affects only where new ones appear.
 */
#include "engine/world/weather/rain.h"

#include <array>

#include "engine/entity/entity.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/sky_assets.h"

void ENTRAIN1::RegisterProperties(PropertyList<ENTRAIN1>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("enabled", &Self::enabled, true);
  props.String("entFollowName", &Self::entFollowName, kMaxNameLength + 1);
  props.String("texName", &Self::texName, kSkyFileNameSize);
  props.Vector3("dropScaleMin", &Self::dropScaleMin);
  props.Vector3("dropScaleMax", &Self::dropScaleMax);
  props.Float("speedMin", &Self::speedMin, 4);
  props.Float("speedMax", &Self::speedMax, 7);
  props.Float("altMin", &Self::altMin);
  props.Float("altMax", &Self::altMax, 50);
  props.Float("radius", &Self::radius, 100);
  props.Int("numDrops", &Self::numDrops, 200);
  props.PackedColor("color", &Self::color);
  props.Bool("fogEnable", &Self::fogEnable, true);
  props.Bool("fullAmbient", &Self::fullAmbient, true);
}

int ENTRAIN1::Init() {
  Super::Init();
  SetDefaults();
  // Set after SetDefaults, as the property list gives no default for the two scales.
  dropScaleMin = {1, 1, 1};
  dropScaleMax = {2, 2, 2};
  material = SHADER1::Find("DifTex");
  return 1;
}

int ENTRAIN1::Start() {
  Super::Start();
  // Looked up here only: a changed `entFollowName` has no effect on Recalc or Update.
  followed = EntFindName(GetRoot(), entFollowName);
  return Recalc();
}

int ENTRAIN1::Recalc() {
  texture = SkyLoadTexture(texName);
  quads.Create(true, numDrops);
  // Sized by what the quad list really holds, not by `numDrops`, so that the indices FillQuads
  // gets match the drops.
  drops.resize(quads.Count());
  for (Drop& drop : drops) {
    drop.position = RandomPlace();
    // RandomPlace puts every drop at `altMax`; without a height of its own for each, the rain
    // would begin as one flat sheet.
    drop.position.y = SlRandFloatRange(altMin, altMax);
    drop.speed = SlRandFloatRange(speedMin, speedMax);
  }
  return 1;
}

// At the top of the cylinder.
VECTOR3 ENTRAIN1::RandomPlace() const { return VECTOR3{pos.x, altMax, pos.z} + RandomPointInDisc(radius); }

int ENTRAIN1::Update(float dt) {
  // While disabled the drops stay where they are, and go on from there when enabled again.
  if (!enabled) return kVisitChildren;
  // Only x and z of the place matter, since the heights come from `altMin` and `altMax`.
  if (followed && followed->GetPos()) pos = *followed->GetPos();
  for (Drop& drop : drops) {
    // Tested before the fall, so a drop can be below the bottom for one update: with altMin 0,
    // speed 5 and dt 0.1, a drop at 0.3 goes to -0.2 and returns to the top in the next update,
    // with a new place and speed.
    if (drop.position.y < altMin)
      drop = {RandomPlace(), SlRandFloatRange(speedMin, speedMax)};
    else
      drop.position.y -= drop.speed * dt;
  }
  return kVisitChildren;
}

void ENTRAIN1::FillQuads() {
  // Half the size to each side of the centre, so a width of 1 reaches from -0.5 to 0.5. The axes
  // are those of the world, so the quads do not turn to the camera.
  const VECTOR3 right = kAxisX * (dropScaleMin.x / 2);
  const VECTOR3 up = kUp * (dropScaleMin.y / 2);
  quads.Fill([&](int drop) -> std::array<SkyVertex, 4> {
    const VECTOR3 at = drops[drop].position;
    return {{{at - right - up, 0, 1}, {at + right - up, 1, 1}, {at + right + up, 1, 0}, {at - right + up, 0, 0}}};
  });
}

int ENTRAIN1::Draw() {
  if (!TestClassFlags(ECF_DRAW) || !TestFlags(EF_DRAW) || !enabled) return kVisitChildren;
  FillQuads();
  // The corners are already in world space; a matrix left by an earlier draw would shift the rain.
  D3dSetWorld(Mat4Identity());
  D3dSetFogEnable(fogEnable);
  MatSlotSetTexture(0, texture);
  SkySetTint(fullAmbient, color);
  DrawWith(material, [this] {
    // The quads have a fixed facing, so from one side the camera sees their backs; culling would
    // make the rain vanish there.
    D3dSetCullMode(gpu::Cull::kNone);
    D3dStage(0).Linear();
    quads.Draw();
  });
  return kVisitChildren;
}
