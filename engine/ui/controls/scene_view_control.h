#pragma once

#include "engine/ui/controls/control_base.h"

class ENTSCENEVIEW;

// Keeps a rectangle of a layout for a 3D picture, by moving a scene view's viewport onto it. It draws nothing itself.
class CTL4SCENEVIEW : public CTL4BASE {
  CTL4_CLASS(CTL4SCENEVIEW, CTL4BASE, "Ctl4SceneView");

 public:
  int Init() override;
  // Finds the scene view.
  int Start() override;
  int Recalc() override;

  std::string sceneViewName;

 private:
  EntRef<ENTSCENEVIEW> sceneView;
};
