#pragma once

#include "engine/entity/ent_typical.h"

// The parent of overlays that are to be drawn in pixels wherever it stands in the tree. It keeps the current viewport.
class ENTMENUROOT : public ENTTYPICAL {
  ENT_CLASS(ENTMENUROOT, ENTTYPICAL, "MenuRoot");

 public:
  int Init() override;
  int Start() override { return 0; }
  int Draw() override;
  int DrawDev() override;

 private:
  static void RegisterProperties(PropertyList<ENTMENUROOT>& props);
  void UsePixelSpace() const;

  bool draw = true;         // sets the projection
  bool drawRecurse = true;  // lets the children draw
  int width = 0;            // of the render surface, when the entity was made
  int height = 0;
};
