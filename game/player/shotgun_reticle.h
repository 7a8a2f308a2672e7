#pragma once

#include "engine/platform/managed_res.h"

class I3DTEXTURE2;
class SHADER1;
class SLDATAPATH;

// The mark over the aim point of a gun that is not zoomed: a ring for shot, a dot for a bullet.
class ShotgunReticle {
 public:
  void Load(const SLDATAPATH& folder);
  // Centred on a pixel; the view must be the pixel space.
  void Draw(int projectileType, bool loaded, float x, float y) const;

 private:
  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> ring;
  ResRef<I3DTEXTURE2> emptyRing;
  ResRef<I3DTEXTURE2> dot;
};
