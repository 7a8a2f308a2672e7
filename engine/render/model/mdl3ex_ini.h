#pragma once

#include "engine/property/record_db.h"
#include "engine/render/model/mdl3ex.h"

// The schemas of a model's INI file.
class Mdl3ExSchemas {
 public:
  Mdl3ExSchemas();

  // Reads the open INI file into a resource whose attach points have been counted. Gives what is wrong with the file,
  // empty for a whole one; a damaged file still gives what can be read of it.
  std::string Read(MDL3EX& resource) const;

 private:
  struct Counts {
    int numNodes = 0;  // no section describes them
    int numPointLights = 0;
    int numGeoms = 0;
  };

  RecordDb<Counts> counts;
  RecordDb<MDL3EXPTLIGHT> pointLight;
  RecordDb<MDL3EXGEOM> geom;
};
