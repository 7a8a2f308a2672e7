#include "engine/render/skinned/bind_pose.h"

#include "engine/render/skinned/cal_core_model_ex.h"
#include "engine/render/skinned/hyp_model.h"

namespace {

constexpr size_t kMaxVertices = 65536;

struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
};

VECTOR4 ColorOf(CalRenderer& renderer, void (CalRenderer::*get)(unsigned char*)) {
  unsigned char rgba[4] = {};
  (renderer.*get)(rgba);
  return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

void ReadLook(CalRenderer& renderer, HYPSUBMESH& submesh) {
  submesh.ambient = ColorOf(renderer, &CalRenderer::getAmbientColor);
  submesh.diffuse = ColorOf(renderer, &CalRenderer::getDiffuseColor);
  submesh.specular = ColorOf(renderer, &CalRenderer::getSpecularColor);
  if (renderer.getMapCount() > 0) submesh.texture = static_cast<const I3DTEXTURE2*>(renderer.getMapUserData(0));
}

void AppendGeometry(CalRenderer& renderer, HYPSUBMESH& submesh, Geometry& geometry) {
  submesh.firstVertex = static_cast<int>(geometry.vertices.size());
  geometry.vertices.resize(submesh.firstVertex + renderer.getVertexCount());
  renderer.getVerticesNormalsAndTexCoords(&geometry.vertices[submesh.firstVertex].position.x);

  submesh.firstIndex = static_cast<int>(geometry.indices.size());
  submesh.triangleCount = renderer.getFaceCount();
  std::vector<CalIndex> faces(3 * submesh.triangleCount);
  renderer.getFaces(faces.data());
  // Whatever the file says, cal3d's loader winds faces by their normals. The axis conversion mirrors them, so they
  // would end up facing inwards.
  for (size_t face = 0; face < faces.size(); face += 3)
    for (const int corner : {0, 2, 1})
      geometry.indices.push_back(static_cast<uint16_t>(submesh.firstVertex + faces[face + corner]));
}

}  // namespace

std::unique_ptr<CalModel> CalMakeInstance(CalCoreModel& core) {
  auto instance = std::make_unique<CalModel>(&core);
  for (int id = 0; id < core.getCoreMeshCount(); ++id) instance->attachMesh(id);
  instance->setLodLevel(1);
  instance->setMaterialSet(0);
  return instance;
}

bool HypBuildBindPose(HYPMODEL2& model) {
  const std::unique_ptr<CalModel> instance = CalMakeInstance(*model.coreModel);
  instance->update(kCalFirstStep);
  CalRenderer& renderer = *instance->getRenderer();
  if (!renderer.beginRendering()) return true;

  Geometry geometry;
  for (int meshId = 0; meshId < renderer.getMeshCount(); ++meshId) {
    for (int submeshId = 0; submeshId < renderer.getSubmeshCount(meshId); ++submeshId) {
      renderer.selectMeshSubmesh(meshId, submeshId);
      if (geometry.vertices.size() + renderer.getVertexCount() > kMaxVertices) return false;
      HYPSUBMESH& submesh = model.submeshes.emplace_back(HYPSUBMESH{meshId, submeshId});
      ReadLook(renderer, submesh);
      AppendGeometry(renderer, submesh, geometry);
    }
  }
  renderer.endRendering();

  const std::unique_ptr<MESHBUFFER> mesh = MESHBUFFER::From<MeshVertex>(geometry.vertices, geometry.indices);
  if (mesh) model.bindPose = *mesh;
  BoxAddPoint(model.bindPose.bounds, {});
  return true;
}
