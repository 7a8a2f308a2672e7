#pragma once

#include <span>
#include <vector>

#include "engine/platform/managed_res.h"
#include "engine/platform/math/geometry.h"

class I3DTEXTURE2;

// Rates are changes a second.
struct PARTICLE {
  VECTOR3 position;
  float life = 0;  // seconds left
  float size = 0;  // half the sprite's width
  float sizeRate = 0;
  float angle = 0;
  float spinRate = 0;
  VECTOR3 color;
  float alpha = 0;
  VECTOR3 colorRate;
  float alphaRate = 0;
  VECTOR3 velocity;
  VECTOR3 emissionPoint;
};

// The particles of one spray, and the slot of the billboard batch that draws them. It allocates only when it is made.
class PARTICLEPOOL {
 public:
  PARTICLEPOOL(int capacity, ResRef<I3DTEXTURE2> texture);
  ~PARTICLEPOOL();
  PARTICLEPOOL(const PARTICLEPOOL&) = delete;
  PARTICLEPOOL& operator=(const PARTICLEPOOL&) = delete;

  int Capacity() const { return capacity; }
  // Oldest first.
  std::span<const PARTICLE> Live() const { return live; }

  // In a full pool it takes the place of the particle that is closest to its end.
  void Add(const PARTICLE& particle);

  void Step(float dt, VECTOR3 gravity);
  // The particles circle their emission points and rise slowly.
  void StepSwirling(float dt);
  void LiftTo(float floorY);
  void RemoveAbove(float ceilingY);

  // The box that holds the point and every particle.
  BOX3 BoundsWith(VECTOR3 point) const;
  // Queues the sprites for the next flush of the batch; nothing when that had no slot left.
  void Draw() const;

  bool additive = false;

 private:
  static void SetUpStates(void* pool);
  void Advance(float dt);

  int capacity = 0;
  int slot = -1;
  ResRef<I3DTEXTURE2> texture;
  std::vector<PARTICLE> live;
};
