#pragma once

#include "engine/platform/math/geometry.h"

// What the whole renderer shares about the view being drawn, and whether something is in it.

// Read it in place; change it through the setters.
struct D3DVIEWSTATE {
  int x = 0;  // the viewport
  int y = 0;
  int width = 0;
  int height = 0;
  float minZ = 0;
  float maxZ = 1;
  float aspect = 1;

  VECTOR3 cameraPos;
  float farDist = 200000;
  float viewDistScale = 1;  // the level of detail: entities multiply their visibility distances by it
};
extern D3DVIEWSTATE gView;

// A rectangle that reaches beyond the back buffer becomes the whole back buffer.
void D3dSetViewport(int x, int y, int width, int height, float minZ = 0, float maxZ = 1);
// Until it is turned off, draws and clears change only this rectangle of the target, in pixels from its top left.
void D3dSetScissor(int x, int y, int width, int height);
void D3dDisableScissor();
inline float D3dGetAspect() { return gView.aspect; }
// The factor on every field of view.
constexpr float D3dGetAspectScale() { return 1; }
// How far the projection of a stereo eye is shifted.
constexpr float D3dStereoOffset(int eye) { return 0; }

// These build a projection without setting it.
MAT4 D3dPerspective(float fovY, float aspect, float zNear, float zFar);
// In pixels, from the top left corner.
MAT4 D3dOrtho(float width, float height, float zNear, float zFar);
// x from 0 to the aspect and y from 0 to 1, upwards.
MAT4 D3dOrthoUnitHeight();

inline void D3dSetCameraPos(VECTOR3 position) { gView.cameraPos = position; }
inline void D3dSetFarDist(float distance) { gView.farDist = distance; }
inline float D3dGetViewDistScale() { return gView.viewDistScale; }
inline void D3dSetViewDistScale(float scale) { gView.viewDistScale = scale; }

// A point under the current world matrix: x and y from -1 to 1 on the screen, and its undivided clip z.
VECTOR3 D3dProjectPoint(VECTOR3 point);
// A box under the current world matrix. If it is visible, `meanDepth` receives the mean clip z of its corners.
bool D3dIsBoxVisibleMinMax(VECTOR3 min, VECTOR3 max, float* meanDepth = nullptr);
inline bool D3dIsBoxVisible(const BOX3& box, float* meanDepth = nullptr) {
  return D3dIsBoxVisibleMinMax(box.min, box.max, meanDepth);
}
bool D3dIsWorldBoxVisible(const BOX3& box);
