/*
 * Sets the device state for a view and draws the full-viewport overlays that go over it. Most of
 * the steps change global matrices and leave them changed, so the order of calls matters:
 * rectangle and camera first, then the subtree, then the mask and the fader. ClipSpaceScope is the
 * exception, and puts view and projection back.
 */
#include "engine/entity/view_steps.h"

#include "engine/platform/sound/sound.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"

namespace {

constexpr float kPixelSpaceDepth = 200;
constexpr uint32_t kWorldMaskColor = 0xFFFF00FF;
constexpr float kFaderDepth = 0.01f;

// In a view matrix, the first three rows of a column are one axis of the camera in world space.
// The fourth row is the translation, and is left out.
VECTOR3 Column(const MAT4& matrix, int column) {
  return {matrix.m[0][column], matrix.m[1][column], matrix.m[2][column]};
}

void UseMatrices(const MAT4& projection) {
  D3dSetWorld(Mat4Identity());
  D3dSetView(Mat4Identity());
  D3dSetProjection(projection);
}

void CoverViewport(SHADER1* material, uint32_t color, float depth, bool useDepth) {
  MatSlotSetColor(0, color);
  DrawWith(material, [&] {
    D3dUseDepth(useDepth);
    D3dSetFogEnable(false);
    D3dDrawQuad(-1, -1, 1, 1, depth);
    // Depth goes back on whatever was asked for, since the draws that follow rely on it.
    D3dUseDepth(true);
  });
}

}  // namespace

void ViewSetRectangle(int x, int y, int width, int height, bool fromCentre, float minZ, float maxZ) {
  // On a target 1280 wide, x = -320 from the centre gives 640 - 320 = 320. From the corner, x is
  // used as it is.
  const double originX = fromCentre ? gD3d.renderWidth / 2 : 0;
  const double originY = fromCentre ? gD3d.renderHeight / 2 : 0;
  D3dSetViewport(ToInt(originX + x), ToInt(originY + y), width, height, minZ, maxZ);
}

void ViewUseCamera(const ENTVIEWINFO& camera, float nearZ, float farZ) {
  D3dSetView(camera.view);
  D3dSetCameraPos(camera.eye);
  D3dSetProjection(camera.perspective ? D3dPerspective(camera.fov, D3dGetAspect(), nearZ, farZ)
                                      : Mat4OrthoLH(camera.orthoWidth, camera.orthoHeight, nearZ, farZ));
}

void ViewPlaceListener(const ENTVIEWINFO& camera) {
  Ds2SetListenerPos(camera.eye);
  // Up first, then forward: the listener is right-handed, and this keeps its right on the camera's right.
  Ds2SetListenerOrientation(Column(camera.view, 1), Column(camera.view, 2));
}

void ViewUsePixelSpace(float width, float height) { UseMatrices(D3dOrtho(width, height, 0, kPixelSpaceDepth)); }

// The members copy the old matrices before the body overwrites them. The world matrix is not kept,
// so it stays the identity after the scope.
ClipSpaceScope::ClipSpaceScope() : view(D3dGetView()), projection(D3dGetProjection()) { UseMatrices(Mat4Identity()); }

ClipSpaceScope::~ClipSpaceScope() {
  D3dSetProjection(projection);
  D3dSetView(view);
}

void ViewDrawWorldMask(SHADER1* material, float depth) {
  UseMatrices(Mat4Identity());
  // Depth testing is on here, unlike for the fader, so that nearer things keep their pixels.
  CoverViewport(material, kWorldMaskColor, depth, true);
}

void ViewDrawFader(SHADER1* material, float alpha) {
  // Written this way round, the test also turns away an alpha that is not a number.
  if (!(alpha > 0)) return;
  const ClipSpaceScope clipSpace;
  CoverViewport(material, PackArgb({0, 0, 0, alpha}), kFaderDepth, false);
}

void ViewWalk(void (*walk)(ENTBASE*), ENTBASE* root, bool& walking) {
  // The flag is the caller's, so it blocks a repeated walk of that view only. Other views nested
  // in the subtree still walk theirs.
  if (walking) return;
  walking = true;
  walk(root);
  walking = false;
}
