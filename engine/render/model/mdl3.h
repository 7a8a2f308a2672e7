#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/byte_stream.h"
#include "engine/platform/managed_res.h"
#include "engine/platform/math/geometry.h"
#include "engine/render/kernel/buffers.h"
#include "engine/render/model/mdl3_format.h"

class I3DTEXTURE2;

// A static model as its file holds it: a tree of nodes over shared vertices, indices and materials. Entities load and
// draw it through MDL3EX. It is shared, so whatever one of them changes on a node or a material holds for all: set it
// before a draw and put it back after.

using MDL3VERTEX = MeshVertex;

struct MDL3MTRL {
  std::string name;
  VECTOR4 ambient, diffuse, specular, emissive;  // red, green, blue, alpha
  float shininess = 0;
  bool doubleSided = false;
  bool reflective = false;

  // File names in the model's folder; empty for none.
  std::string diffuseMap, bumpMap, detailMap;
  float detailTileU = 0, detailTileV = 0;
  float bumpTileU = 0, bumpTileV = 0;

  ResRef<I3DTEXTURE2> diffuseTexture, bumpTexture, detailTexture;
  ResRef<I3DTEXTURE2> specTexture, emitTexture;  // loaded by MDL3EX
  const MAT4* texMatrix = nullptr;
};

struct MDL3NODE {
  // While attached, the node is placed by external * matrix * parent. The caller keeps the matrix alive.
  void SetMatrixPtr(const MAT4* external);
  void ClearMatrixPtr();
  void SetFlags(uint32_t mask) { flags |= mask; }
  void ClearFlags(uint32_t mask) { flags &= ~mask; }

  // Where the node is when its parent is there, whatever NODETRANSFORM says.
  MAT4 PlacedIn(const MAT4& parentMatrix) const;

  std::string name;
  MDL3NODE* parent = nullptr;
  MDL3NODE* nextSibling = nullptr;
  MDL3NODE* previousSibling = nullptr;
  MDL3NODE* firstChild = nullptr;
  int numChildren = 0;

  uint32_t flags = 0;
  MAT4 matrix = Mat4Identity();
  const MAT4* externalMatrix = nullptr;
  bool isAttachPoint = false;

  int firstIdx = 0;
  int numTris = 0;
  int minVertIdx = 0, maxVertIdx = 0;
  int materialId = -1;
  MDL3MTRL* material = nullptr;

  BOX3 box;  // in its own space; the root's holds the whole model
  VECTOR3 sphereCenter;
  float sphereRadius = 0;
  float minDist = 0;
  float maxDist = 0;    // no limit at 0 or less
  float fadeRange = 0;  // only the root's counts
};

// The nodes point at each other and at the materials, so neither list may be resized.
class MDL3 : public MANAGEDRES {
 public:
  MDL3NODE& Root() { return nodes.front(); }
  const MDL3NODE& Root() const { return nodes.front(); }
  std::span<const uint16_t> IndicesOf(const MDL3NODE& node) const {
    return std::span(indices).subspan(node.firstIdx, 3 * node.numTris);
  }

  std::vector<MDL3NODE> nodes;  // in pre-order; never empty
  std::vector<MDL3MTRL> materials;
  std::vector<MDL3VERTEX> vertices;
  std::vector<uint16_t> indices;

  VTXBUFFER vertexBuffer;
  IDXBUFFER indexBuffer;
};

// Null for a missing or damaged file, and for a title that is empty or starts with "!". Managed models are shared by
// their file title.
ResRef<MDL3> Mdl3Load(std::string_view path, bool managed);
// The same for a file that has been read already.
ResRef<MDL3> Mdl3LoadFromMemory(std::string_view path, ByteSpan file, bool managed);
// Lets go of the model, and gives how many references to it are left.
int Mdl3Release(ResRef<MDL3>& model);

// The textures are in the folder of the path. Both give -1 for no model.
int Mdl3LoadTextures(MDL3* model, std::string_view path);
int Mdl3ReleaseTextures(MDL3* model);

// The first node of exactly that name in a subtree. The subtree and the model may be null.
MDL3NODE* Mdl3FindNode(MDL3NODE* node, std::string_view name);
// The first material of that name in any letter case.
MDL3MTRL* Mdl3FindMaterial(MDL3* model, std::string_view name);

// These give the node.
MDL3NODE* Mdl3NodeSetMatrixPtr(MDL3NODE* node, const MAT4* matrix);
MDL3NODE* Mdl3NodeClearMatrixPtr(MDL3NODE* node);
MDL3NODE* Mdl3NodeSetFlags(MDL3NODE* node, uint32_t mask);
MDL3NODE* Mdl3NodeClearFlags(MDL3NODE* node, uint32_t mask);

// While it has one, a material is drawn unlit with its texture coordinates through the matrix, whose third row is the
// offset. The caller keeps the matrix alive; null takes it off.
inline void Mdl3MtrlSetTexMatrix(MDL3MTRL* material, const MAT4* matrix) { material->texMatrix = matrix; }

// What the following draws use.
extern float Mdl3LodScale;  // multiplies the distances up to which models are seen
extern float Mdl3Alpha;     // their opacity; whoever lowers it puts it back to 1
extern float Mdl3Fade;      // what its distance leaves of the opacity of the model being drawn

void Mdl3SetLodScale(float scale);
inline void Mdl3SetAlpha(float alpha) { Mdl3Alpha = alpha; }
inline void Mdl3SetFade(float fade) { Mdl3Fade = fade; }
