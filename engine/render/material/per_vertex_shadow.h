#pragma once

#include "engine/render/environment.h"
#include "engine/render/kernel/stage.h"

// While it lives, a plant's stage of cloud shadow reads its map at the vertices rather than at every pixel: the
// shadows are far wider than a blade, a leaf or a trunk, so the picture is the same for one texture read a pixel less.
// The caustics seen from under water are finer, and keep their read. Put it in the pass, after the material's set-up.
class PerVertexShadow {
 public:
  PerVertexShadow(int stage, bool shadowed) : stage(stage), on(shadowed && !gEnvUnderwater) {
    if (on) D3dStage(stage).PerVertex();
  }
  PerVertexShadow(const PerVertexShadow&) = delete;
  PerVertexShadow& operator=(const PerVertexShadow&) = delete;
  // Other materials' set-ups may leave the stage's coordinates as they find them.
  ~PerVertexShadow() {
    if (on) D3dStageSettings(stage).perVertex = false;
  }

 private:
  int stage = 0;
  bool on = false;
};
