#pragma once

#include "engine/entity/ent_base.h"

// Emitters only collect their particles while the tree is drawn. These two nodes draw them, so they belong after the
// emitters, and after all that is opaque.

// Draws the billboard batch.
class ENTPARTICLES : public ENTBASE {
  ENT_CLASS(ENTPARTICLES, ENTBASE, "Particles");

 public:
  int Draw() override;
};

// Draws and empties every particle group.
class ENTMDL3PARTICLES : public ENTBASE {
  ENT_CLASS(ENTMDL3PARTICLES, ENTBASE, "Mdl3Particles");

 public:
  int Draw() override;
};
