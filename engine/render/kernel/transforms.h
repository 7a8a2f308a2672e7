#pragma once

#include <array>
#include <bit>

#include "engine/gpu/types.h"
#include "engine/platform/math/matrix.h"

// The current transforms and the user clip planes.

inline constexpr int kClipPlaneCount = 4;

// Read it in place; change it through the setters.
struct D3DTRANSFORMS {
  MAT4 world = Mat4Identity();
  MAT4 view = Mat4Identity();
  MAT4 projection = Mat4Identity();
  MAT4 worldView = Mat4Identity();
  MAT4 worldViewProj = Mat4Identity();
  MAT4 viewProj = Mat4Identity();

  // From the centre of a quad that faces the camera, in world space: top right, bottom left, bottom right, top left.
  std::array<VECTOR3, 4> corners = {{{1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}}};

  struct ClipPlane {
    VECTOR4 inWorld;
    VECTOR4 inClipSpace;
  };
  std::array<ClipPlane, kClipPlaneCount> clipPlanes;
  int enabledClipPlane = -1;
};
extern D3DTRANSFORMS gTransforms;

// The view of the last mirrored pass, before it was mirrored.
extern MAT4 gMirrorSourceView;

void D3dSetWorld(const MAT4& matrix);
void D3dSetView(const MAT4& matrix);
void D3dSetProjection(const MAT4& matrix);
void D3dUpdateMatrices();

inline MAT4 D3dGetWorld() { return gTransforms.world; }
inline MAT4 D3dGetView() { return gTransforms.view; }
inline MAT4 D3dGetProjection() { return gTransforms.projection; }
inline MAT4 D3dGetWorldView() { return gTransforms.worldView; }

// Enables that plane alone, or none.
void D3dEnableClipPlane(int index, bool on);
// A plane in world space; what is on its negative side is cut away from the next draw on, with or without an effect.
// Set the view and the projection first: effects use the plane as those see it now.
void D3dSetClipPlane(int index, VECTOR4 plane);

constexpr gpu::Matrix ToGpu(const MAT4& matrix) { return std::bit_cast<gpu::Matrix>(matrix); }
constexpr gpu::Vec3 ToGpu(VECTOR3 v) { return {v.x, v.y, v.z}; }
constexpr gpu::Vec4 ToGpu(VECTOR4 v) { return {v.x, v.y, v.z, v.w}; }
