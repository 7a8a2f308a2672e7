#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/managed_res.h"
#include "engine/platform/math/rect.h"
#include "engine/platform/math/vector.h"

class I3DTEXTURE2;
class SHADER1;

struct I3DPARTICLE {
  VECTOR3 position;
  float size = 0;  // half an edge
  uint32_t color = 0;
  uint8_t frame = 0;
  bool visible = false;
};

// A pool of glowing, camera-facing quads with one texture, shared by that texture's name. Owners fill it during the
// frame; the particle draw node draws each group of gParticleGroups and sets its live count back to 0.
class I3DPARTICLEGROUP : public MANAGEDRES {
 public:
  static constexpr int kFrameCount = 16;

  // The capacity counts only for a group that is not there yet.
  static ResRef<I3DPARTICLEGROUP> Load(std::string_view texturePath, int capacity);
  explicit I3DPARTICLEGROUP(int capacity);

  // The buffers that all groups share, around a device reset.
  static void ReleaseBuffers();
  static void CreateBuffers();
  static int SharedQuadCapacity();

  int Capacity() const { return static_cast<int>(particles.size()); }
  std::span<I3DPARTICLE> Particles() { return particles; }
  // Makes the particle live, unless the group is full.
  void Add(const I3DPARTICLE& particle) {
    if (liveCount < Capacity()) particles[liveCount++] = particle;
  }

  // Gives the number of quads drawn.
  int Draw();

  ResRef<SHADER1> material;  // null for "ParticleBasic"
  ResRef<I3DTEXTURE2> texture;
  int liveCount = 0;                           // how many particles are in use, from the first
  int drawnCount = 0;                          // by the last draw
  std::array<RECTF, kFrameCount> frames = {};  // texture coordinates
  bool showAll = false;                        // drawing makes every live particle visible

 private:
  ~I3DPARTICLEGROUP() override;
  int WriteQuads(std::span<I3DPARTICLE> live) const;

  std::vector<I3DPARTICLE> particles;
};

extern ResList<I3DPARTICLEGROUP> gParticleGroups;
