#pragma once

#include <limits>

#include "engine/entity/ent_typical.h"

// An invisible sphere that wildlife is afraid of. It may switch itself off after a while.
class ENTFEAR : public ENTTYPICAL {
  ENT_CLASS(ENTFEAR, ENTTYPICAL, "Fear");

 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::max();

  // Memory for so many more zones, made while a stage loads, so that a creature that makes its own zone while the stage
  // plays allocates nothing. The world's reset starts the count again; the memory is kept.
  static void Reserve(size_t count);
  // Creatures make their zones when they first take fright, start or are hit; the memory of those is kept for the next.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  int Start() override;
  int Update(float dt) override;
  // Stores the type. The duration stays as it is.
  void SetEnabled(int value) override { type = value; }
  int CollisionQuery(ENTCOLLISIONQUERY& query) override { return 1; }

  void SetRadius(float value);

  float radius = 1;
  float radiusSq = 1;           // what the wildlife compares with; Start and SetRadius derive it
  int type = 1;                 // the kind of fear; 0 is off
  float duration = kUnlimited;  // seconds left

 protected:
  void OnDestroy() override;

 private:
  static void RegisterProperties(PropertyList<ENTFEAR>& props);
  static void OnResetClass();
};
