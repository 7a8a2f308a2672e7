#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/render/kernel/vertex.h"
#include "engine/render/texture/texture.h"
#include "engine/world/vegetation/grass_file.h"

// One kind of a patch's grass.
struct GrassKind {
  // The values of `type`. Any other makes no grass.
  static constexpr int kStrips = 0;  // between random points
  static constexpr int kStar = 1;    // blades through one point

  std::string grassMapFile;  // where it grows
  float vTop = 0;            // its part of the texture
  float vBottom = 1;
  float uLeft = 0;
  float uRight = 1;
  float minHeight = 1;
  float maxHeight = 1;
  int density = 2;  // quads at each spot
  int type = kStrips;
  float yOffset = 0;  // the share of a star that is below the ground
  int flip90 = 0;     // a star's part of the texture lies on its side
};

struct GrassVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_TEX1;
  VECTOR3 position;
  float u = 0, v = 0;
};

// Grows grass from a position file or, without one, straight from density maps. It draws nothing itself: it puts a
// GRASSMESH for each block under the entity named "Last".
class GRASSPATCH : public ENTTYPICAL {
  ENT_CLASS(GRASSPATCH, ENTTYPICAL, "GrassPatch");

 public:
  static constexpr int kKindCount = 12;

  int Start() override;
  // Builds the grass the first time only.
  int Recalc() override;
  // Grass is never hit.
  int CollisionQuery(ENTCOLLISIONQUERY&) override { return 1; }

  // Turns the density maps into the position file "<name>.fol".
  void Compile();
  // Replaces this patch's grass.
  void Reload();

  std::string textureFile;
  std::string posFile;
  float scale = 0;    // world units to a pixel of the maps
  int blockSize = 0;  // pixels
  float visDist = 0;
  float worldSizeMeters = 0;
  std::array<GrassKind, kKindCount> kinds;

 private:
  using Quads = std::vector<GrassVertex>;               // four corners each
  using Blocks = std::map<std::pair<int, int>, Quads>;  // by row and column

  static void RegisterProperties(PropertyList<GRASSPATCH>& props);
  static void RegisterKindProperties(PropertyList<GRASSPATCH>& props, int kind);

  Blocks BuildFromSpots(std::span<const GrassSpot> spots) const;
  Blocks BuildFromMaps() const;
  void AddPixel(Quads& quads, const GrassKind& kind, int column, int row) const;
  void AddSpot(Quads& quads, const GrassKind& kind, float x, float z) const;
  static void AddStrip(Quads& quads, VECTOR3 a, VECTOR3 b, float height, float vTop, float vBottom);
  void AddStar(Quads& quads, const GrassKind& kind, VECTOR3 point) const;
  void CreateMeshes(std::span<const GrassVertex> corners, ENTBASE& holder);

  ResRef<I3DTEXTURE2> texture;
  float aspect = 0;          // of the texture
  float blockWorldSize = 0;  // fixed by the first build
  bool built = false;
};
