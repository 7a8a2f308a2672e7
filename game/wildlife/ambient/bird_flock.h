#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/sound/sample.h"

class MDL3EX;

// Ambient birds that fly together. They are its children, and read their settings, models and calls from here.
class BIRDFLOCK : public ENTTYPICAL {
  ENT_CLASS(BIRDFLOCK, ENTTYPICAL, "BirdFlock");

 public:
  // The poses below kDive are one beat of the wings.
  enum Pose { kWingsLevel = 2, kDive = 5, kPerched, kPoseCount };
  enum Rule { kCohesion, kSeparation, kAlignment, kBoundary, kAvoidance, kRuleCount };
  static constexpr int kCallCount = 3;

  BIRDFLOCK();
  ~BIRDFLOCK() override;

  int Init() override;
  // Replaces all birds.
  int Start() override;
  int Recalc() override;
  // Steers at most ten birds, in turn. In a larger flock, each gets a longer step.
  int Update(float dt) override;
  int DrawDev() override;

  // The plain model stands in for a pose that is missing. May be null.
  const MDL3EX* ModelFor(int pose) const;

  VECTOR3 minRange, maxRange;  // the flight box; its heights are above the ground
  float minSpeed = 0, maxSpeed = 0;
  float spawnRange = 0;
  float neighborDist = 0;
  float minDistance = 0;
  // In seconds, like the "frequencies", which are times between.
  float driftFrequency = 0, driftTime = 0;
  float perchFrequency = 0, perchDuration = 0;
  float searchFrequency = 0;
  std::array<float, kRuleCount> rules{};  // their weights
  std::array<ResRef<DS2SAMPLE>, kCallCount> calls;

 private:
  static void RegisterProperties(PropertyList<BIRDFLOCK>& props);
  static void AddConstraints(PropertyList<BIRDFLOCK>& props);
  static void OnUnloadClass();

  void LoadModels();
  void SpawnBird();
  void UpdateBoxes();

  VECTOR3 scale = {1, 1, 1};  // stored only
  float visFactor = 1;
  int numBirds = 0;
  std::string modelFile;
  std::array<std::string, kCallCount> soundFiles;
  std::string animModelName;  // what the names of the poses' files start with

  ResRef<MDL3EX> model;
  std::array<ResRef<MDL3EX>, kPoseCount> poses;
  EntRef<ENTBASE> cursor;  // the next bird to steer
  float groundHeight = 0;
  BOX3 spawnBox, extentBox;
};
