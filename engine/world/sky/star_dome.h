#pragma once

#include <array>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/world/sky/quad_list.h"

class I3DTEXTURE2;
class SHADER1;

// Stars, scattered over the upper half of a sphere. Every Recalc throws new ones.
class ENTSTARDOME1 : public ENTTYPICAL {
  ENT_CLASS(ENTSTARDOME1, ENTTYPICAL, "StarDome1");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Draw() override;

 private:
  static void RegisterProperties(PropertyList<ENTSTARDOME1>& props);

  std::array<SkyVertex, 4> ThrowStar() const;

  float radius = 0;
  int numStars = 0;
  float sizeMin = 0;  // half a star's side
  float sizeMax = 0;
  uint32_t color0 = 0xFFFFFFFF;

  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> texture;
  QuadList stars;
};
