#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class MDL3EX;

// A cloud of insects: copies of one small model, each flying straight to random points of a cylinder.
class ENTFLYSWARM2 : public ENTTYPICAL {
  ENT_CLASS(ENTFLYSWARM2, ENTTYPICAL, "FlySwarm2");

 public:
  struct Insect {
    VECTOR3 position;  // from the swarm's
    VECTOR3 velocity;
    float arrivalTime = 0;
    float heading = 0;
  };

  ENTFLYSWARM2();
  ~ENTFLYSWARM2() override;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;
  int CollisionQuery(ENTCOLLISIONQUERY& query) override { return 1; }

  std::span<const Insect> Insects() const { return insects; }

 private:
  static void RegisterProperties(PropertyList<ENTFLYSWARM2>& props);
  VECTOR3 RandomPoint() const;
  void Retarget(Insect& insect) const;

  std::string modelFile;
  float minY = 0, maxY = 0;
  float radius = 0;
  int num = 0;
  float scale = 0;
  float speed = 0;
  float updatePerSec = 0;  // insects whose turn it is to choose a new target
  float visFactor = 0;

  ResRef<MDL3EX> model;
  std::vector<Insect> insects;
  float clock = 0;
  float sinceLastTurn = 0;
  size_t cursor = 0;

  // Stored only.
  std::string soundFile;
  int numGlowing = 0;
  float glowRefresh = 0;
};
