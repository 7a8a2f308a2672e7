#pragma once

#include <memory>

#include "engine/entity/ent_typical.h"
#include "engine/world/terrain/ground_composite.h"

class MESHBUFFER;

// A flat rectangle in the terrain's four-layer material, for trying textures out. What is painted on it is never saved,
// and shows only without the material's effect, which reads the combined mask.
class ENTSPLATTEST1 : public ENTTYPICAL {
  ENT_CLASS(ENTSPLATTEST1, ENTTYPICAL, "SplatTest1");

 public:
  ENTSPLATTEST1();
  ~ENTSPLATTEST1() override;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Draw() override;

  void EditInput(SLINPUTEVENT& event) override;
  void EditUpdate(float dt) override;
  void DrawDevOverlay() override;

  TerrainLayerFiles layerFiles;

 private:
  static void RegisterProperties(PropertyList<ENTSPLATTEST1>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  float scaleX = 0;
  float scaleZ = 0;
  int diffTileX = 0;
  int diffTileZ = 0;
  float flow = 0;  // paint a second
  int radius = 0;  // texels of the masks

  TerrainLayers layers;
  GroundComposite ground;  // its combined mask is not painted, so it is made again only when the layers are loaded
  std::unique_ptr<MESHBUFFER> quad;
};
