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

namespace {

// Maps the scissor's part of the viewport onto the whole of clip space, so that the frustum test sees only that part.
MAT4 ScissorWindow(const gpu::Rect& scissor) {
  const float width = static_cast<float>(gView.width), height = static_cast<float>(gView.height);
  const float left = (static_cast<float>(scissor.x - gView.x)) / width * 2 - 1;
  const float right = (static_cast<float>(scissor.x + scissor.width - gView.x)) / width * 2 - 1;
  const float top = 1 - (static_cast<float>(scissor.y - gView.y)) / height * 2;
  const float bottom = 1 - (static_cast<float>(scissor.y + scissor.height - gView.y)) / height * 2;
  MAT4 window = Mat4Identity();
  window.m[0][0] = 2 / (right - left);
  window.m[3][0] = -(right + left) / (right - left);
  window.m[1][1] = 2 / (top - bottom);
  window.m[3][1] = -(top + bottom) / (top - bottom);
  return window;
}

// Whether the enabled clip plane cuts away every corner of the box, which `world` takes into world space.
bool IsClippedAway(const BOX3& box, const MAT4& world) {
  if (gTransforms.enabledClipPlane < 0) return false;
  const VECTOR4 plane =
      Vec4Transform(gTransforms.clipPlanes[gTransforms.enabledClipPlane].inWorld, Mat4Transpose(world));
  for (int corner = 0; corner < 8; ++corner) {
    const VECTOR3 point = box.Corner(corner);
    if (plane.x * point.x + plane.y * point.y + plane.z * point.z + plane.w >= 0) return false;
  }
  return true;
}

// Nothing outside the scissor or behind the clip plane can be drawn, so a box that lies there is not in view either.
bool IsVisibleThrough(const BOX3& box, const MAT4& toClip, const MAT4& world) {
  const std::optional<gpu::Rect>& scissor = gRenderState.pipeline.scissor;
  const bool windowed = scissor && gView.width > 0 && gView.height > 0 && scissor->width > 0 && scissor->height > 0;
  if (scissor && !windowed) return false;
  if (!BoxIsVisible(box, windowed ? toClip * ScissorWindow(*scissor) : toClip)) return false;
  return !IsClippedAway(box, world);
}

}  // namespace

bool D3dIsBoxVisibleMinMax(VECTOR3 min, VECTOR3 max, float* meanDepth) {
  const BOX3 box = {min, max};
  if (!IsVisibleThrough(box, gTransforms.worldViewProj, gTransforms.world)) return false;
  // Clip z is linear in the position, so the mean over the corners is that of the centre.
  if (meanDepth) *meanDepth = Vec3TransformPoint(BoxCenter(box), gTransforms.worldViewProj).z;
  return true;
}

bool D3dIsWorldBoxVisible(const BOX3& box) { return IsVisibleThrough(box, gTransforms.viewProj, Mat4Identity()); }
