#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/world/sky/quad_list.h"

class I3DTEXTURE2;
class SHADER1;

// Drops that fall for ever through an upright cylinder, which can follow an entity. They face the Z axis and write
// depth, so rain is drawn last.
class ENTRAIN1 : public ENTTYPICAL {
  ENT_CLASS(ENTRAIN1, ENTTYPICAL, "Rain1");

 public:
  struct Drop {
    VECTOR3 position;
    float speed = 0;
  };

  int Init() override;
  int Start() override;
  // Scatters the drops anew; a changed `numDrops` waits for this.
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  std::span<const Drop> Drops() const { return drops; }

 private:
  static void RegisterProperties(PropertyList<ENTRAIN1>& props);

  VECTOR3 RandomPlace() const;
  void FillQuads();

  bool enabled = true;
  std::string entFollowName;
  std::string texName;
  VECTOR3 dropScaleMin;  // a drop's width and height
  VECTOR3 dropScaleMax;  // stored only
  float speedMin = 0;
  float speedMax = 0;
  float altMin = 0;  // world heights, wherever `pos` is
  float altMax = 0;
  float radius = 0;
  int numDrops = 0;
  uint32_t color = 0xFFFFFFFF;
  bool fogEnable = true;
  bool fullAmbient = true;  // tinted by `color` instead of the ambient light

  EntRef<ENTBASE> followed;
  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> texture;
  std::vector<Drop> drops;
  QuadList quads;
};
