/*
 * Draws a subtree into a viewport through a camera, and lays a mask, a fader and full-screen
 * effects over it. Once past their checks, Draw, DrawSelected and DrawMirrored call SetupView,
 * which sets the viewport, then the view and projection, then clears if it may; after that they
 * walk the tree under entDrawRoot. The views share one set of shaders and one copy of the frame,
 * which the class hooks create and drop.
 */
#include "engine/world/view/scene_view.h"

#include <cmath>

#include "engine/entity/entity.h"
#include "engine/entity/view_steps.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/math/approach.h"
#include "engine/render/draw/quads.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/effect_parameters.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

namespace {

constexpr float kDistortionSpeedU = 0.1f;  // textures a second
constexpr float kDistortionSpeedV = -0.1f;
constexpr float kStereoShift = 0.1f;

struct Shared {
  ResRef<SHADER1> colorUnlit;
  ResRef<SHADER1> blur;
  ResRef<SHADER1> underwater;
  ResRef<I3DTEXTURE2> postMap;
} shared;

// Takes the current state when it is constructed, so it has to be made before SetupView changes
// anything.
struct SavedTransforms {
  void Restore() const {
    D3dSetWorld(world);
    D3dSetView(view);
    D3dSetProjection(projection);
    D3dSetViewport(viewport.x, viewport.y, viewport.width, viewport.height, viewport.minZ, viewport.maxZ);
  }

  MAT4 world = D3dGetWorld();
  MAT4 view = D3dGetView();
  MAT4 projection = D3dGetProjection();
  D3DVIEWSTATE viewport = gView;
};

void DrawShadowCasters(ENTBASE* root) {
  // An entity that casts no shadow is not drawn, but its children are still visited. A caster
  // decides about its children through what its Draw returns.
  EntWalk(root, [](ENTBASE& entity) { return !entity.TestFlags(EF_CASTSHADOW) || entity.Draw() != kSkipChildren; });
}

// A window changes its size without a reset of the device.
bool CopyFrameToPostMap() {
  const I3DTEXTURE2* map = shared.postMap;
  // CreatePostMap replaces shared.postMap, so the local pointer must not be used after this line.
  if (map && (map->Width() != gD3d.renderWidth || map->Height() != gD3d.renderHeight)) ENTSCENEVIEW::CreatePostMap();
  return D3dCopyBackBuffer(shared.postMap) == 0;
}

void DrawPostQuad() {
  const float halfX = 0.5f / gD3d.renderWidth;
  const float halfY = 0.5f / gD3d.renderHeight;
  D3dDrawQuadUV({-1, 1, 1, -1}, {-halfX, -halfY, 1 - halfX, 1 - halfY}, 0);
}

void DrawBlur() {
  if (!CopyFrameToPostMap()) return;
  const ClipSpaceScope clipSpace;
  MatSlotSetColor(0, 0xFFFFFFFF);
  MatSlotSetTexture(0, shared.postMap);
  MatSlotSetMatrix(0, Mat4Identity());
  DrawWith(shared.blur, DrawPostQuad);
}

}  // namespace

void ENTSCENEVIEW::RegisterProperties(PropertyList<ENTSCENEVIEW>& props) {
  props.Caption("General:");
  AddName(props);
  props.Caption("Viewport:");
  props.Bool("fullSurface", &Self::fullSurface);
  props.Int("x", &Self::x);
  props.Int("y", &Self::y);
  props.Int("width", &Self::width, 640);
  props.Int("height", &Self::height, 480);
  props.Float("minZ", &Self::minZ);
  props.Float("maxZ", &Self::maxZ, 1);
  props.Float("sceneNearZ", &Self::sceneNearZ, 0.1f);
  props.Float("sceneFarZ", &Self::sceneFarZ, 2000);
  props.Bool("centerAnchor", &Self::centerAnchor);
  props.Caption("Camera");
  props.String("entCameraName", &Self::entCameraName, 32);
  props.Entity("entCamera", &Self::entCamera);
  props.Bool("autoUIPersp", &Self::autoUIPersp);
  props.Bool("orthoView", &Self::orthoView);
  props.Vector3("camPos", &Self::camPos);
  props.Float("camFov", &Self::camFov, 1.0471799f);
  props.Caption("Clearing:");
  props.Bool("clear", &Self::clear);
  props.Color3("color", &Self::color, {0, 0, 0});
  props.Bool("clearDepth", &Self::clearDepth, true);
  props.Caption("Draw Tree");
  props.Entity("entDrawRoot", &Self::entDrawRoot);
  props.Bool("drawShadowPlane", &Self::drawShadowPlane);
  props.Caption("Misc");
  props.Bool("setEarPos", &Self::setEarPos);
  props.Bool("preserveXforms", &Self::preserveXforms);
  props.Caption("Fader:");
  props.Float("fadeRate", &Self::fadeRate, 1);
  props.Float("fadeTarget", &Self::fadeTarget);
  props.Float("fadeAlpha", &Self::fadeAlpha);
  props.Caption("World Mask:");
  props.Bool("drawWorldMask", &Self::drawWorldMask);
  props.Float("worldMaskZ", &Self::worldMaskZ).Range(0, 1, 0.001f);
  props.Caption("Stereo:");
  props.Int("stereoType", &Self::stereoType);
  props.Float("interOccDist", &Self::interOccDist, 1);
  props.Float("clipNormX", PROP_FIELD(clipNorm.x));
  props.Float("clipNormY", PROP_FIELD(clipNorm.y), 1);
  props.Float("clipNormZ", PROP_FIELD(clipNorm.z));
  props.Float("clipDist", &Self::clipDist, -81);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW, EF_PARENTRELATIVE});
}

