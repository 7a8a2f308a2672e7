#pragma once

#include <limits>

#include "engine/entity/ent_typical.h"

// An invisible sphere that wildlife is afraid of. It may switch itself off after a while.
class ENTFEAR : public ENTTYPICAL {
  ENT_CLASS(ENTFEAR, ENTTYPICAL, "Fear");

 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::max();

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
};
