/*
 * Shows one subtree through one camera, with an optional mask and fade on top. Each drawing pass
 * first sets the rectangle, then the camera or pixel space, and then walks entDrawRoot through
 * ViewWalk. The flag `walking` is shared by all the passes, so a viewport inside its own subtree
 * does not recurse. Update only moves the fade, which Draw applies last.
 */
#include "engine/entity/utility/viewport.h"

#include "engine/entity/entity.h"
#include "engine/entity/view_steps.h"
#include "engine/platform/math/approach.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/material.h"

namespace {

constexpr float kNearClip = 0.1f;

ResRef<SHADER1> gColorUnlit;

}  // namespace

void ENTVIEWPORT::RegisterProperties(PropertyList<ENTVIEWPORT>& props) {
  props.Caption("General:");
  AddName(props);
  props.Color3("color", &Self::color, {0, 0, 0});
  props.Int("x", &Self::x);
  props.Int("y", &Self::y);
  props.Int("width", &Self::width, 640);
  props.Int("height", &Self::height, 480);
  props.Float("farClip", &Self::farClip, 2500).Range(500, 5000, 100);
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
  // These replace the 640 by 480 that SetDefaults has just stored, so they must come after it.
  width = gD3d.renderWidth;
  height = gD3d.renderHeight;
  SetFlags(EF_SELECTED);  // so that the editor's selection pass comes here, and through here to the subtree
  return 1;
}

int ENTVIEWPORT::Update(float dt) {
  // With a fadeRate of 0.5, a frame of 0.02 seconds passes a step of 0.01.
  fadeAlpha = FltApproach(fadeAlpha, fadeTarget, fadeRate * dt);
  return kSkipChildren;
}

int ENTVIEWPORT::PreDraw() {
  // This pass walks the camera's subtree, not the one that is drawn.
  ViewWalk(EntPreDrawTree, entCamera, walking);
  return kVisitChildren;
}

int ENTVIEWPORT::Draw() {
  // Testing `walking` here keeps a nested call from clearing the target, or drawing the mask and
  // fader, in the middle of the outer walk.
  if (!TestClassFlags(ECF_DRAW) || walking) return kVisitChildren;
  // The view is set and the rectangle cleared even without a subtree, so an empty viewport can
  // still serve as a plain background.
  SetUpView(true);
  if (!entDrawRoot) return kVisitChildren;
  ViewWalk(EntDrawTree, entDrawRoot, walking);
  // The mask tests against the depth that the subtree left, so it follows the walk. The fader
  // comes last to cover both.
  if (drawWorldMask) ViewDrawWorldMask(gColorUnlit, worldMaskZ);
  ViewDrawFader(gColorUnlit, fadeAlpha);
  return kVisitChildren;
}

int ENTVIEWPORT::DrawDev() {
  // The editor passes draw over the finished picture, so they never clear.
  if (entDrawRoot) SetUpView(false);
  ViewWalk(EntDrawDevTree, entDrawRoot, walking);
  return kVisitChildren;
}

int ENTVIEWPORT::DrawSelected() {
  if (entDrawRoot) SetUpView(false);
  ViewWalk(EntDrawSelectedTree, entDrawRoot, walking);
  return kVisitChildren;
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
  // Without a camera, or when it offers no view, the matrices set before this stay in force.
  if (const auto camera = entCamera ? entCamera->GetView() : std::nullopt) UseCamera(*camera);
  // This comes after the camera because it replaces the camera's view and projection. The camera
  // position and the listener remain as UseCamera set them.
  if (orthoView) UsePixelSpace();
}

void ENTVIEWPORT::SetRectangle() const {
  // A width of 0 alone selects the whole target: x, y, height and centerAnchor are then ignored.
  if (width == 0) return D3dSetViewport(0, 0, gD3d.renderWidth, gD3d.renderHeight);
  ViewSetRectangle(x, y, width, height, centerAnchor);
}

void ENTVIEWPORT::UseCamera(const ENTVIEWINFO& camera) const {
  ViewUseCamera(camera, kNearClip, farClip);
  if (setEarPos) ViewPlaceListener(camera);
}

void ENTVIEWPORT::UsePixelSpace() const {
  const bool whole = width == 0;
  // Only the whole target's width is scaled for the aspect. An explicit width is used as it is,
  // one unit to a pixel.
  ViewUsePixelSpace(whole ? gD3d.renderWidth * D3dGetAspectScale() : width, whole ? gD3d.renderHeight : height);
}
