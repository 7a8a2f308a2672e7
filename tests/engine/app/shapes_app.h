/*
 * Draws one fixed scene per frame through the kernel's global device state. Init makes the two
 * meshes and the light, and Render relies on them. Render sets its camera, stage and fog again in
 * each frame, then changes only the world matrix and the diffuse colour from shape to shape.
 */
#pragma once

#include "engine/app/game_app.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"

// The least application that draws: a red sphere straight ahead, lit from behind the eye, and two rows of shapes that
// run off into a blue fog.
class ShapesApp : public GAMEAPP {
 public:
  void Init() override {
    sphere = D3dMeshSphere(32, 48);
    arrow = D3dMeshArrow();
    const int sun = D3dLightAlloc();
    D3dLightSetType(sun, kLightDirectional);
    // Already of unit length, as 0.36 + 0.64 = 1.
    D3dLightSetDirection(sun, {0, -0.6f, 0.8f});
  }

  void Shutdown() override {
    sphere.reset();
    arrow.reset();
  }

  void Render() override {
    // A scene that did not begin must not be ended or presented.
    if (D3dBeginScene() != 0) return;
    D3dSetViewport(0, 0, gD3d.renderWidth, gD3d.renderHeight);
    D3dSetClearColor(kFogColor);
    D3dClear(kClearAll);
    SetStates();
    Draw(*sphere, {0, 0, 5.5f}, {1, 0, 0, 1});
    for (int i = 0; i < 8; ++i) {
      Draw(*sphere, {-2, -1, 4 + 2.0f * i}, {0, 1, 0, 1});
      Draw(*arrow, {2, -1, 4 + 2.0f * i}, {1, 1, 0, 1});
    }
    D3dEndScene();
    if (D3dPresent() != 0) deviceLost = true;
  }

 private:
  static constexpr VECTOR3 kFogColor = {0, 0, 1};

  static void SetStates() {
    D3dSetView(Mat4Identity());
    D3dSetProjection(D3dPerspective(1, D3dGetAspect(), 0.5f, 100));
    D3dSetZEnable(true);
    D3dSetLighting(true);
    D3dStage(0).ColorAndAlpha(gpu::Select(gpu::Arg::kDiffuse));
    D3dSetMaterialEmissive({});
    D3dSetFogEnable(true);
    D3dSetFogTableMode(gpu::FogMode::kLinear);
    // Measured at their centres, the sphere at 5.5 is fogged by (5.5 - 1) / 16, about 28%, and the
    // last pair at 4 + 2 * 7 = 18 lies past the end. The fog has the clear colour, so shapes fade
    // into the background without an outline.
    D3dSetFogStart(1);
    D3dSetFogEnd(17);
    D3dSetFogColorRgb(kFogColor);
  }

  static void Draw(const MESHBUFFER& mesh, VECTOR3 position, VECTOR4 color) {
    D3dSetWorld(Mat4Translation(position));
    D3dSetMaterialDiffuse(color);
    mesh.Draw();
  }

  std::unique_ptr<MESHBUFFER> sphere;
  std::unique_ptr<MESHBUFFER> arrow;
};
