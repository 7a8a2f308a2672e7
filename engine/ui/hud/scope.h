#pragma once

#include <memory>

#include "engine/ui/hud/ctl3_base.h"

class MESHBUFFER;
class SHADER1;

// The view through a rifle's scope: the reticle on the middle of the view, whatever the position says, and the colour
// of the reticle's corner over all the rest.
class HUDSCOPE : public HUDBASE {
  ENT_CLASS(HUDSCOPE, HUDBASE, "HudScope");

 public:
  HUDSCOPE();
  ~HUDSCOPE() override;

  int Init() override;
  // Hides it.
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  // Each goes on from the opacity of the moment.
  void FadeIn();
  void FadeOut() { fadingIn = false; }
  void HideNow();

  float Opacity() const { return opacity; }

 private:
  ResRef<SHADER1> material;
  ResRef<I3DTEXTURE2> reticle;  // one quarter of it, from an outer corner to the centre
  std::unique_ptr<MESHBUFFER> mesh;
  int viewWidth = 1280;  // what the mesh covers
  int viewHeight = 720;
  float opacity = 0;
  bool fadingIn = false;  // or shown
};
