#include "engine/render/skinned/anim_model.h"

#include "engine/platform/prefetch.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/model/model_materials.h"
#include "engine/render/skinned/bind_pose.h"
#include "engine/render/skinned/cal_core_model_ex.h"
#include "engine/render/skinned/cal_new_mixer.h"
#include "engine/render/texture/texture.h"

namespace {

VECTOR3 FromCal(const CalVector& v) { return {v.x, v.z, v.y}; }

VECTOR3 Turned(VECTOR3 axis, const CalQuaternion& rotation) {
  CalVector turned(axis.x, axis.z, axis.y);
  turned *= rotation;
  return FromCal(turned);
}

VECTOR4 Scaled(VECTOR4 color, float brightness, float alpha) {
  return {color.x * brightness, color.y * brightness, color.z * brightness, color.w * alpha};
}

// Whether cal3d's morph targets, physique or springs change anything of it: morph targets, or a submesh that keeps
// vertices of its own (one with springs does). The physique and the springs work on such submeshes only.
bool HasMovingMeshes(CalModel& instance) {
  if (instance.getMorphTargetMixer()->getMorphTargetCount() > 0) return true;
  for (CalMesh* mesh : instance.getVectorMesh())
    for (CalSubmesh* submesh : mesh->getVectorSubmesh())
      if (submesh->hasInternalData()) return true;
  return false;
}

}  // namespace

std::unique_ptr<ANIMMODEL> AnimModelCreate(HYPMODEL2* model) {
  return model ? std::make_unique<ANIMMODEL>(*model) : nullptr;
}

ANIMMODEL::ANIMMODEL(HYPMODEL2& source)
    : model(&source), instance(CalMakeInstance(*source.coreModel)), mixer(new CALNEWMIXER(*instance)) {
  delete instance->getAbstractMixer();
  instance->setAbstractMixer(mixer);
  instance->getRenderer()->setNormalization(false);
  meshesMove = HasMovingMeshes(*instance);
  instance->update(kCalFirstStep);
}

ANIMMODEL::~ANIMMODEL() = default;

int ANIMMODEL::BlendCycle(int id, float weight, float delay) {
  mixer->BlendCycle(id, weight, delay);
  return 0;
}

int ANIMMODEL::BlendCycleRandomTime(int id, float weight, float delay) {
  mixer->BlendCycle(id, weight, delay);
  mixer->SetCycleTime(id, SlRandFloat(model->GetAnimDuration(id)));
  return 0;
}

int ANIMMODEL::ClearCycle(int id, float delay) {
  mixer->ClearCycle(id, delay);
  mixer->updateAnimation(0);
  return 0;
}

// The model's own update runs the mixer's animation and skeleton, then the morph targets, physique and springs. Those
// three touch every mesh of the instance to find nothing to do when no mesh moves of itself, which for a herd of
// hundreds is memory that the frame has no room for.
void ANIMMODEL::Update(float deltaTime) {
  if (meshesMove) return instance->update(deltaTime);
  mixer->updateAnimation(deltaTime);
  mixer->updateSkeleton();
}

void ANIMMODEL::PrefetchPose() const {
  // A bone keeps its pose ahead of its bounding box, which posing leaves alone.
  constexpr size_t kPoseBytes = sizeof(CalBone) - sizeof(CalBoundingBox);
  for (const CalBone* bone : instance->getSkeleton()->getVectorBone()) PrefetchForWrite(bone, kPoseBytes);
}

bool ANIMMODEL::Reset() {
  if (meshesMove) return false;
  mixer->Reset();
  instance->update(kCalFirstStep);
  skinnedDistance = 20;
  farDistance = 80;
  alpha = 1;
  colorScale = 1;
  specularScale = 0.5f;
  meshIndex = 0;
  textureOverride.Reset();
  visible = skinned = true;
  return true;
}

int ANIMMODEL::FindBone(std::string_view name) const {
  return model->coreModel->getCoreSkeleton()->getCoreBoneId(std::string(name));
}

CalBone* ANIMMODEL::Bone(int boneId) const {
  const std::vector<CalBone*>& bones = instance->getSkeleton()->getVectorBone();
  return IsIndexOf(boneId, bones) ? bones[boneId] : nullptr;
}

VECTOR3 ANIMMODEL::GetBonePos(int boneId) const {
  CalBone* bone = Bone(boneId);
  return bone ? FromCal(bone->getTranslationAbsolute()) : VECTOR3{};
}

MAT4 ANIMMODEL::GetBoneMatrix(int boneId) const {
  CalBone* bone = Bone(boneId);
  if (!bone) return Mat4Identity();
  const CalQuaternion& rotation = bone->getRotationAbsolute();
  return Mat4FromAxes(Turned(kAxisX, rotation), Turned(kAxisY, rotation), Turned(kAxisZ, rotation), GetBonePos(boneId));
}

AnimDrawResult ANIMMODEL::Draw() {
  const float depth = gTransforms.worldViewProj.m[3][2];
  if (farDistance < depth) return kAnimTooFar;
  visible = D3dIsBoxVisible(GetBounds());
  if (!visible) return kAnimOutOfView;
  skinned = skinnedDistance > depth;
  if (model->submeshes.empty()) return kAnimCannotDraw;

  SetEnvironmentSlots(true);
  if (skinned && DrawSkinned()) return kAnimDrawnSkinned;
  const MESHBUFFER& atRest = model->bindPose;
  D3dBindBuffers(atRest.vertexBuffer.get(), atRest.indexBuffer.get());
  DrawTriangles(model->submeshes.front(), 0, atRest.triangleCount);
  return kAnimDrawnAtRest;
}

bool ANIMMODEL::DrawSkinned() {
  VTXBUFFER* buffer = HypModelSkinningBuffer();
  if (!buffer || !buffer->Lock(model->bindPose.vertexCount)) return false;
  const std::span<MeshVertex> vertices = buffer->Locked<MeshVertex>();
  CalRenderer& renderer = *instance->getRenderer();
  renderer.beginRendering();
  for (const HYPSUBMESH& submesh : model->submeshes) {
    renderer.selectMeshSubmesh(submesh.meshId, submesh.submeshId);
    renderer.getVerticesNormalsAndTexCoords(&vertices[submesh.firstVertex].position.x);
  }
  renderer.endRendering();
  buffer->Unlock();

  D3dBindBuffers(buffer, model->bindPose.indexBuffer.get());
  for (const HYPSUBMESH& submesh : model->submeshes) DrawTriangles(submesh, submesh.firstIndex, submesh.triangleCount);
  return true;
}

void ANIMMODEL::DrawTriangles(const HYPSUBMESH& look, int firstIndex, int triangleCount) const {
  if (look.texture) MatSlotSetTexture(kDiffuseMapSlot, textureOverride ? textureOverride.Get() : look.texture);
  MatSlotSetColorV(kAmbientSlot, Scaled(look.ambient, colorScale, alpha));
  MatSlotSetColorV(kDiffuseSlot, Scaled(look.diffuse, colorScale, alpha));
  MatSlotSetColorV(kSpecularSlot, Scaled(look.specular, specularScale, alpha));
  MatSlotSetColorV(kEmissiveSlot, kColorBlack);

  const ModelMaterials& shaders = sharedMaterials.Materials();
  SHADER1& shader = look.texture ? *shaders.dif : *shaders.clr;
  const int passCount = shader.Begin();
  for (int pass = 0; pass < passCount; ++pass) {
    shader.Pass(pass);
    D3dDrawIndexed(gpu::Primitive::kTriangleList, triangleCount, firstIndex);
  }
  shader.End();
}
