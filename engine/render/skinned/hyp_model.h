#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/managed_res.h"
#include "engine/render/kernel/mesh_buffer.h"

class CalCoreModelEx;
class I3DTEXTURE2;

// A skinned model: what its animated instances (ANIMMODEL) share. Its vertices and its box have z up.

// Swaps y and z. Entities draw an instance with this times their model matrix.
inline constexpr MAT4 kHypAxisConversion = Mat4FromAxes(kAxisX, kAxisZ, kAxisY);

// A sphere that moves with a bone: its centre is ANIMMODEL::GetBonePos plus the offset.
struct HYPZONE {
  int boneId = -1;
  VECTOR3 offset;
  float radius = 0;
};

// The part of the model that is drawn in one material.
struct HYPSUBMESH {
  int meshId = 0, submeshId = 0;
  int firstVertex = 0, firstIndex = 0, triangleCount = 0;
  VECTOR4 ambient, diffuse, specular;
  const I3DTEXTURE2* texture = nullptr;  // one of the model's
};

class HYPMODEL2 : public MANAGEDRES {
 public:
  static constexpr int kMaxZones = 16;

  HYPMODEL2();

  // In seconds; 0 for an animation that does not exist or did not load.
  float GetAnimDuration(int id) const;
  int NumZones() const { return static_cast<int>(zones.size()); }

  // From the description file, for the entities' own use.
  float scale = 0;
  float farCull = 140;
  float farCullAnim = 80;
  std::vector<HYPZONE> zones;

  std::unique_ptr<CalCoreModelEx> coreModel;
  std::vector<ResRef<I3DTEXTURE2>> textures;
  // The model at rest. Its box always holds the origin.
  MESHBUFFER bindPose;
  std::vector<HYPSUBMESH> submeshes;

 private:
  ~HYPMODEL2() override;
};

// Shared by the file title of the description, an INI file. The files that it names are in its own folder, or in that
// of `dataFolder`. Null when the description or the skeleton does not load; whatever else fails is left out.
ResRef<HYPMODEL2> HypModelLoad(std::string_view path, std::string_view dataFolder = {});

// The buffer that all instances are skinned into. A model with more vertices is drawn at rest.
int HypModelInit(int maxVertices);
// -1 when it was not initialised.
int HypModelShutdown();
// For a lost and a reset device.
void HypModelReleaseBuffers();
void HypModelCreateBuffers();
// Null while there is none.
VTXBUFFER* HypModelSkinningBuffer();
