#pragma once

#include "engine/entity/ent_ref.h"

class CTL4BASE;
class ENTKVT1GAME;

// What the in-game screen can show a developer: the place and the frame rate with the layout's debug buttons, and the
// range from the camera to what is selected in the editor. Both start switched off.
class StageDebugInfo {
 public:
  void Build(ENTBASE& screen);
  void Toggle(ENTBASE& screen);
  void ToggleRange() { showsRange = !showsRange; }
  void Update(ENTKVT1GAME& game) const;

 private:
  void SwitchControls(ENTBASE& screen) const;

  EntRef<CTL4BASE> placeText, rangeText;
  bool on = false;
  bool showsRange = false;
};
