/*
 * Publishes the world's atmosphere through render states and the gEnv globals. Start loads the
 * textures and sets the starting state; Update moves the wind, the cloud shadows and the caustics;
 * Draw decides whether the camera is under water and sets ambient light and fog to match. Draw
 * also publishes the projection matrices, which depend on the current view, so it has to run
 * before whatever uses them. OnDestroy empties the texture globals again.
 */
#include "engine/world/sky/environment.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/sky_assets.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/water/water_plane.h"

namespace {

constexpr float kProjectorTilt = 1.0471973f;  // so that upright faces get a pattern too
constexpr float kStaticShadowSide = 512;      // world units that the texture covers

constexpr float kGustShare = 0.1f;  // of the wind's speed, an update
constexpr float kSlowestWind = 0.5f;
constexpr float kFastestWind = 100;
constexpr float kVeer = 0.087f;  // radians an update, at speed 1

ResRef<I3DTEXTURE2> LoadCube(std::string_view file) {
  // Without a file name the default texture stands in, so the cube slot is not left empty.
  if (file.empty()) return ResRef(I3DTEXTURE2::Default());
  return I3DTEXTURE2::Load(ENTTYPICAL::gDp.Make(file), "ENVIRON", kTexReuse | kTexCube);
}

void SetAtmosphere(VECTOR3 ambient, bool fogEnable, float fogStart, float fogEnd, VECTOR3 fogColor) {
  D3dSetAmbient(ambient);
  D3dSetFogTableMode(gpu::FogMode::kLinear);
  D3dSetFogEnable(fogEnable);
  D3dSetFogStart(fogStart);
  // The fog is complete at the far plane at the latest, so geometry does not visibly break off
  // there: with a far distance of 1000, an end of 2000 becomes 1000.
  D3dSetFogEnd(std::min(gView.farDist, fogEnd));
  D3dSetFogColorRgb(fogColor);
}

}  // namespace

void ENTENVIRONMENT::Projector::Scroll(float dt) {
  u += uRate * dt;
  v += vRate * dt;
}

MAT4 ENTENVIRONMENT::Projector::Matrix() const {
  // The drift is added before the scaling, so u and v count in world units. With a tile of 0.01
  // the texture covers 100 units, and a drift of 1 moves it by a hundredth of its width. The tilt
  // lets the second coordinate depend on both height and depth.
  return Mat4RotationX(kProjectorTilt) * Mat4Translation({u, v, 0}) * Mat4Scaling({tile, tile, tile});
}

void ENTENVIRONMENT::RegisterProperties(PropertyList<ENTENVIRONMENT>& props) {
  props.Caption("General:");
  AddName(props);
  props.String("environTexName", &Self::environTexName, kSkyFileNameSize);
  props.Color3("ambient", &Self::ambient);

  props.Caption("Fog:");
  props.Bool("fogEnable", &Self::fogEnable, true);
  props.Float("fogStart", &Self::fogStart, 4).Range(-500, 2000, 1);
  props.Float("fogEnd", &Self::fogEnd, 5).Range(-500, 2000, 1);
  props.Color3("fogClr", &Self::fogClr);

  props.Caption("Underwater Fog:");
  props.Bool("uwFogEnable", &Self::uwFogEnable, true);
  props.Float("uwFogElv", &Self::uwFogElv, 10);
  props.Float("uwFogStart", &Self::uwFogStart, -10);
  props.Float("uwFogEnd", &Self::uwFogEnd, 20);
  props.Color3("uwFogClr", &Self::uwFogClr);
  props.Color3("uwAmbient", &Self::uwAmbient);

  props.Caption("Static Shadows:");
  props.String("shadowTexName", &Self::shadowTexName, kSkyFileNameSize);
  props.Float("shadowTile", &Self::shadowTile).Range(0.01f, 20, 0.01f);
  props.Float("shadowIntensity", &Self::shadowIntensity, 1).Range(0, 1, 0.01f);

  props.Caption("Projected Cloud Shadows:");
  props.String("cloudTexName", PROP_FIELD(clouds.texName), kSkyFileNameSize);
  props.Float("cloudTile", PROP_FIELD(clouds.tile), 1).Range(0.01f, 20, 0.01f);
  props.Float("cloudURate", PROP_FIELD(clouds.uRate), 1).Range(0.1f, 10, 0.1f);
  props.Float("cloudVRate", PROP_FIELD(clouds.vRate), 1).Range(0.1f, 10, 0.1f);

  props.Caption("Underwater Caustics:");
  props.String("causticTexName", PROP_FIELD(caustics.texName), kSkyFileNameSize);
  props.Float("causticTile", PROP_FIELD(caustics.tile), 1).Range(0.01f, 20, 0.01f);
  props.Float("causticFrameRate", &Self::causticFrameRate, 20).Range(0.1f, 60, 0.1f);
  props.Float("causticURate", PROP_FIELD(caustics.uRate), 1).Range(0.1f, 10, 0.1f);
  props.Float("causticVRate", PROP_FIELD(caustics.vRate), 1).Range(0.1f, 10, 0.1f);

  props.Caption("Wind:");
  props.Float("windMax", &Self::windMax, 10.05f);
  props.Float("windMin", &Self::windMin, 9.95f);
  props.Float("windMag", &Self::windMag, 10);
  props.Float("windDir", &Self::windDir, 11);
  props.Vector3("wind", &Self::wind);
  props.Float("gravity", &Self::gravity, -9.8f);
}

int ENTENVIRONMENT::Init() {
  Super::Init();
  ClearFlags(EF_CASTSHADOW);
  SetFlags(EF_PASSABLE);
  return 0;
}

