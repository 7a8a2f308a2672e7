#include "engine/render/kernel/view.h"

#include <algorithm>

#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"

D3DVIEWSTATE gView;

void D3dSetViewport(int x, int y, int width, int height, float minZ, float maxZ) {
  const bool fits = int64_t{x} + width <= gD3d.backBufferWidth && int64_t{y} + height <= gD3d.backBufferHeight;
  const gpu::Rect rect =
      fits ? gpu::Rect{x, y, width, height} : gpu::Rect{0, 0, gD3d.backBufferWidth, gD3d.backBufferHeight};
  gRenderState.pipeline.viewport = {rect, minZ, maxZ};
  gView.x = rect.x;
  gView.y = rect.y;
  gView.width = rect.width;
  gView.height = rect.height;
  gView.minZ = minZ;
  gView.maxZ = maxZ;
  // An empty viewport shows nothing, but projections are still built from its aspect.
  if (rect.width > 0 && rect.height > 0)
    gView.aspect = static_cast<float>(rect.width) / static_cast<float>(rect.height);
}

void D3dSetScissor(int x, int y, int width, int height) {
  gRenderState.pipeline.scissor = gpu::Rect{x, y, std::max(width, 0), std::max(height, 0)};
}

void D3dDisableScissor() { gRenderState.pipeline.scissor.reset(); }

MAT4 D3dPerspective(float fovY, float aspect, float zNear, float zFar) {
  return Mat4PerspectiveFovLH(fovY, aspect, zNear, zFar);
}

MAT4 D3dOrtho(float width, float height, float zNear, float zFar) {
  return Mat4OrthoPixels(width, height, zNear, zFar);
}

MAT4 D3dOrthoUnitHeight() { return Mat4FromAxes({2 / gView.aspect, 0, 0}, {0, 2, 0}, kAxisZ, {-1, -1, 0}); }

VECTOR3 D3dProjectPoint(VECTOR3 point) { return Vec3ProjectClip(point, gTransforms.worldViewProj); }

bool D3dIsBoxVisibleMinMax(VECTOR3 min, VECTOR3 max, float* meanDepth) {
  const BOX3 box = {min, max};
  if (!BoxIsVisible(box, gTransforms.worldViewProj)) return false;
  // Clip z is linear in the position, so the mean over the corners is that of the centre.
  if (meanDepth) *meanDepth = Vec3TransformPoint(BoxCenter(box), gTransforms.worldViewProj).z;
  return true;
}

bool D3dIsWorldBoxVisible(const BOX3& box) { return BoxIsVisible(box, gTransforms.viewProj); }
