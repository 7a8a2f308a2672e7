#pragma once

#include <memory>

#include "engine/entity/ent_typical.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/texture/texture.h"

// One block of grass, which a grass patch makes. It is lit as level ground is, and fades out with distance.
class GRASSMESH : public ENTTYPICAL {
  ENT_CLASS(GRASSMESH, ENTTYPICAL, "GrassMesh");

 public:
  // Whether grass takes the cloud shadows and caustics.
  static inline bool gUseCloudMaterial = false;

  int Recalc() override;
  int Draw() override;
  const std::string& GetName() const override;
  const BOX3* GetCollisionBox() const override { return mesh ? &mesh->bounds : nullptr; }
  // Grass is never hit.
  int CollisionQuery(ENTCOLLISIONQUERY&) override { return 1; }

  std::unique_ptr<MESHBUFFER> mesh;  // in world coordinates
  ResRef<I3DTEXTURE2> texture;
  float distance = 0;     // up to which it is seen
  EntRef<ENTBASE> owner;  // its patch

 private:
  static void RegisterProperties(PropertyList<GRASSMESH>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  int textureNumber = 0;  // stored only
};
