#pragma once

#include "engine/ui/hud/ctl3_base.h"

class SHADER1;

// Two cinema bars, at the top and the bottom of the view, that grow and fade in. They keep moving in a pause.
class HUDLETTERBOX : public HUDBASE {
  ENT_CLASS(HUDLETTERBOX, HUDBASE, "HudLetterbox");

 public:
  int Init() override;
  // Closes it, and makes it black.
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  // Each goes on from the openness of the moment.
  void Activate() { opening = true; }
  void DeActivate() { opening = false; }

  float Openness() const { return openness; }

  float topDepth = 0;  // when open, as a share of half the view's height
  float bottomDepth = 0;
  float duration = 0;  // seconds
  VECTOR4 color;

 private:
  static void RegisterProperties(PropertyList<HUDLETTERBOX>& props);

  ResRef<SHADER1> material;
  bool opening = false;  // or open
  float openness = 0;
};
