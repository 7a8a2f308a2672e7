#pragma once

#include "engine/world/terrain/terrain_base.h"

// A terrain under tile textures, or one base texture, and a detail texture. It cannot be edited, and shots pass
// through.
class ENTTERRAIN2 : public ENTTERRAINBASE {
  ENT_CLASS(ENTTERRAIN2, ENTTERRAINBASE, "Terrain2");

 public:
  // The game's settings switch this.
  static inline bool cloudShadowsEnabled = true;

  ENTTERRAIN2() { SetFlags(EF_PASSABLE); }

  int Draw() override;

 private:
  static void RegisterProperties(PropertyList<ENTTERRAIN2>& props);
  static void OnUnloadClass() { cloudShadowsEnabled = true; }
};
