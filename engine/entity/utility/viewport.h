#pragma once

#include "engine/entity/ent_typical.h"

// Draws a subtree through a camera into a rectangle of the screen, and can fade it to black.
class ENTVIEWPORT : public ENTTYPICAL {
  ENT_CLASS(ENTVIEWPORT, ENTTYPICAL, "Viewport");

 public:
  int Init() override;
  int Start() override { return 0; }
  // Steps the fader. The children are not updated.
  int Update(float dt) override;
  int PreDraw() override;
  int Draw() override;
  int DrawDev() override;
  int DrawSelected() override;

  EntRef<ENTBASE> entDrawRoot;
  EntRef<ENTBASE> entCamera;

 private:
  static void RegisterProperties(PropertyList<ENTVIEWPORT>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void SetUpView(bool mayClear);
  void SetRectangle() const;
  void UseCamera(const ENTVIEWINFO& camera) const;
  void UsePixelSpace() const;

  int x = 0;  // pixels
  int y = 0;
  int width = 0;  // 0 is the whole target
  int height = 0;
  bool centerAnchor = false;  // x and y count from the centre of the target
  float farClip = 0;
  VECTOR3 color;
  bool orthoView = false;
  bool clear = false;
  bool setEarPos = false;

  float fadeRate = 0;  // alpha a second
  float fadeTarget = 0;
  float fadeAlpha = 0;  // 1 is black

  bool drawWorldMask = false;  // magenta wherever nothing is nearer than worldMaskZ
  float worldMaskZ = 0;

  bool walking = false;
};