void ENTSCENEVIEW::OnRegisterClass(std::string_view dataPath) {
  shared.colorUnlit = SHADER1::Find("ColorUnlit");
  shared.blur = SHADER1::Find("PostProcessBlur");
  shared.underwater = SHADER1::Find("PostProcessUnderwater");
  CreatePostMap();
}

void ENTSCENEVIEW::OnUnloadClass() { shared = {}; }

void ENTSCENEVIEW::CreatePostMap() {
  ReleasePostMap();
  if (!classDesc.node) return;
  shared.postMap =
      I3DTEXTURE2::Create(gD3d.renderWidth, gD3d.renderHeight, TEXFMT_X8R8G8B8, 1, "PostMap", kTexRenderTarget);
}

void ENTSCENEVIEW::ReleasePostMap() { shared.postMap.Reset(); }

ENTSCENEVIEW::ENTSCENEVIEW() = default;
ENTSCENEVIEW::~ENTSCENEVIEW() = default;

int ENTSCENEVIEW::Init() {
  Super::Init();
  SetDefaults();
  distortion = I3DTEXTURE2::Load(gDp.Make("screenbump.dds"));
  SetFlags(EF_SELECTED);  // so that the editor's selection pass comes here, and through here to the draw root
  return 0;
}

int ENTSCENEVIEW::Start() {
  // A name takes precedence over entCamera and leaves it null when nothing is found. Without a
  // name, an entity that was set directly stays.
  if (!entCameraName.empty()) entCamera = EntFindName(GetRoot(), entCameraName);
  return 0;
}

int ENTSCENEVIEW::Update(float dt) {
  fadeAlpha = FltApproach(fadeAlpha, fadeTarget, fadeRate * dt);
  // For 2D texture coordinates the third row holds the offset. fmod keeps it smaller than one
  // texture, so that it does not lose precision as time goes on: 0.995 plus 0.01 becomes 0.005.
  float& u = distortionMatrix.m[2][0];
  float& v = distortionMatrix.m[2][1];
  u = std::fmod(u + kDistortionSpeedU * dt, 1.0f);
  v = std::fmod(v + kDistortionSpeedV * dt, 1.0f);
  return kVisitChildren;
}

int ENTSCENEVIEW::Draw() {
  // If the draw root's tree contains this view, the walk comes back here while walking is true,
  // and returning at once prevents an endless recursion.
  if (!IsShown() || walking) return kVisitChildren;
  const SavedTransforms saved;
  SetupView(true);
  if (entDrawRoot) {
    ViewWalk(drawShadowPlane ? DrawShadowCasters : EntDrawTree, entDrawRoot, walking);
    // Comes after the tree, because the mask depends on the depth that the tree has left.
    DrawMask();
    if (drawShadowPlane) return kVisitChildren;
  }
  ViewDrawFader(shared.colorUnlit, fadeAlpha);
  // Each effect copies the frame anew, so the underwater one distorts the blurred picture.
  if (postBlur) DrawBlur();
  if (postUnderwater) DrawUnderwater();
  if (preserveXforms) saved.Restore();
  return kVisitChildren;
}

int ENTSCENEVIEW::DrawSelected() {
  SetupView(false);
  ViewWalk(EntDrawSelectedTree, entDrawRoot, walking);
  return kVisitChildren;
}

