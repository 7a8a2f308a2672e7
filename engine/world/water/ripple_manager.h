#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"
#include "engine/render/kernel/buffers.h"

class I3DTEXTURE2;

struct RIPPLESLOT {
  bool IsLive() const { return life > 0; }

  VECTOR3 centre;
  float angle = 0;
  float size = 0;    // the side of its square
  float growth = 0;  // a second
  float life = -1;   // falls from 1 to 0
  float fade = 0;    // life a second
  int cell = 0;      // of the sprite sheet
};

// The rings that spread where something touches the water: a fixed pool of flat sprites, drawn in one batch.
class ENTWATERRIPPLE2MGR : public ENTTYPICAL {
  ENT_CLASS(ENTWATERRIPPLE2MGR, ENTTYPICAL, "WaterRipple2Mgr");

 public:
  int Init() override;
  int Start() override;
  // Makes a new, empty pool.
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  // False when no slot is free, as before Start, and for a ripple that would last no time.
  bool SpawnRipple(int cell, VECTOR3 position, float angle, float size, float growth, float seconds);
  std::span<const RIPPLESLOT> Slots() const { return slots; }

  std::string textureName;
  int numSlots = 100;
  int subImageDim = 1;  // cells along each side of the sheet

 private:
  static void RegisterProperties(PropertyList<ENTWATERRIPPLE2MGR>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  // Into the shared dynamic buffer. Gives their number.
  int WriteLiveRipples(VTXBUFFER& buffer) const;

  std::vector<RIPPLESLOT> slots;
  IDXBUFFER indices;
  ResRef<I3DTEXTURE2> sheet;
};

// The manager that was made last; null in a world without one.
extern EntRef<ENTWATERRIPPLE2MGR> gRippleMgr;
