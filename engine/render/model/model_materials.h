#pragma once

#include <array>

#include "engine/platform/managed_res.h"

class SHADER1;

// The slots of gMaterialSlots as the materials of models read them.
enum ModelMapSlot {
  kDiffuseMapSlot,
  kSpecMapSlot,
  kCubeMapSlot,
  kEmitMapSlot,
  kProjectedMapSlot,
  kShadowMapSlot,
  kDetailMapSlot
};
enum ModelColorSlot { kAmbientSlot, kDiffuseSlot, kSpecularSlot, kEmissiveSlot };

// Finds those of the library that models draw with, and builds the others.
struct ModelMaterials {
  ModelMaterials();

  ResRef<SHADER1> difTex, difTexTrans, difDet, difDetCloud, difCloud;
  ResRef<SHADER1> dif, clr, difEmi, texEnv;
  std::array<ResRef<SHADER1>, 4> foundByNameOnly;
};

// Puts the environment's projected texture and, if wanted, its static shadow into their slots.
void SetEnvironmentSlots(bool staticShadow);