int ENTSCENEVIEW::DrawMirrored(VECTOR4 plane) {
  if (!IsShown()) return kVisitChildren;
  SetupView(true);
  const MAT4 view = D3dGetView();
  const VECTOR3 normal = {plane.x, plane.y, plane.z};
  const bool mirrored = !gEnvUnderwater;
  gMirrorSourceView = view;
  // The reflection stands on the left, so it acts on the world before the view does. For the plane
  // (0, 1, 0, 5), a point at height 3 moves to 7.
  if (mirrored) D3dSetView(Mat4Reflect({0, plane.w, 0}, normal) * view);
  // Direct3D keeps the points whose plane value is not negative. For (0, 1, 0, 5), height 3 gives
  // 3 - 5 = -2 and is cut.
  D3dSetClipPlane(0, {normal.x, normal.y, normal.z, -plane.w});
  D3dEnableClipPlane(0, true);
  // A reflection reverses the winding of triangles, so culling has to turn with it.
  D3dSetMirrorCulling(mirrored);

  ViewWalk(EntDrawReflectionTree, entDrawRoot, walkingMirrored);

  // Taken back before the mask and the fader, which are laid over the picture and are not part of
  // the mirrored world.
  D3dSetMirrorCulling(false);
  D3dEnableClipPlane(0, false);
  D3dSetView(view);
  if (entDrawRoot) {
    DrawMask();
    ViewDrawFader(shared.colorUnlit, fadeAlpha);
  }
  return kVisitChildren;
}

ENTSCENEVIEW::Size ENTSCENEVIEW::GetViewportSize() const {
  return fullSurface ? Size{gD3d.renderWidth, gD3d.renderHeight} : Size{width, height};
}

void ENTSCENEVIEW::SetupView(bool mayClear) {
  D3dSetFarDist(kModelCullDistance);
  if (fullSurface)
    D3dSetViewport(0, 0, gD3d.renderWidth, gD3d.renderHeight, minZ, maxZ);
  else
    ViewSetRectangle(x, y, width, height, centerAnchor, minZ, maxZ);

  // GetView can have effects: ENTSHADOWPLANECAM marks its point as drawn there, so it is asked
  // once in a setup. A null camera and one that gives no view both lead to the views below.
  if (const auto camera = entCamera ? entCamera->GetView() : std::nullopt) {
    UseCamera(*camera);
  } else {
    D3dSetFogEnable(false);  // the world's fog is not for menus and displays
    autoUIPersp ? UseUiPerspective() : UsePixels();
  }
  // Has to follow the viewport, which bounds what a Direct3D clear touches.
  if (mayClear) Clear();
}

void ENTSCENEVIEW::UseCamera(ENTVIEWINFO camera) const {
  // The camera is a copy, so the shift stays within this view. Multiplied on the right, it moves
  // along the view's own x axis.
  if (stereoType != 0) camera.view *= Mat4Translation({interOccDist, 0, 0});
  ViewUseCamera(camera, sceneNearZ, sceneFarZ);
  if (setEarPos) ViewPlaceListener(camera);
}

void ENTSCENEVIEW::UseUiPerspective() {
  // Puts the eye where the height of the viewport just fills the field of view at depth 0. For 640
  // by 480 and 60 degrees that is 240 / tan(30 degrees), about 415.7 back. The flip in the
  // projection makes y grow downwards.
  camPos = {width * -0.5f, height * -0.5f, height * 0.5f / std::tan(camFov / 2)};
  D3dSetView(Mat4Translation(camPos));
  D3dSetProjection(D3dPerspective(camFov, D3dGetAspect(), sceneNearZ, sceneFarZ) * Mat4Scaling({1, -1, 1}));
}

void ENTSCENEVIEW::UsePixels() const {
  const float side = stereoType == 1 ? 1 : stereoType == 2 ? -1 : 0;
  const float shift = side * kStereoShift * D3dStereoOffset(ToInt(interOccDist));
  D3dSetView(Mat4Identity());
  // gView already has the viewport that SetupView has set, so one unit is one pixel of it.
  D3dSetProjection(D3dOrtho(gView.width, gView.height, sceneNearZ, sceneFarZ) * Mat4Translation({0, shift, 0}));
}

void ENTSCENEVIEW::Clear() const {
  int mask = 0;
  if (clear) {
    D3dSetClearStencil(0);
    D3dSetClearColor(color);
    mask |= kClearTarget | kClearStencil;
  }
  if (clearDepth) {
    D3dSetClearZ(1);
    mask |= kClearDepth;
  }
  if (mask != 0) D3dClear(mask);
}

void ENTSCENEVIEW::DrawMask() const {
  if (drawWorldMask) ViewDrawWorldMask(shared.colorUnlit, worldMaskZ);
}

void ENTSCENEVIEW::DrawUnderwater() const {
  if (!shared.underwater || !shared.underwater->HasEffect() || !CopyFrameToPostMap()) return;
  const ClipSpaceScope clipSpace;
  DrawWith(shared.underwater, [this] {
    D3dUseDepth(false);
    D3dUseSolid(gpu::Cull::kNone);
    D3dSetAlphaTest(false);
    D3dSetAlphaBlend(false);
    D3dFxSetMatrix(0, gTransforms.worldViewProj);
    D3dFxSetTexture(1, shared.postMap);
    D3dFxSetVector4(2, kColorWhite);
    D3dFxSetTexture(3, distortion);
    D3dFxSetMatrix(4, distortionMatrix);
    DrawPostQuad();
  });
}
