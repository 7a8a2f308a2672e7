/*
 * Draws a model by walking its nodes depth first, choosing a shader for each material and handing
 * it textures, colours and matrices through the material slots. Draw rejects the whole model by
 * distance and box, works out the fade, and sets once what all nodes share: buffers, cube map and
 * environment slots. The current world matrix is both the input and working state, so Draw keeps a
 * copy and puts it back before it queues the glows.
 */
#include "engine/render/draw/particle_group.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/material/per_vertex_shadow.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/render/model/model_materials.h"
#include "engine/render/texture/texture.h"

int Mdl3ExAlphaRef = -1;
bool Mdl3ExCloudShadows = true;
bool Mdl3ExNearestLevel = false;
bool Mdl3ExCloudAtVertices = false;

namespace {

// For triangles that have no material.
const MDL3MTRL kPlainWhite{.ambient = kColorWhite, .diffuse = kColorWhite};

// Only alpha is scaled: with Mdl3Alpha and Mdl3Fade both at 0.5, an alpha of 1 becomes 0.25.
VECTOR4 Faded(VECTOR4 color) { return {color.x, color.y, color.z, color.w * Mdl3Alpha * Mdl3Fade}; }

// Reflections are looked up in world space.
MAT4 CameraToWorldRotation() {
  const MAT4& view = gTransforms.view;
  // The transpose of a pure rotation is its inverse, so no general inversion is needed. The
  // camera's position is left out, as directions have none.
  return Mat4Transpose(Mat4FromAxes(view.Right(), view.Up(), view.Forward()));
}

void SetMaterialSlots(const MDL3EX& resource, const MDL3MTRL& material) {
  MatSlotSetMatrix(0, material.texMatrix ? *material.texMatrix : CameraToWorldRotation());
  MatSlotSetTexture(kDiffuseMapSlot, material.diffuseTexture);
  MatSlotSetTexture(kSpecMapSlot, material.specTexture);
  // The slot is emptied when the lights are off because texEnv reads it too, and ChooseShader can
  // pick texEnv whatever lightsOn says.
  MatSlotSetTexture(kEmitMapSlot, resource.lightsOn ? material.emitTexture.Get() : nullptr);
  MatSlotSetTexture(kDetailMapSlot, material.detailTexture);
  if (material.detailTexture)
    MatSlotSetMatrix(kDetailMapSlot, Mat4Scaling({material.detailTileU, material.detailTileV, 1}));
  MatSlotSetColorV(kAmbientSlot, Faded(material.ambient));
  MatSlotSetColorV(kDiffuseSlot, Faded(material.diffuse));
  MatSlotSetColorV(kSpecularSlot, material.specular);
  MatSlotSetColorV(kEmissiveSlot, material.emissive);
}

// The first match wins. A material with both a Spec and an Emit map takes texEnv while there is an
// environment cube map, and otherwise difEmi if the lights are on. Both come before the cloud
// test, so such materials get neither a cloud nor a detail variant.
SHADER1* ChooseShader(const MDL3EX& resource, const MDL3MTRL& material) {
  const ModelMaterials& shaders = resource.shared.Materials();
  if (material.texMatrix) return shaders.difTexTrans;
  if (!material.diffuseTexture) return shaders.clr;
  if (material.specTexture && gEnvCubeTex) return shaders.texEnv;
  if (material.emitTexture && resource.lightsOn) return shaders.difEmi;
  if (Mdl3ExCloudShadows && EnvGetProjectedTexture())
    return material.detailTexture ? shaders.difDetCloud : shaders.difCloud;
  return material.detailTexture ? shaders.difDet : shaders.dif;
}

// The stage of the cloud shadow in the materials that have one, or -1.
int CloudStageOf(const MDL3EX& resource, const SHADER1* shader) {
  const ModelMaterials& shaders = resource.shared.Materials();
  if (shader == shaders.difCloud.Get()) return 1;
  return shader == shaders.difDetCloud.Get() ? 2 : -1;
}

void DrawTriangles(const MDL3EX& resource, const MDL3NODE& node) {
  const MDL3MTRL& material = node.material ? *node.material : kPlainWhite;
  SHADER1* shader = ChooseShader(resource, material);
  if (!shader) return;
  SetMaterialSlots(resource, material);
  const int passCount = shader->Begin();
  for (int pass = 0; pass < passCount; ++pass) {
    shader->Pass(pass);
    // These overrides must follow Pass, because the set-up of a pass chooses cull mode, alpha test
    // and blending itself, as UseLitSurface does, and would overwrite them.
    if (material.doubleSided) D3dSetCullMode(gpu::Cull::kNone);
    if (Mdl3ExAlphaRef >= 0) {
      D3dSetAlphaRef(Mdl3ExAlphaRef);
      D3dUseAlphaBlend();
    }
    const D3dNearestLevel nearest(0, Mdl3ExNearestLevel);
    const int cloudStage = CloudStageOf(resource, shader);
    const PerVertexShadow shadow(cloudStage, Mdl3ExCloudAtVertices && cloudStage >= 0);
    D3dDrawIndexed(gpu::Primitive::kTriangleList, node.numTris, node.firstIdx);
  }
  shader->End();
}

// The scale applies to the squared limits, so a node's reach grows with its square root.
bool IsInRange(const MDL3NODE& node, VECTOR3 position) {
  if (node.flags & INFINITEVIS) return true;
  const float distanceSq = Vec3DistSq(position, gView.cameraPos);
  // With Mdl3LodScale at 4 and maxDist at 100 the squared limit is 40000, a reach of 200. A
  // maxDist of 0 means no far limit.
  const bool tooFar = node.maxDist > 0 && distanceSq > Mdl3LodScale * FltSquare(node.maxDist);
  return !tooFar && distanceSq >= Mdl3LodScale * FltSquare(node.minDist);
}

// Most nodes have the matrix that is set already.
void UseWorld(const MAT4& matrix) {
  if (matrix != gTransforms.world) D3dSetWorld(matrix);
}

void DrawSubtree(const MDL3EX& resource, const MDL3NODE& node, const MAT4& parentMatrix) {
  if (node.flags & SKIPDRAW) return;
  const MAT4 matrix = node.flags & (EXTERNALMATRIX | NODETRANSFORM) ? node.PlacedIn(parentMatrix) : parentMatrix;
  // A node without VISIBLE is a mere group: it has no range test and its children are still
  // visited. A visible node out of range takes its whole subtree with it.
  if (node.flags & VISIBLE) {
    if (!IsInRange(node, matrix.Position())) return;
    UseWorld(matrix);
    if (node.numTris > 0) DrawTriangles(resource, node);
  }
  for (const MDL3NODE* child = node.firstChild; child; child = child->nextSibling)
    DrawSubtree(resource, *child, matrix);
}

void QueueGlows(const MDL3EX& resource, const MAT4& world) {
  // The default flashMask 0xAAAAAAAA has the odd bits set, so a phase mask of 8 (bit 3) shows the
  // light and one of 4 (bit 2) hides it. The radius is passed on without the scale of the world
  // matrix.
  for (const MDL3EXPTLIGHT& light : resource.pointLights)
    if (light.flashMask & resource.glowPhaseMask)
      resource.shared.Glows().Add({.position = Vec3TransformPoint(light.pos, world),
                                   .size = light.radius,
                                   .color = light.color,
                                   .visible = true});
}

}  // namespace

void MDL3EX::Draw() const {
  if (!model) return;
  const MDL3NODE& root = model->Root();
  const MAT4 world = D3dGetWorld();
  const float distanceSq = Vec3DistSq(world.Position(), gView.cameraPos);
  // Here the scale multiplies the distance itself, so a maxDist of 100 at scale 4 reaches 400.
  const float limit = root.maxDist * Mdl3LodScale;
  if (distanceSq > FltSquare(limit) || !D3dIsBoxVisible(root.box)) return;

  // With a limit of 100, a distance of 90 and a fadeRange of 20, 10 is left and the fade is 0.5. A
  // fadeRange of 0 never divides, since left is not negative here.
  const float left = limit - std::sqrt(distanceSq), fadeRange = root.fadeRange * Mdl3LodScale;
  Mdl3SetFade(left < fadeRange ? left / fadeRange : 1);

  D3dBindBuffers(&model->vertexBuffer, &model->indexBuffer);
  MatSlotSetTexture(kCubeMapSlot, gEnvCubeTex);
  SetEnvironmentSlots(staticShadow);
  DrawSubtree(*this, root, world);
  UseWorld(world);
  if (glowsOn) QueueGlows(*this, world);
}
