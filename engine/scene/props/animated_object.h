#pragma once

#include <memory>
#include <string>

#include "engine/entity/ent_typical.h"

class ANIMMODEL;

// The three that show something play the model's animations 0, 1 and 2. Any other number is like AO_ST_NONE.
constexpr int AO_ST_NONE = 0;
constexpr int AO_ST_IDLE = 1;
constexpr int AO_ST_ACTIVE = 2;  // until its timer has run out
constexpr int AO_ST_POSTACTIVE_IDLE = 3;
constexpr int AO_ST_GONE = 4;  // the next update destroys it

// A skinned prop that scripts move from state to state.
class ANIMATEDOBJECT : public ENTTYPICAL {
  ENT_CLASS(ANIMATEDOBJECT, ENTTYPICAL, "AnimatedObject");

 public:
  ANIMATEDOBJECT();
  ~ANIMATEDOBJECT() override;

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  // The orientation lasts only while it shows no animation.
  void SetYaw(float angle) override;
  float GetYaw() const override { return yaw; }
  void SetPitch(float angle) override;
  float GetPitch() const override { return pitch; }

  int GetState() const { return state; }
  void SetState(int newState);

  float aiTimer = 1;          // seconds
  EntRef<ENTBASE> entPlayer;  // stored only

 private:
  static void RegisterProperties(PropertyList<ANIMATEDOBJECT>& props);
  void OnDestroy() override;

  std::string modelFile;  // Start makes it the same as animFile
  std::string animFile;
  float animVisDist = 100;
  float yaw = 0;
  float pitch = 0;
  int state = AO_ST_NONE;
  std::unique_ptr<ANIMMODEL> animModel;
  float visFactor = 1;  // these two are stored only
  bool snapToTerrain = true;
};

// Registers the script library "AnimatedObject" and the AO_ST_ constants.
void LbOpenAnimatedObject();
