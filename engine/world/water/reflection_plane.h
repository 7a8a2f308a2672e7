#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class ENTSCENEVIEW;
class ENTWATERPLANE2;
class I3DTEXTURE2;

// Draws the world, mirrored in a water plane, into a texture for the water to show. It clears whatever its scene view
// drew before it, so it comes first in a world.
class ENTREFLECTIONPLANE : public ENTTYPICAL {
  ENT_CLASS(ENTREFLECTIONPLANE, ENTTYPICAL, "ReflectionPlane");

 public:
  // The textures of all planes, which do not outlive a lost device.
  static void ReleaseReflMaps();
  static void CreateReflMaps();
  static bool IsPassRunning() { return passRunning; }

  int Init() override;
  int Start() override;
  int Recalc() override { return 0; }
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;

  // Of the size of the screen; null while the device is lost.
  I3DTEXTURE2* Texture() const;

  std::string sceneViewName;
  std::string waterPlaneName;

 private:
  static void RegisterProperties(PropertyList<ENTREFLECTIONPLANE>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void CreateReflMap();
  // False when nothing of the water can be seen, or the texture cannot be drawn into: then nothing is drawn.
  bool DrawReflMap();

  static inline bool passRunning = false;

  EntRef<ENTSCENEVIEW> sceneView;
  EntRef<ENTWATERPLANE2> waterPlane;
  ResRef<I3DTEXTURE2> reflMap;
};
