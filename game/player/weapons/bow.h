#pragma once

#include "game/player/weapons/sight_pins.h"
#include "game/player/weapons/weapon.h"

class ENTKVT1ARROW;

// The zoom input draws it; once it has settled, the trigger releases the arrow.
class ENTWEAPON1BOW : public ENTWEAPON1BASE {
  ENT_CLASS(ENTWEAPON1BOW, ENTWEAPON1BASE, "Weapon1Bow");

 public:
  // What it carries. The first five each have their "AttachPoint..." node in the bow's model; the rear sight shares
  // the sight's.
  enum Accessory { kArrow, kSight, kQuiver, kRest, kStabilizer, kRearSight, kAccessoryCount };

  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  int GetRoundsLoaded() const override { return ammoSupply > 0 ? 1 : 0; }
  // From the start of the draw until the bow is at rest again.
  bool IsZoomed() const override;
  bool IsAimed() const override { return forcedAim; }

  // Models, set before Start; empty for none.
  std::array<std::string, kAccessoryCount> accessoryFiles;
  SightPins pins;
  int curPin = SightPins::kWholeSight;  // blinks while it is being aligned

 protected:
  void OnDestroy() override;

 private:
  static void RegisterProperties(PropertyList<ENTWEAPON1BOW>& props);

  void ReadRequests();
  void ChoosePose();
  void Hold();
  void Release();
  void UpdatePoseMatrix();
  VECTOR3 NockPoint() const;
  void NockArrow();
  void PlaceArrow();
  void DrawAccessory(Accessory accessory, VECTOR3 shift = {}) const;
  void DrawSight() const;

  std::array<ResRef<MDL3EX>, kAccessoryCount> accessories;
  std::array<VECTOR3, kAccessoryCount> attachPoints;
  EntRef<ENTKVT1ARROW> nockedArrow;
  FLTSPRING drawSpring;  // how far the arrow is pulled back
  bool drawRequest = false;
  bool forcedAim = false;
  bool held = false;
  bool wasDrawRequested = false;  // in the last update
};
