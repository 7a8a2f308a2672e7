/*
 * Loads static models, shares the managed ones by title, and finds or changes their nodes and
 * materials. A load turns away titles that name no model, searches gModels, then parses and
 * uploads; the model is linked only after parsing has succeeded, so a damaged file leaves nothing
 * in the list. Textures are a separate step for the caller.
 */
#include "engine/render/model/mdl3.h"

#include <algorithm>

#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/platform/system_hooks.h"
#include "engine/render/model/mdl3_file.h"
#include "engine/render/texture/texture.h"

float Mdl3LodScale = 1;
float Mdl3Alpha = 1;
float Mdl3Fade = 1;

namespace {

constexpr float kLeastLodScale = 0.01f;

constinit ResList<MDL3> gModels;

bool NamesNoModel(std::string_view title) { return title.empty() || title.starts_with('!'); }

ResRef<MDL3> FindShared(std::string_view path, bool managed) {
  // An unmanaged load skips the search and gets a model of its own.
  return managed ? MANAGEDRES::Find(SlGetFileTitle(path), gModels) : nullptr;
}

void Upload(MDL3& model) {
  // A model without indices gets no buffers.
  if (model.indices.empty()) return;
  model.vertexBuffer.Create(false, MDL3VERTEX::kFlags, static_cast<int>(model.vertices.size()));
  model.vertexBuffer.Write<MDL3VERTEX>(model.vertices);
  model.indexBuffer.Create(false, static_cast<int>(model.indices.size()));
  model.indexBuffer.Write(model.indices);
}

ResRef<I3DTEXTURE2> LoadMap(std::string_view modelPath, const std::string& map) {
  return map.empty() ? nullptr : I3DTEXTURE2::Load(std::string(SlGetDirectory(modelPath)) + map);
}

}  // namespace

void MDL3NODE::SetMatrixPtr(const MAT4* external) {
  externalMatrix = external;
  external ? SetFlags(EXTERNALMATRIX) : ClearFlags(EXTERNALMATRIX);
}

void MDL3NODE::ClearMatrixPtr() { SetMatrixPtr(nullptr); }

MAT4 MDL3NODE::PlacedIn(const MAT4& parentMatrix) const {
  const MAT4 placed = matrix * parentMatrix;
  // The leftmost matrix applies first, so the external one moves the node in its own space before
  // the others place it. Both tests are needed: SetFlags can raise the flag without there being a
  // matrix.
  return flags & EXTERNALMATRIX && externalMatrix ? *externalMatrix * placed : placed;
}

ResRef<MDL3> Mdl3Load(std::string_view path, bool managed) {
  if (NamesNoModel(SlGetFileTitle(path))) return nullptr;
  // Searched before the file is read, so a shared model costs no disk access. Mdl3LoadFromMemory
  // checks again for those who call it directly.
  if (ResRef<MDL3> loaded = FindShared(path, managed)) return loaded;
  const std::optional<Bytes> file = SlLoadFile(path);
  return file ? Mdl3LoadFromMemory(path, *file, managed) : nullptr;
}

ResRef<MDL3> Mdl3LoadFromMemory(std::string_view path, ByteSpan file, bool managed) {
  if (NamesNoModel(SlGetFileTitle(path))) return nullptr;
  if (ResRef<MDL3> loaded = FindShared(path, managed)) return loaded;
  ResRef<MDL3> model = MakeRes<MDL3>();
  if (!Mdl3Parse(file, *model)) {
    SlLog(SLLOG_MODEL, "** WARNING ** damaged model file %s\n", std::string(path).c_str());
    return nullptr;
  }
  Upload(*model);
  model->SetName(SlGetFileTitle(path));
  model->active = managed;
  model->Link(gModels);
  return model;
}

int Mdl3Release(ResRef<MDL3>& model) {
  // Counted before Reset empties the reference: with three holders this gives 2.
  const int left = model ? model->RefCount() - 1 : 0;
  model.Reset();
  return left;
}

int Mdl3LoadTextures(MDL3* model, std::string_view path) {
  if (!model) return -1;
  for (MDL3MTRL& material : model->materials) {
    material.diffuseTexture = LoadMap(path, material.diffuseMap);
    // Bump and detail maps may be missing without a report, but a missing diffuse map is reported.
    // Reporting is on after each material, whatever it was before the call.
    SlSetFileErrorReport(false);
    material.bumpTexture = LoadMap(path, material.bumpMap);
    material.detailTexture = LoadMap(path, material.detailMap);
    SlSetFileErrorReport(true);
  }
  return 0;
}

// Leaves the specular and emissive textures alone, since Mdl3LoadTextures does not load them.
int Mdl3ReleaseTextures(MDL3* model) {
  if (!model) return -1;
  for (MDL3MTRL& material : model->materials)
    material.diffuseTexture = material.bumpTexture = material.detailTexture = nullptr;
  return 0;
}

MDL3NODE* Mdl3FindNode(MDL3NODE* node, std::string_view name) {
  // Also ends the search with null for a null node. A parent is tested before its children, so the
  // first match is in pre-order.
  if (!node || node->name == name) return node;
  for (MDL3NODE* child = node->firstChild; child; child = child->nextSibling)
    if (MDL3NODE* found = Mdl3FindNode(child, name)) return found;
  return nullptr;
}

MDL3MTRL* Mdl3FindMaterial(MDL3* model, std::string_view name) {
  if (!model) return nullptr;
  for (MDL3MTRL& material : model->materials)
    if (EqualsNoCase(material.name, name)) return &material;
  return nullptr;
}

MDL3NODE* Mdl3NodeSetMatrixPtr(MDL3NODE* node, const MAT4* matrix) {
  node->SetMatrixPtr(matrix);
  return node;
}

MDL3NODE* Mdl3NodeClearMatrixPtr(MDL3NODE* node) { return Mdl3NodeSetMatrixPtr(node, nullptr); }

MDL3NODE* Mdl3NodeSetFlags(MDL3NODE* node, uint32_t mask) {
  node->SetFlags(mask);
  return node;
}

MDL3NODE* Mdl3NodeClearFlags(MDL3NODE* node, uint32_t mask) {
  node->ClearFlags(mask);
  return node;
}

// The floor keeps the scale positive: 0 or a negative value becomes 0.01.
void Mdl3SetLodScale(float scale) { Mdl3LodScale = std::max(kLeastLodScale, scale); }
