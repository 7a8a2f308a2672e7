/*
 * Draws halos and a glare as flat quads in a square screen space. Update only notes the frame
 * time; Draw projects the source, swaps the view and projection, advances the fade, draws the
 * sprites and puts both matrices back. The textures, the material and that frame time are shared
 * by the whole class, from its registration to its unloading, while the fade belongs to each
 * entity.
 */
#include "engine/world/sky/lens_flare.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/render/draw/quads.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/sky_assets.h"
#include "engine/world/sky/sky_fog.h"

namespace {

struct Halo {
  int texture = 0;
  uint32_t color = 0;
  float halfSize = 0;
  // Multiplies the source's position: with the source at x = 0.5, an axis of -0.32 puts the halo
  // at x = -0.16, across the middle.
  float axis = 0;  // 1 at the source, 0 in the middle of the view
};

constexpr uint32_t kBlue = 0xFF8F8FFF;
constexpr uint32_t kPink = 0xFFFFC0FF;
constexpr std::array<Halo, 8> kHalos = {{
    {0, kBlue, 0.066825f, 1},
    {1, kPink, 0.0455625f, 0.48f},
    {0, kBlue, 0.0799875f, 0.36f},
    {0, kBlue, 0.0455625f, -0.16f},
    {1, kPink, 0.02f, -0.26f},
    {0, kPink, 0.0455625f, -0.32f},
    {0, kPink, 0.0504225f, -0.65f},
    {1, kPink, 0.0848475f, -0.86f},
}};

// At this rate the fade takes about 0.36 seconds of visible time.
constexpr float kRampRate = 2.78f;     // a second
constexpr float kGlareOnset = 0.9f;    // of centrality
constexpr float kGlareSteepness = 10;  // opaque in the very middle
constexpr float kGlareHalfSize = 1.5f;
constexpr float kDepth = 0.1f;

struct Shared {
  std::array<ResRef<I3DTEXTURE2>, 2> halos;
  ResRef<I3DTEXTURE2> glare;
  ResRef<SHADER1> material;
  float rampStep = 0;  // the latest update's seconds
} shared;

void DrawSprite(const I3DTEXTURE2* texture, uint32_t color, VECTOR3 centre, float half) {
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, color);
  DrawWith(shared.material, [&] {
    D3dStage(0).Linear().Clamp();
    D3dDrawQuad(centre.x - half, centre.y - half, centre.x + half, centre.y + half, kDepth);
  });
}

void DrawGlare(VECTOR3 source, float centrality) {
  // Below the onset the product would be negative, and as an unsigned alpha it would wrap to a
  // large value. Above it, a centrality of 0.95 gives 0.05 * 255 * 10, about half opaque.
  if (centrality <= kGlareOnset) return;
  const uint32_t alpha = std::min(ToInt((centrality - kGlareOnset) * 255 * kGlareSteepness), 255);
  DrawSprite(shared.glare, alpha << 24 | 0xFFFFFF, source, kGlareHalfSize);
}

}  // namespace

void ENTLENSFLARE::RegisterProperties(PropertyList<ENTLENSFLARE>& props) {
  AddName(props);
  props.PackedColor("color", &Self::color);
  props.Float("masterAlpha", &Self::masterAlpha, 0.4f).Range(0, 1, 0.1f);
  props.Float("masterScale", &Self::masterScale, 1).Range(0.1f, 10, 0.1f);
}

void ENTLENSFLARE::OnRegisterClass(std::string_view) {
  // Halo::texture indexes this array, so the order of the two matters.
  shared.halos = {SkyLoadTexture("Lens Flare 1"), SkyLoadTexture("Lens Flare 2")};
  shared.glare = SkyLoadTexture("SunGlare");
  shared.material = SHADER1::Find("DifTexOverlay");
}

void ENTLENSFLARE::OnUnloadClass() { shared = {}; }

int ENTLENSFLARE::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  return 1;
}

int ENTLENSFLARE::Start() {
  Super::Start();
  return 1;
}

int ENTLENSFLARE::Update(float dt) {
  // Draw is given no time, so the step waits here for it.
  shared.rampStep = dt;
  return kSkipChildren;
}

int ENTLENSFLARE::Draw() {
  if (!TestClassFlags(ECF_DRAW) || !TestFlags(EF_DRAW) || gEnvUnderwater) return kVisitChildren;
  // Serves the quads as well, whose corners are already final positions.
  D3dSetWorld(Mat4Identity());
  const VECTOR3 seen = D3dProjectPoint(sourcePos);
  // Written as a negated test so that a NaN coordinate also counts as out of view.
  if (!(std::abs(seen.x) < 1 && std::abs(seen.y) < 1 && seen.z > 0)) return kSkipChildren;

  // Saved only after the early returns, which leave both matrices untouched. Whatever returns
  // below this point must restore them.
  const MAT4 view = D3dGetView();
  const MAT4 projection = D3dGetProjection();
  const FogScope fog;
  D3dSetView(Mat4Identity());
  // Undoes the widening of the source below, and keeps the sprites square: at an aspect of 1.5, a
  // seen.x of 0.5 becomes 0.75 and lands at 0.5 again.
  D3dSetProjection(Mat4Scaling({1 / D3dGetAspect(), 1, 1}));

  // Advances here and not in Update, so the fade waits until the source is in view.
  ramp = std::min(1.0f, ramp + shared.rampStep * kRampRate);
  const VECTOR3 source = {seen.x * D3dGetAspect(), seen.y, 0};
  // 1 in the middle, and negative near the corners: 0.9 by 0.9 gives -0.62, for which neither
  // halos nor glare are drawn.
  const float centrality = 1 - (seen.x * seen.x + seen.y * seen.y);
  DrawHalos(source, centrality * masterAlpha * ramp);
  DrawGlare(source, centrality);

  D3dSetProjection(projection);
  D3dSetView(view);
  return kSkipChildren;
}

void ENTLENSFLARE::DrawHalos(VECTOR3 source, float intensity) const {
  if (intensity <= std::numeric_limits<float>::epsilon()) return;
  for (const Halo& halo : kHalos) {
    DrawSprite(shared.halos[halo.texture], D3dColorScaleAlpha(halo.color, intensity), source * halo.axis,
               halo.halfSize * masterScale);
  }
}