int ENTENVIRONMENT::Start() {
  Super::Start();
  LoadTextures();
  gEnvShadowIntensity = shadowIntensity;
  StartCaustics();
  // Looked up once, so a water plane added after the start does not count.
  worldHasWater = EntFind<ENTWATERPLANE2>(GetRoot()) != nullptr;
  // A speed set outside the band is kept as it is, and StepWind then gives it the wider limits.
  if (IsWindInBand()) windMag = SlRandFloatRange(windMin, windMax);
  return 0;
}

void ENTENVIRONMENT::LoadTextures() {
  // A cube that is already in place is kept, and this world's own file is then not loaded.
  if (!gEnvCubeTex) gEnvCubeTex = LoadCube(environTexName);

  if (!clouds.texName.empty()) cloudTexture = SkyLoadTexture(clouds.texName);
  clouds.u = clouds.v = 0;
  gEnvCloudTex = cloudTexture;

  if (!shadowTexName.empty()) shadowTexture = SkyLoadTexture(shadowTexName);
  gEnvStaticShadowTex = shadowTexture;
}

void ENTENVIRONMENT::StartCaustics() {
  if (!caustics.texName.empty()) causticFrames.Load(gDp.Make(caustics.texName));
  caustics.u = caustics.v = causticTimer = 0;
  causticFrame = 0;
  gEnvCausticTex = ResRef(causticFrames.Frame(0));
}

void ENTENVIRONMENT::OnDestroy() {
  // Lets go of the textures, so that what is drawn afterwards does not use those of a world that
  // has ended.
  gEnvCubeTex = gEnvCloudTex = gEnvCausticTex = gEnvStaticShadowTex = nullptr;
  Super::OnDestroy();
}

int ENTENVIRONMENT::Update(float dt) {
  // Overwrites the property at each update, so its set value matters only in a world without water
  // planes.
  if (worldHasWater) uwFogElv = ENTWATERPLANE2::WaterHeightAt(gView.cameraPos);
  // Repeated here so that a change to the property shows without a restart.
  gEnvShadowIntensity = shadowIntensity;
  StepWind();
  clouds.Scroll(dt);
  StepCaustics(dt);
  return kSkipChildren;
}

// One step an update, however long that is.
void ENTENVIRONMENT::StepWind() {
  // A gust changes the speed by up to a tenth, so 10 may become anything from 9 to 11 before the
  // limits apply. Outside the band the limits are 0.5 and 100, but once the speed drifts into the
  // band it is held there.
  const float gusted = windMag + SlRandFloatRange(-kGustShare * windMag, kGustShare * windMag);
  windMag = IsWindInBand() ? std::clamp(gusted, windMin, windMax) : std::clamp(gusted, kSlowestWind, kFastestWind);
  // Strong wind holds its course better: at speed 10 it turns by at most 0.0087 radians an update.
  // The cap at half a turn also covers a speed of zero, where the quotient is infinite.
  const float veer = std::min(kVeer / windMag, kPi);
  windDir += SlRandFloatRange(-veer, veer);
  windVelocity = VECTOR3{std::sin(windDir), 0, std::cos(windDir)} * windMag;
}

void ENTENVIRONMENT::StepCaustics(float dt) {
  // Leaving here also keeps the remainder below from dividing by zero.
  if (causticFrames.Count() == 0) {
    gEnvCausticTex = nullptr;
    return;
  }
  caustics.Scroll(dt);
  causticTimer -= dt;
  if (causticTimer >= 0) return;
  // Adding the frame time instead of setting it keeps the remainder. At 20 frames a second and
  // updates of 0.03, the timer goes from 0 to -0.03, shows the next frame and continues from 0.02.
  // An update advances one frame at most; time still owed stays in the timer as a negative value.
  causticTimer += 1 / causticFrameRate;
  causticFrame = (causticFrame + 1) % causticFrames.Count();
  gEnvCausticTex = ResRef(causticFrames.Frame(causticFrame));
}

int ENTENVIRONMENT::Draw() {
  if (!TestClassFlags(ECF_DRAW)) return kVisitChildren;
  // Must come first, as it sets the flag that chooses the atmosphere below. A camera exactly at
  // the water level counts as above it.
  NoteUnderwater(uwFogElv > gView.cameraPos.y);
  PublishMatrices();
  if (gEnvUnderwater)
    SetAtmosphere(uwAmbient, uwFogEnable, uwFogStart, uwFogEnd, uwFogClr);
  else
    SetAtmosphere(ambient, fogEnable, fogStart, fogEnd, fogClr);
  return kVisitChildren;
}

void ENTENVIRONMENT::NoteUnderwater(bool under) {
  // The scene is looked up only when the camera crosses the surface, not at each draw.
  if (under == gEnvUnderwater) return;
  if (auto* scene = EntFind<ENTSCENEVIEW>(GetRoot(), "Scene")) scene->postUnderwater = under;
  gEnvUnderwater = under;
}

void ENTENVIRONMENT::PublishMatrices() const {
  // Undoes the view, so that the matrices built with it accept positions in camera space. Those
  // named World take world positions directly.
  const MAT4 cameraToWorld = Mat4Inverse(gTransforms.view);
  gEnvCloudMatWorld = clouds.Matrix();
  gEnvCloudMatView = cameraToWorld * gEnvCloudMatWorld;
  // Maps 512 world units to one texture width, so x = 256 lands at 0.5.
  gEnvStaticShadowMatWorld = Mat4Scaling(VECTOR3{1, 1, 1} / kStaticShadowSide);
  gEnvStaticShadowMatView = cameraToWorld * gEnvStaticShadowMatWorld;
  gEnvCausticMat = cameraToWorld * caustics.Matrix();
}
