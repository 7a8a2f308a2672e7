/*
 * Keeps the current matrices, their products and the clip planes, and copies what the device needs
 * into the pipeline state. Each matrix setter also refreshes the products that depend on it.
 */
#include "engine/render/kernel/transforms.h"

#include "engine/render/kernel/render_state.h"

D3DTRANSFORMS gTransforms;
MAT4 gMirrorSourceView = Mat4Identity();

namespace {

void UpdateWorldProducts() {
  // Vectors are rows, so the leftmost matrix applies first.
  gTransforms.worldView = gTransforms.world * gTransforms.view;
  gTransforms.worldViewProj = gTransforms.worldView * gTransforms.projection;
}

void SendClipPlane() {
  gpu::ClipPlane& sent = gRenderState.pipeline.clipPlane;
  sent.enabled = gTransforms.enabledClipPlane >= 0;
  if (!sent.enabled) return;
  const D3DTRANSFORMS::ClipPlane& plane = gTransforms.clipPlanes[gTransforms.enabledClipPlane];
  sent.inWorld = ToGpu(plane.inWorld);
  sent.inClipSpace = ToGpu(plane.inClipSpace);
}

}  // namespace

void D3dSetWorld(const MAT4& matrix) {
  gTransforms.world = matrix;
  gRenderState.pipeline.world = ToGpu(matrix);
  UpdateWorldProducts();
}

void D3dSetView(const MAT4& matrix) {
  gTransforms.view = matrix;
  gRenderState.pipeline.view = ToGpu(matrix);
  D3dUpdateMatrices();

  // For a view that only rotates and moves, the transposed rotation is its inverse, so these rows
  // are the camera's axes in world space.
  const MAT4 axes = Mat4Transpose(matrix);
  const VECTOR3 right = axes.Right(), up = axes.Up();
  gTransforms.corners = {right + up, -right - up, right - up, up - right};
}

void D3dSetProjection(const MAT4& matrix) {
  gTransforms.projection = matrix;
  gRenderState.pipeline.projection = ToGpu(matrix);
  D3dUpdateMatrices();
}

void D3dUpdateMatrices() {
  UpdateWorldProducts();
  gTransforms.viewProj = gTransforms.view * gTransforms.projection;
}

void D3dEnableClipPlane(int index, bool on) {
  gTransforms.enabledClipPlane = on ? index : -1;
  SendClipPlane();
}

void D3dSetClipPlane(int index, VECTOR4 plane) {
  // Planes transform by the inverse transpose of the matrix for points. The result is stored, so a
  // later view needs the plane set again.
  gTransforms.clipPlanes[index] = {plane, Vec4Transform(plane, Mat4Transpose(Mat4Inverse(gTransforms.viewProj)))};
  SendClipPlane();
}
