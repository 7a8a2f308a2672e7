#pragma once

#include <string>

#include "engine/entity/ent_typical.h"

// Throws one burst of ballistic objects at each Start, and destroys itself when its life is over and they are gone.
class BALLISTICSPRAY : public ENTTYPICAL {
  ENT_CLASS(BALLISTICSPRAY, ENTTYPICAL, "BallisticSpray");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  // Ends its life now.
  int Shutdown() override;
  int Update(float dt) override;
  void SetYaw(float angle) override;
  void SetPitch(float angle) override;
  int CollisionQuery(ENTCOLLISIONQUERY& query) override { return 1; }

  void SetPosXYZ(float x, float y, float z) { SetPosV({x, y, z}); }
  void SetPosV(VECTOR3 position);

  std::string modelFile;  // set by code
  int numBallistics = 0;
  float radius = 0;    // of the disc on which they appear
  float lifeSpan = 0;  // its own; endless at 0 or less
  // The angles serve as the components of the objects' directions: yaw, or else the heading of emitDir, for x and z.
  bool useAngles = true;
  float pitch = 0, yaw = 0;
  VECTOR3 emitDir;
  float lifeSpanMin = 0, lifeSpanMax = 0;
  float scaleMin = 0, scaleMax = 0;
  VECTOR3 gravity;
  float speedMin = 0, speedMax = 0;  // the factor on each component of the gravity
  std::string entAttached;           // the name of an entity to follow
  VECTOR3 attachedOffset;            // in that entity's model space

 private:
  enum class State { kNotStarted, kRunning, kExpired, kEndless };

  static void RegisterProperties(PropertyList<BALLISTICSPRAY>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  void ThrowOne(float size);
  VECTOR3 RandomDirection() const;

  State state = State::kNotStarted;
  float lifeLeft = 0;
  EntRef<ENTBASE> attached;
  float length = 0, width = 0, rate = 0, theta = 0, visDist = 0;  // stored only
};
