#include "engine/world/vegetation/grass_mesh.h"

#include "engine/entity/entity.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/per_vertex_shadow.h"

namespace {

constexpr float kFadeShare = 0.15f;  // of the distance
constexpr int kOpaqueAlphaReference = 250;
constexpr int kProjectedSlot = 1;
constexpr int kCloudStage = 1;

ResRef<SHADER1> plainMaterial;
ResRef<SHADER1> cloudMaterial;

bool UsesCloudMaterial() { return GRASSMESH::gUseCloudMaterial && EnvGetProjectedTexture(); }

SHADER1* ChooseMaterial() {
  if (!UsesCloudMaterial()) return plainMaterial;
  MatSlotSetTexture(kProjectedSlot, EnvGetProjectedTexture());
  MatSlotSetMatrix(kProjectedSlot, EnvGetProjectedTexMatrix());
  return cloudMaterial;
}

}  // namespace

void GRASSMESH::RegisterProperties(PropertyList<GRASSMESH>& props) { props.Int("texture", &GRASSMESH::textureNumber); }

void GRASSMESH::OnRegisterClass(std::string_view) {
  plainMaterial = SHADER1::Find("DifTex2Side");
  cloudMaterial = SHADER1::Find("DifTex2SideProj");
}

void GRASSMESH::OnUnloadClass() {
  plainMaterial = cloudMaterial = nullptr;
  gUseCloudMaterial = false;
}

const std::string& GRASSMESH::GetName() const {
  static const std::string kName = classDesc.name;
  return kName;
}

int GRASSMESH::Recalc() {
  if (mesh) pos = BoxCenter(mesh->bounds);
  return 0;
}

int GRASSMESH::Draw() {
  if (!mesh || !TestClassFlags(ECF_DRAW)) return kVisitChildren;
  const float reach = D3dGetViewDistScale() * distance;
  const float left = reach - Vec3Distance(pos, gView.cameraPos);
  if (left < 0) return kVisitChildren;
  D3dSetWorld(Mat4Identity());
  if (!D3dIsBoxVisible(mesh->bounds)) return kVisitChildren;

  const float alpha = FltSaturate(left / (kFadeShare * reach));
  const VECTOR3 light = D3dLightsShadeNormal(kUp);
  MatSlotSetTexture(0, texture);
  MatSlotSetColor(0, PackArgb({light.x, light.y, light.z, alpha}));
  DrawWith(ChooseMaterial(), [&] {
    // The reference falls with the alpha, so the blades keep their outline as they fade.
    D3dSetAlphaRef(ToInt(alpha * kOpaqueAlphaReference));
    D3dStage(0).Wrap().Linear();
    const D3dNearestLevel nearest(0);
    const PerVertexShadow shadow(kCloudStage, UsesCloudMaterial());
    mesh->Draw();
  });
  return kVisitChildren;
}
