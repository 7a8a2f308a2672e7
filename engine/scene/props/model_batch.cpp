/*
 * Copies placed models, transformed by their matrices, into as few mesh buffers as their order
 * allows, and draws those. Fill takes one run of placements at a time and keeps a buffer from the
 * last fill if its counts match exactly.
 */
#include "engine/scene/props/model_batch.h"

#include <utility>

#include "engine/render/environment.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/model/mdl3.h"
#include "engine/render/texture/texture.h"

namespace {

// A 16-bit index reaches 0 to 65535.
constexpr int kMaxVertices = 65536;

struct Size {
  int vertices = 0;
  int indices = 0;

  void Add(const MDL3* model) {
    if (!model) return;
    vertices += static_cast<int>(model->vertices.size());
    indices += static_cast<int>(model->indices.size());
  }
};

// Takes from the front what goes into one mesh: at least one placement.
std::span<const ModelBatch::Placement> TakeMeshful(std::span<const ModelBatch::Placement>& placements, Size& size) {
  size_t count = 0;
  for (Size grown; count < placements.size(); size = grown, ++count) {
    grown.Add(placements[count].model);
    // Models of 30000, 30000 and 10000 vertices would make 70000, so the first two are taken and
    // size stays at 60000. The test on count lets a first model through whatever its size;
    // otherwise Fill would loop forever on an empty run.
    if (grown.vertices > kMaxVertices && count > 0) break;
  }
  const auto taken = placements.first(count);
  placements = placements.subspan(count);
  return taken;
}

}  // namespace

void ModelBatch::Fill(std::span<const Placement> placements) {
  size_t used = 0;
  while (!placements.empty()) {
    Size size;
    const std::span<const Placement> taken = TakeMeshful(placements, size);
    if (used == meshes.size()) meshes.emplace_back();
    MESHBUFFER& mesh = meshes[used];
    const bool fits = mesh.vertexBuffer && mesh.vertexCount == size.vertices && mesh.triangleCount == size.indices / 3;
    // A run that is skipped here leaves `used` alone, so the next run tries the same mesh.
    if (size.indices == 0 || !(fits || mesh.Create(MDL3VERTEX::kFlags, size.vertices, size.indices / 3)) ||
        !mesh.Lock())
      continue;

    // Counts what is already written, which is where the next model goes: after one of 30000
    // vertices, at vertex 30000.
    Size filled;
    for (const auto& [model, matrix] : taken) {
      if (model) mesh.AppendBuffers(model->vertexBuffer, model->indexBuffer, filled.vertices, filled.indices, &matrix);
      filled.Add(model);
    }
    mesh.Unlock();
    ++used;
  }
  meshes.resize(used);
}

void ModelBatch::Draw() const {
  for (const MESHBUFFER& mesh : meshes) mesh.Draw();
}

void SetBatchSlots(const MDL3MTRL& material) {
  int slot = 0;
  // The order is the slot number: diffuse 0, specular 1, environment 2, emissive 3. The as_const
  // gives all four pointers one type, which the list needs.
  for (const ResRef<I3DTEXTURE2>* map :
       {&material.diffuseTexture, &material.specTexture, &std::as_const(gEnvCubeTex), &material.emitTexture})
    MatSlotSetTexture(slot++, *map);
  slot = 0;
  for (const VECTOR4& color : {material.ambient, material.diffuse, material.specular, material.emissive})
    MatSlotSetColorV(slot++, color);
}
