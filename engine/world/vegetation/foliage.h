#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/render/texture/texture.h"
#include "engine/world/vegetation/foliage_tile.h"
#include "engine/world/vegetation/plant_file.h"

// A kind of plant: its model, how it sways, and how the editor plants it.
struct FOLIAGETYPE {
  std::string model;
  bool normalsUp = true;
  bool swaySynch = false;  // all sway in step and in one direction
  float swayMag = 1;
  float swayPeriod = 1;  // in spite of its name, radians a second
  bool selected = true;  // for spraying
  int distrib = 100;     // its weight in spraying
  float scaleMin = 0.5f;
  float scaleMax = 1.5f;
  float pitchMin = -0.1f;
  float pitchMax = 0.1f;
  bool autoSnap = true;
  std::string tgaFile;

  ResRef<I3DTEXTURE2> texture;
  std::unique_ptr<MESHBUFFER> mesh;
};

// Tens of thousands of small models, scattered over the terrain and baked into a grid of tiles that cost one draw
// each. The plants have a file of their own, and all take the texture of type 0. foliage_edit.cpp has the editor's
// tools.
class ENTFOLIAGE2 : public ENTTYPICAL {
  ENT_CLASS(ENTFOLIAGE2, ENTTYPICAL, "Foliage2");

 public:
  static constexpr int kTypeCount = 24;

  // The game's settings.
  static inline bool gSway = false;     // near tiles sway plant by plant
  static inline float gDistFactor = 1;  // multiplies minDist
  static inline bool gDrawReflections = true;

  // The editor's brush, which all foliage shares.
  static inline VECTOR3 gEditCursor;
  static inline float gEditRadius = 1;

  // kx and kz are the shear of the sway.
  static MAT4 PlantMatrix(const FOLIAGEPLANT& plant, bool swaySynch, float kx = 0, float kz = 0);

  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawReflection() override;
  void EditInput(SLINPUTEVENT& event) override;
  void EditUpdate(float dt) override;
  // Rewrites the plant file too.
  [[nodiscard]] bool SaveProps(std::string_view file) override;

  void LoadPlants();
  [[nodiscard]] bool SavePlants() const;
  // Sorts the plants by tile and bakes them.
  void RebuildTiles();
  // Puts it on the ground, with a random size, tilt and yaw. The type must exist.
  void SetPlant(FOLIAGEPLANT& plant, int type, float x, float z);
  void AddPlant(int type, float x, float z, bool rebuildNow);
  void SnapAllToTerrain();
  // Adds a plant for every pixel of each type's tgaFile that is not 0.
  void BuildFromTga();

  std::span<const FOLIAGEPLANT> Plants() const { return plants; }
  std::span<const FOLIAGETILE> Tiles() const { return tiles; }

  float maxDist = 1000;
  float minDist = 100;
  bool drawIndividual = false;  // every plant near the eye, swaying, in place of the tiles
  bool doubleSided = false;
  bool useTerrainNormals = false;
  int tileDim = 16;
  float worldSizeX = 4096;
  float worldSizeZ = 4096;
  std::string dataFile;
  float tgaScale = 0;    // world units to a pixel
  float sprayRate = 10;  // plants a second
  std::array<FOLIAGETYPE, kTypeCount> types;

 private:
  static void RegisterProperties(PropertyList<ENTFOLIAGE2>& props);
  static void RegisterTypeProperties(PropertyList<ENTFOLIAGE2>& props, int type);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  static void ResetEditState();

  // Null for a plant that cannot be drawn.
  const FOLIAGETYPE* LoadedTypeOf(const FOLIAGEPLANT& plant) const;
  void Rebuild();
  void SortPlantsByTile();
  void BakeTiles();

  void DrawSwaying(const FOLIAGEPLANT& plant) const;
  void DrawPlantsNearEye() const;
  void DrawTiles() const;
  void DrawTileBoxes() const;

  FOLIAGEPLANT* SelectedPlant();
  void EditKeyDown(int key);
  void EditKeyUp(int key);
  void EditMouseMove(int dx, int dy);
  void UpdateCursor(int mouseX, int mouseY);
  std::optional<size_t> NearestPlant(VECTOR3 point, float radius) const;
  void PlaceType(int type);
  void MoveSelected();
  void SnapSelected();
  void DeleteSelected();
  void DeleteInRadius();
  int PickRandomType() const;
  void Spray();
  void MarkEdited();

  bool swayTiles = false;  // follows gSway
  bool showTiles = false;  // these two are stored only
  bool fastMode = false;

  std::vector<FOLIAGEPLANT> plants;
  std::vector<FOLIAGETILE> tiles;  // row by row along z
  int tilesAcross = 16;            // tileDim at the last Start or "Rebuild"
  float clock = 0;
  bool rebuildNeeded = false;

  std::optional<size_t> editSelected;  // the plant under the cursor
  bool spraying = false;
  float sprayTimer = 0;
};
