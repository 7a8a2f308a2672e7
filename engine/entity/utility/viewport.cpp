#include "engine/entity/utility/viewport.h"

#include "engine/entity/entity.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"

namespace {

constexpr float kModelCullDistance = 4000;
constexpr float kNearClip = 0.1f;
constexpr float kPixelSpaceDepth = 200;
constexpr uint32_t kWorldMaskColor = 0xFFFF00FF;
constexpr float kFaderDepth = 0.01f;

ResRef<SHADER1> gColorUnlit;

VECTOR3 Column(const MAT4& matrix, int column) {
  return {matrix.m[0][column], matrix.m[1][column], matrix.m[2][column]};
}

void CoverViewport(uint32_t color, float depth, bool depthTest) {
  if (!gColorUnlit) return;
  D3dSetWorld(Mat4Identity());
  D3dSetView(Mat4Identity());
  D3dSetProjection(Mat4Identity());
  MatSlotSetColor(0, color);
  const int passes = gColorUnlit->Begin();
  for (int pass = 0; pass < passes; ++pass) {
    gColorUnlit->Pass(pass);
    D3dSetZEnable(depthTest);
    D3dDrawQuad(-1, -1, 1, 1, depth);
  }
  gColorUnlit->End();
  D3dSetZEnable(true);
}

}  // namespace

void ENTVIEWPORT::RegisterProperties(PropertyList<ENTVIEWPORT>& props) {
  AddName(props);
  props.Caption("General:");
  props.Int("x", &Self::x);
  props.Int("y", &Self::y);
  props.Int("width", &Self::width, 640);
  props.Int("height", &Self::height, 480);
  props.Float("farClip", &Self::farClip, 2500).Range(500, 5000, 100);
  props.Color3("color", &Self::color, {0, 0, 0});
  props.Bool("orthoView", &Self::orthoView);
  props.Bool("clear", &Self::clear);
  props.Bool("setEarPos", &Self::setEarPos);
  props.Entity("entDrawRoot", &Self::entDrawRoot);
  props.Entity("entCamera", &Self::entCamera);
  props.Caption("Fader:");
  props.Float("fadeRate", &Self::fadeRate, 1);
  props.Float("fadeTarget", &Self::fadeTarget);
  props.Float("fadeAlpha", &Self::fadeAlpha);
  props.Caption("World Mask:");
  props.Bool("drawWorldMask", &Self::drawWorldMask);
  props.Bool("centerAnchor", &Self::centerAnchor);
  props.Float("worldMaskZ", &Self::worldMaskZ).Range(0, 1, 0.001f);
}

void ENTVIEWPORT::OnRegisterClass(std::string_view dataPath) { gColorUnlit = SHADER1::Find("ColorUnlit"); }
void ENTVIEWPORT::OnUnloadClass() { gColorUnlit.Reset(); }

int ENTVIEWPORT::Init() {
  Super::Init();
  SetDefaults();
  width = gD3d.renderWidth;
  height = gD3d.renderHeight;
  SetFlags(EF_SELECTED);  // so that the editor's selection pass comes here, and through here to the subtree
  return 1;
}

int ENTVIEWPORT::Update(float dt) {
  const float step = dt * fadeRate;
  if (fadeTarget < fadeAlpha)
    fadeAlpha = std::max(fadeAlpha - step, fadeTarget);
  else if (fadeTarget > fadeAlpha)
    fadeAlpha = std::min(fadeAlpha + step, fadeTarget);
  return kSkipChildren;
}

int ENTVIEWPORT::PreDraw() {
  Walk(EntPreDrawTree, entCamera);
  return kVisitChildren;
}

int ENTVIEWPORT::Draw() {
  if (!TestClassFlags(ECF_DRAW) || walking) return kVisitChildren;
  SetUpView(true);
  if (!entDrawRoot) return kVisitChildren;
  Walk(EntDrawTree, entDrawRoot);
  if (drawWorldMask) CoverViewport(kWorldMaskColor, worldMaskZ, true);
  if (fadeAlpha > 0) CoverViewport(PackArgb({0, 0, 0, fadeAlpha}), kFaderDepth, false);
  return kVisitChildren;
}

int ENTVIEWPORT::DrawDev() {
  if (entDrawRoot) SetUpView(false);
  Walk(EntDrawDevTree, entDrawRoot);
  return kVisitChildren;
}

int ENTVIEWPORT::DrawSelected() {
  if (entDrawRoot) SetUpView(false);
  Walk(EntDrawSelectedTree, entDrawRoot);
  return kVisitChildren;
}

// The subtree may hold this very viewport.
void ENTVIEWPORT::Walk(void (*walk)(ENTBASE*), ENTBASE* root) {
  if (walking) return;
  walking = true;
  walk(root);
  walking = false;
}

void ENTVIEWPORT::SetUpView(bool mayClear) {
  D3dSetFarDist(kModelCullDistance);
  SetRectangle();
  if (mayClear && clear) {
    D3dSetClearZ(1);
    D3dSetClearStencil(0);
    D3dSetClearColor(color);
    D3dClear(kClearAll);
  }
  if (const auto camera = entCamera ? entCamera->GetView() : std::nullopt) UseCamera(*camera);
  if (orthoView) UsePixelSpace();
}

void ENTVIEWPORT::SetRectangle() const {
  if (width == 0) return D3dSetViewport(0, 0, gD3d.renderWidth, gD3d.renderHeight);
  const double originX = centerAnchor ? gD3d.renderWidth / 2 : 0;
  const double originY = centerAnchor ? gD3d.renderHeight / 2 : 0;
  D3dSetViewport(ToInt(originX + x), ToInt(originY + y), width, height);
}

void ENTVIEWPORT::UseCamera(const ENTVIEWINFO& camera) const {
  D3dSetView(camera.view);
  D3dSetCameraPos(camera.eye);
  D3dSetProjection(camera.perspective ? D3dPerspective(camera.fov, D3dGetAspect(), kNearClip, farClip)
                                      : Mat4OrthoLH(camera.orthoWidth, camera.orthoHeight, kNearClip, farClip));
  if (!setEarPos) return;
  Ds2SetListenerPos(camera.eye);
  // Up first, then forward: the listener is right-handed, and this keeps its right on the camera's right.
  Ds2SetListenerOrientation(Column(camera.view, 1), Column(camera.view, 2));
}

void ENTVIEWPORT::UsePixelSpace() const {
  D3dSetWorld(Mat4Identity());
  D3dSetView(Mat4Identity());
  const bool whole = width == 0;
  D3dSetProjection(D3dOrtho(whole ? gD3d.renderWidth * D3dGetAspectScale() : width, whole ? gD3d.renderHeight : height,
                            0, kPixelSpaceDepth));
}
