/*
 * Both nodes draw only while their class has ECF_DRAW, and go on to their children either way.
 */
#include "engine/entity/utility/particle_nodes.h"

#include "engine/render/draw/billboards.h"
#include "engine/render/draw/particle_group.h"

int ENTPARTICLES::Draw() {
  if (TestClassFlags(ECF_DRAW)) D3dBillboardsFlush();
  return kVisitChildren;
}

int ENTMDL3PARTICLES::Draw() {
  if (!TestClassFlags(ECF_DRAW)) return kVisitChildren;
  for (I3DPARTICLEGROUP& group : gParticleGroups) {
    group.Draw();
    // Emptied only after drawing: with the flag off, the particles stay.
    group.liveCount = 0;
  }
  return kVisitChildren;
}
