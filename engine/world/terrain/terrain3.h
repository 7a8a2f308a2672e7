#pragma once

#include "engine/world/terrain/terrain_base.h"
#include "engine/world/terrain/terrain_layer.h"

// The terrain of the game's worlds: four ground textures blended by masks. The editor shapes and paints it in place
// (terrain3_editing.cpp), and saving its properties also writes the elevation file and the masks.
class ENTTERRAIN3 : public ENTTERRAINBASE {
  ENT_CLASS(ENTTERRAIN3, ENTTERRAINBASE, "Terrain3");

 public:
  // The game's settings switch this.
  static inline bool reflectionEnabled = true;

  int Start() override;
  int Recalc() override;
  int Draw() override;
  int DrawReflection() override { return reflectionEnabled ? Super::DrawReflection() : kVisitChildren; }
  [[nodiscard]] bool SaveProps(std::string_view file) override;
  uint32_t GetHitQueries() const override { return kHitByAll; }

  void EditInput(SLINPUTEVENT& event) override;
  void EditUpdate(float dt) override;
  void DrawDevOverlay() override;

  TerrainLayerFiles layerFiles;
  int diffTileX = 16;  // repeats of the layers to a patch, both ways
  int maxAnisotropic = 1;

 private:
  enum BrushMode { kRaiseLower, kSmooth, kPaintFirstLayer, kLastBrushMode = kPaintFirstLayer + kLayerCount - 1 };

  static void RegisterProperties(PropertyList<ENTTERRAIN3>& props);
  static void AddBrushProperties(PropertyList<ENTTERRAIN3>& props);
  static void AddCommands(PropertyList<ENTTERRAIN3>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  void EditKey(int scanCode, bool down);
  void PickCursor(const SLINPUTEVENT& event);
  void ApplyBrush();
  void RaiseLower(float amount);
  void Smooth(float strength);
  void Paint(int layer, int amount);
  // Calls edit(grid, col, row, distance from the cursor in radii) for the square of posts around the cursor.
  template <class Edit>
  void EditPostsAtCursor(const Edit& edit);
  template <class Edit>
  void EditGrid(const Edit& edit);
  void MarkElevationsChanged();
  // Lets the world settle on the new ground.
  void NotifyChanged();

  void ClearElevations();
  void GeneratePerlin();
  void LoadTga();
  void SmoothAll();
  void OffsetElevations();
  void FixBadPosts();

  int diffTileZ = 16;  // stored only

  int editBrushMode = kRaiseLower;
  float editElvFlow = 2;
  float editSmoothFlow = 2;
  int editTexFlow = 2;
  int editElvRadius = 10;  // posts
  int editTexRadius = 10;  // texels of the masks

  // The commands' arguments.
  float editElvClear = 0;
  int perlinSeed = 3235;
  float perlinPersistance = 0.25f;
  float perlinSamplingFactor = 10;
  float perlinMin = -1;
  float perlinMax = 5;
  std::string tgaFile;
  float tgaScale = 1;
  float tgaOffset = 0;
  float smoothRate = 5;
  float offsetElv = 1;

  bool ctrlHeld = false;
  bool shiftHeld = false;
  bool mouseDown = false;
  bool elevationsChanged = false;
  bool masksChanged = false;
};
