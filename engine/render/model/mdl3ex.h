#pragma once

#include <memory>
#include <optional>

#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/model/mdl3_pick.h"
#include "engine/render/model/mdl3ex_shared.h"

// The static model that entities draw: an MDL3, and what the INI file of the same name adds to it. There may be only
// the INI file; such a resource draws nothing and has no nodes or materials.

struct MDL3EXPTLIGHT {
  VECTOR3 pos;  // in model space
  uint32_t color = 0xFFFFFFFF;
  float radius = 1;
  uint32_t flashMask = 0xAAAAAAAA;  // bit i lights it in phase i
};

// Simple shapes for the owner's own use.
struct MDL3EXGEOM {
  int type = 1;
  VECTOR3 scale;
  VECTOR3 offset;
};

class MDL3EX : public MANAGEDRES {
 public:
  // With the current world matrix, Mdl3LodScale and Mdl3Alpha. Glows are queued for whoever draws the particle groups.
  void Draw() const;

  // Null without a model. Its box holds the whole model.
  MDL3NODE* Root() const { return model ? &model->Root() : nullptr; }
  MDL3NODE* FindNode(std::string_view name) const { return Mdl3FindNode(Root(), name); }
  // Where a node is in its parent; zero when there is none.
  VECTOR3 GetNodePos(std::string_view name) const;
  // Null when there is no such material.
  MDL3MTRL* GetMaterial(int index) const;

  // A copy of all vertices and indices, without the nodes' matrices. Null without a model.
  std::unique_ptr<MESHBUFFER> CloneMesh() const;
  // Gives the hit count.
  int PickUv(MDL3EXPICK& pick) const { return model ? Mdl3PickUv(*model, model->Root(), pick) : 0; }

  ResRef<MDL3> model;
  std::vector<MDL3EXPTLIGHT> pointLights;
  std::vector<MDL3EXGEOM> geoms;
  int numAttach = 0;  // the nodes whose names start with "Attach"

  // The resource is shared, so owners set these before each draw.
  bool lightsOn = true;  // Emit maps shine
  bool glowsOn = true;
  bool staticShadow = false;  // it receives the environment's shadow map
  uint32_t glowPhaseMask = 0xFFFFFFFF;

  const Mdl3ExSharedRef shared;
};

// Shared by the path's file title; its extension does not matter. Null, and a warning, when there is neither file.
ResRef<MDL3EX> Mdl3ExLoad(std::string_view path);

// The same in two steps, of which any thread may take the first.
struct MDL3EXFILES {
  std::optional<Bytes> model;
  std::optional<std::string> ini;
  bool iniUnreadable = false;  // the INI file is there, but reading it failed

  bool Empty() const { return !model && !ini && !iniUnreadable; }
};
MDL3EXFILES Mdl3ExReadFiles(std::string_view path);
ResRef<MDL3EX> Mdl3ExLoadFromMemory(std::string_view path, const MDL3EXFILES& files);
// Whether a load of that path would find the model already there, and build nothing.
bool Mdl3ExIsLoaded(std::string_view path);

// From 0 up, models are blended and alpha-tested against it. Whoever sets it puts it back to -1 after the draw.
extern int Mdl3ExAlphaRef;
// Whether models take the environment's cloud shadows and caustics.
extern bool Mdl3ExCloudShadows;
// Whether models read their textures from the nearest mip level alone (see D3dNearestLevel). Whoever sets it puts it
// back after the draw.
extern bool Mdl3ExNearestLevel;
// Whether models read the cloud shadow at their vertices (see PerVertexShadow). Whoever sets it puts it back after the
// draw.
extern bool Mdl3ExCloudAtVertices;
