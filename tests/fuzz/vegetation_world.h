#pragma once

#include "engine/entity/entity.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/world/vegetation/foliage.h"
#include "engine/world/vegetation/grass_mesh.h"
#include "engine/world/vegetation/grass_patch.h"
#include "tests/support/folders.h"

// The classes that read plant and grass files, and a data folder for them.
class VegetationWorld {
 public:
  VegetationWorld() {
    SlLogSetMask(0);
    EntInitClasses();
    EntCreateClasses<ENTFOLIAGE2, GRASSPATCH, GRASSMESH>((folder / kFile).string());
  }
  ~VegetationWorld() { EntShutdownClasses(); }

  // Gives the file's name.
  std::string Store(ByteSpan bytes) const {
    if (SlSaveFile((folder / kFile).string(), bytes) != 0) std::abort();
    return kFile;
  }

 private:
  static constexpr char kFile[] = "Input";
  TempFolder folder;
};
