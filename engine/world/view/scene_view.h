#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class I3DTEXTURE2;

// Brings a part of the tree to the screen: sets a viewport and a camera's view, or one unit to a pixel without one,
// draws its draw root, and lays the world mask, the fader and the post effects over that. Its children draw afterwards,
// in the same view. The program has three: "Scene", "TopScreenMenu" and "MasterFader".
class ENTSCENEVIEW : public ENTTYPICAL {
  ENT_CLASS(ENTSCENEVIEW, ENTTYPICAL, "SceneView");

 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  ENTSCENEVIEW();
  ~ENTSCENEVIEW() override;

  // The copy of the frame that the post effects read, which does not outlive a lost device.
  static void CreatePostMap();
  static void ReleasePostMap();

  int Init() override;
  // Finds the camera, if one is named.
  int Start() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawSelected() override;

  // Sets the viewport, the view and the projection.
  void SetupView(bool mayClear);
  // Clears the current target and draws the draw root into it, mirrored in the plane through (0, w, 0) with the normal
  // (x, y, z). What lies below the plane is cut away. Under water nothing is mirrored.
  int DrawMirrored(VECTOR4 plane);
  Size GetViewportSize() const;

  bool fullSurface = false;  // the viewport is the whole render surface, whatever the next five say
  int x = 0;                 // pixels
  int y = 0;
  int width = 0;
  int height = 0;
  bool centerAnchor = false;  // x and y count from the centre of the surface
  float minZ = 0;
  float maxZ = 0;
  float sceneNearZ = 0;
  float sceneFarZ = 0;

  EntRef<ENTBASE> entCamera;
  bool autoUIPersp = false;  // without a camera: a perspective in which a unit is a pixel at depth 0
  bool orthoView = false;    // stored only: a view without a camera is flat either way

  bool clear = false;  // colour and stencil
  VECTOR3 color;
  bool clearDepth = false;

  EntRef<ENTBASE> entDrawRoot;
  bool drawShadowPlane = false;  // draws only the shadow casters and the world mask
  bool setEarPos = false;        // the sound listener follows the camera
  bool preserveXforms = false;   // the matrices and the viewport come back after drawing

  float fadeRate = 0;  // alpha a second
  float fadeTarget = 0;
  float fadeAlpha = 0;  // 1 is black

  bool drawWorldMask = false;  // magenta wherever nothing is nearer than worldMaskZ
  float worldMaskZ = 0;

  bool postBlur = false;
  bool postUnderwater = false;

 private:
  static void RegisterProperties(PropertyList<ENTSCENEVIEW>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  bool IsShown() const { return TestClassFlags(ECF_DRAW) && TestFlags(EF_DRAW); }
  void UseCamera(ENTVIEWINFO camera) const;
  void UseUiPerspective();
  void UsePixels() const;
  void Clear() const;
  void DrawMask() const;
  void DrawUnderwater() const;

  std::string entCameraName;
  VECTOR3 camPos;  // of autoUIPersp
  float camFov = 0;
  int stereoType = 0;  // 1 and 2 shift the view by interOccDist
  float interOccDist = 0;
  VECTOR3 clipNorm;  // these two are stored only
  float clipDist = 0;

  ResRef<I3DTEXTURE2> distortion;
  MAT4 distortionMatrix = Mat4Identity();  // scrolls it

  bool walking = false;
  bool walkingMirrored = false;
};
