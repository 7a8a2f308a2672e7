/*
 * Draws the models of child props as one batch in a single material instead of one by one. The
 * batch is built by the first draw that finds none, and again whenever a child reports a change.
 * Draw answers kSkipChildren once the batch stands in for the children, and kVisitChildren where
 * they are left to draw themselves.
 */
#include "engine/scene/props/batch_models.h"

#include "engine/entity/entity.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/render/model/model_materials.h"
#include "engine/scene/props/static_object.h"

namespace {

SHADER1& ChooseShader(const ModelMaterials& shaders, const MDL3MTRL& material) {
  // A material without a diffuse texture takes the plain colour shader even while a projected
  // texture is set.
  return !material.diffuseTexture ? *shaders.clr : EnvGetProjectedTexture() ? *shaders.difCloud : *shaders.difTex;
}

}  // namespace

void BATCHMODELS::RegisterProperties(PropertyList<BATCHMODELS>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Rendering:");
  props.Bool("drawIndividual", &Self::drawIndividual);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

int BATCHMODELS::Init() {
  SetDefaults();
  return Super::Init();
}

int BATCHMODELS::OnEntityChanged(ENTBASE& other) {
  if (other.Parent() == this) Build();
  return kVisitChildren;
}

void BATCHMODELS::Build() {
  std::vector<ModelBatch::Placement> placements;
  for (STATICOBJECT& child : Children<STATICOBJECT>()) {
    if (!child.model) continue;
    // A moved child updates its matrix only in Recalc, so this must come before GetModelMatrix.
    child.Recalc();
    placements.push_back({child.model->model, child.GetModelMatrix()});
  }
  batch.emplace().Fill(placements);
}

const MDL3EX* BATCHMODELS::FirstModel() const {
  for (const STATICOBJECT& child : Children<STATICOBJECT>())
    if (child.model && child.model->GetMaterial(0)) return child.model;
  return nullptr;
}

int BATCHMODELS::Draw() {
  if (!ShouldDraw()) return kVisitChildren;
  if (!FirstChild()) return kSkipChildren;
  if (!batch) Build();
  const MDL3EX* const model = FirstModel();
  if (drawIndividual || !model) return kVisitChildren;

  const MDL3MTRL& material = *model->GetMaterial(0);
  SHADER1& shader = ChooseShader(model->shared.Materials(), material);
  // The batch's vertices are already in world space, so a child's matrix here would move them
  // twice.
  D3dSetWorld(Mat4Identity());
  SetBatchSlots(material);
  SetEnvironmentSlots(TestFlags(EF_RECEIVESHADOW));
  const int passes = shader.Begin();
  for (int pass = 0; pass < passes; ++pass) {
    shader.Pass(pass);
    if (material.doubleSided) D3dSetCullMode(gpu::Cull::kNone);
    D3dSetAlphaTest(true);
    D3dSetAlphaFunc(gpu::Compare::kGreater);
    // With kGreater, an alpha of 2 is dropped and 3 is drawn.
    D3dSetAlphaRef(2);
    batch->Draw();
  }
  shader.End();
  return kSkipChildren;
}
