#pragma once

#include <gmock/gmock.h>

#include <tuple>

#include "engine/entity/entity.h"
#include "engine/gpu/null_device.h"
#include "engine/render/environment.h"
#include "engine/render/image/tga.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/world/vegetation/foliage.h"
#include "tests/engine/world/terrain/terrain_fixture.h"
#include "tests/support/near.h"

// An empty world on the null device.
class VegetationTest : public testing::Test {
 protected:
  // Two crossed cards.
  static constexpr int kReedVertices = 8;
  static constexpr int kReedTriangles = 4;

  // How a draw's second stage reads its texture, the one of the cloud shadow or the caustics.
  enum class Shadow { kNone, kAtEachPixel, kAtTheVertices };

  struct Draw {
    int triangles = 0;
    MAT4 world;
    int alphaReference = 0;
    uint32_t factor = 0;
    Shadow shadow = Shadow::kNone;
    bool nearestLevel = false;  // of the first stage's mipmaps
  };

  // The draws of a frame from there that have an alpha test, as those of all plants do.
  std::vector<Draw> DrawsFrom(VECTOR3 eye, VECTOR3 target) {
    std::vector<Draw> draws;
    auto& device = static_cast<gpu::NullDevice&>(D3dDevice());
    device.onDraw = [&](const gpu::State& state, const gpu::Geometry& geometry) {
      if (!state.alphaTest.enabled || !state.depth.test) return;
      const gpu::Stage& second = state.stages[1];
      const Shadow shadow = second.color.op == gpu::Op::kDisable || !second.texture ? Shadow::kNone
                            : second.perVertex                                      ? Shadow::kAtTheVertices
                                                                                    : Shadow::kAtEachPixel;
      draws.push_back({geometry.primitiveCount, gTransforms.world, state.alphaTest.reference, state.textureFactor,
                       shadow, state.stages[0].sampler.nearestLevel});
    };
    camera.Look(eye, target);
    device.onDraw = nullptr;
    return draws;
  }

  // The shadow of each draw with clouds overhead, then with the camera under water; and whether a stage is left
  // reading at the vertices after the frame.
  std::tuple<std::vector<Shadow>, std::vector<Shadow>, bool> ShadowsFrom(VECTOR3 eye, VECTOR3 target) {
    gEnvCloudTex = I3DTEXTURE2::Create(4, 4, TEXFMT_A8R8G8B8, 1, "Clouds");
    gEnvCausticTex = I3DTEXTURE2::Create(4, 4, TEXFMT_A8R8G8B8, 1, "Caustics");
    std::tuple<std::vector<Shadow>, std::vector<Shadow>, bool> shadows;
    for (const bool underwater : {false, true}) {
      gEnvUnderwater = underwater;
      for (const Draw& draw : DrawsFrom(eye, target))
        (underwater ? std::get<1>(shadows) : std::get<0>(shadows)).push_back(draw.shadow);
      for (const gpu::Stage& stage : gRenderState.pipeline.stages) std::get<2>(shadows) |= stage.perVertex;
    }
    gEnvUnderwater = false;
    return shadows;
  }

  // Whether each draw of a frame reads one mip level; then whether a stage is left so after the frame.
  std::pair<std::vector<bool>, bool> MipLevelsFrom(VECTOR3 eye, VECTOR3 target) {
    std::pair<std::vector<bool>, bool> levels;
    for (const Draw& draw : DrawsFrom(eye, target)) levels.first.push_back(draw.nearestLevel);
    for (const gpu::Stage& stage : gRenderState.pipeline.stages) levels.second |= stage.sampler.nearestLevel;
    return levels;
  }

  // Reeds as types 0 and 1, on 2 x 2 tiles of 10 m. It is started.
  ENTFOLIAGE2& MakeFoliage(const std::vector<FOLIAGEPLANT>& plants) {
    game.WriteFile("Plants.dat", AsText(EncodePlants(plants)));
    auto& foliage = game.Create<ENTFOLIAGE2>("Foliage");
    foliage.types[0].model = foliage.types[1].model = "Models\\Plants\\ReedsSummer.md3";
    foliage.dataFile = "Plants.dat";
    foliage.tileDim = 2;
    foliage.worldSizeX = foliage.worldSizeZ = 20;
    foliage.Start();
    return foliage;
  }

  static FOLIAGEPLANT PlantAt(float x, float z, uint8_t type = 0) {
    return {.type = type, .x = x, .z = z, .scale = 256};
  }

  // The rows are given from the top, with '#' for what is marked.
  void WriteMap(const std::string& name, const std::vector<std::string>& rows) const {
    IMGBUF map = ImgCreate(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), IMGFMT_L8);
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) map.Row(y)[x] = rows[y][x] == '#';
    ASSERT_EQ(ImgSaveTga(map, gEngine.dataPath + name), 0);
  }

  Harness game;
  TerrainTestCamera camera{game};
};
