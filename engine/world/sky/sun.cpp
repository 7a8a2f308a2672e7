/*
 * Moves a sun over a sphere around its centre and shows it as a billboard disc, a directional
 * light and a separate lens flare entity. Update adds to two angle offsets and calls Recalc, which
 * turns the angles into a position and hands that to the light and the flare; Draw later reads the
 * same position for the disc. Init allocates the light, Start loads the disc and makes the flare,
 * and OnDestroy gives light and flare back. The textures and the material in `shared` serve every
 * sun and are loaded once for the class.
 */
#include "engine/world/sky/sun.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/lens_flare.h"
#include "engine/world/sky/sky_assets.h"
#include "engine/world/sky/sky_fog.h"

namespace {

constexpr float kDistance = 2000;
constexpr float kLowestFlare = 0.087265f;  // 5 degrees
constexpr float kFlareScale = 2;
constexpr float kDeepestDisc = 1000;

struct Shared {
  ResRef<I3DTEXTURE2> disc;
  ResRef<I3DTEXTURE2> glare;  // for a `sunFile` to name
  ResRef<SHADER1> material;
} shared;

// The file is optional, so it is no matter for the log when it is not there.
ResRef<I3DTEXTURE2> LoadDisc(std::string_view file) {
  const std::string path = SlSetExt(ENTTYPICAL::gDp.Make(file), "dds");
  ResRef<I3DTEXTURE2> own;
  if (!file.empty() && SlFileExists(path)) own = I3DTEXTURE2::Load(path, kTexReuse | kTexNoDefault);
  // The shared disc steps in for an empty name, a missing file and a failed load alike.
  return own ? own : shared.disc;
}

// The sun stands about as far away as the far plane. Shrunk towards the eye it looks the same, and is not cut off.
void DrawBeforeFarPlane(VECTOR3 centre, float halfSize) {
  const float depth = Vec3TransformPoint(centre, gTransforms.view).z;
  // Place and size shrink by one factor, which keeps the angle the disc fills. At a depth of 2000
  // the share is 0.5: halfway to the eye, at half the size. A depth of 1000 or less, zero and
  // negative ones too, leaves both alone and is never divided by.
  const float share = depth > kDeepestDisc ? kDeepestDisc / depth : 1;
  const VECTOR3 eye = Mat4InverseRigid(gTransforms.view).Position();
  D3dDrawBillboard(Vec3Lerp(eye, centre, share), halfSize * share);
}

}  // namespace

void ENTSUN::RegisterProperties(PropertyList<ENTSUN>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.String("sunFile", &Self::sunFile, kSkyFileNameSize);
  props.Vector3("center", &Self::center);
  props.Angle("azimuth", &Self::azimuth);
  props.Angle("elevation", &Self::elevation, 0.4f);
  props.Float("yawRate", &Self::yawRate);
  props.Float("pitchRate", &Self::pitchRate);
  props.Float("scale", &Self::scale, 0.2f);
  props.PackedColor("sunColor", &Self::sunColor);
  props.Color3("lightColor", &Self::lightColor);
  props.Bool("drawHalos", &Self::drawHalos, true);
  props.Bool("drawGlare", &Self::drawGlare, true);
  props.Float("glareDecayRate", &Self::glareDecayRate, 0.2f);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

void ENTSUN::OnRegisterClass(std::string_view) {
  shared = {SkyLoadTexture("SunDisc"), SkyLoadTexture("Glare"), SHADER1::Find("DifTexOverlay")};
}

void ENTSUN::OnUnloadClass() { shared = {}; }

int ENTSUN::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  SetFlags(EF_PASSABLE);
  // Holds only until the first Recalc; a flare made before that starts from it.
  pos = {1, 1, 1};
  light = D3dLightAlloc();
  D3dLightSetType(light, kLightDirectional);
  D3dLightSetAttenuationMode(light, kAttenuationNone);
  return 0;
}

int ENTSUN::Start() {
  texture = LoadDisc(sunFile);
  // A second Start reloads the disc but keeps the flare it has.
  if (!flare) CreateFlare();
  return 1;
}

// The flare must be drawn after everything else, so it cannot be a child.
void ENTSUN::CreateFlare() {
  ENTBASE* home = EntFindName(GetRoot(), "VeryVeryLast");
  if (!home) home = EntFindName(GetRoot(), "World");
  flare = EntCreate<ENTLENSFLARE>(home ? home : GetRoot(), "Lens halos");
  if (!flare) return;
  flare->sourcePos = pos;
  flare->masterScale = kFlareScale;
  flare->Start();
}

void ENTSUN::OnDestroy() {
  // The flare hangs under another parent, so it would outlive the sun if it were not destroyed
  // here.
  EntDestroyTree(flare);
  if (light >= 0) D3dLightFree(light);
  Super::OnDestroy();
}

int ENTSUN::Update(float dt) {
  // The turning is kept apart from `azimuth` and `elevation`, so ENTTIMEOFDAY can overwrite the
  // elevation at each of its updates without losing it.
  yawOffset += yawRate * dt;
  pitchOffset += pitchRate * dt;
  Recalc();
  return kSkipChildren;
}

int ENTSUN::Recalc() {
  const float height = elevation + pitchOffset;
  pos = Vec3OnSphere(center, azimuth + yawOffset, height, kDistance);

  D3dLightSetDiffuse(light, lightColor);
  D3dLightSetSpecular(light, lightColor);
  // The direction the light travels: from the sun to the centre.
  D3dLightSetDirection(light, Vec3Normalize(center - pos));
  D3dLightSetPosition(light, pos);
  D3dLightEnable(light, true);

  if (!flare) return 1;
  if (height > kLowestFlare && drawHalos) {
    flare->sourcePos = pos;
    flare->SetFlags(EF_DRAW);
  } else {
    flare->ClearFlags(EF_DRAW);
  }
  return 1;
}

int ENTSUN::Draw() {
  if (!ShouldDraw()) return kVisitChildren;
  const FogScope fog;
  // The billboard's corners are already in world space.
  D3dSetWorld(Mat4Identity());
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, sunColor);
  DrawWith(shared.material, [this] {
    D3dStage(0).Linear().Clamp();
    // The distance is a factor, so the size seen from the centre depends on `scale` alone: 0.02
    // gives a half size of 80 at 2000.
    DrawBeforeFarPlane(pos, scale * kDistance * 2);
  });
  return kSkipChildren;
}
