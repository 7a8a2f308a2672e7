#include "engine/scene/props/deferred_object.h"

#include <algorithm>
#include <chrono>

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/scene/props/defer_loader.h"

namespace {

std::optional<DeferLoader> loader;

// A model that is built makes its textures and device buffers on this thread. So that a crowd of props arriving
// together does not stall one frame, a model that must be built waits while another was built less than this ago.
constexpr std::chrono::milliseconds kBuildSpacing{4};
std::chrono::steady_clock::time_point lastBuild;

bool MayBuildNow() { return std::chrono::steady_clock::now() - lastBuild >= kBuildSpacing; }

}  // namespace

void STATICOBJECTDEFER::RegisterProperties(PropertyList<STATICOBJECTDEFER>& props) {
  AddName(props);
  AddPlacement(props);
  AddModel(props);
  AddLightTimes(props);
  props.Int("mapIcon", &Self::mapIcon, -1);
  props.Int("clsnCats", &Self::clsnCats);
  props.Float("fadePeriod", &Self::fadePeriod, kFadePeriod);
  AddStartCommand(props);
}

void STATICOBJECTDEFER::OnRegisterClass(std::string_view dataPath) { loader.emplace(); }

void STATICOBJECTDEFER::OnUnloadClass() { loader.reset(); }

int STATICOBJECTDEFER::Start() {
  ENTTYPICAL::Start();  // NOLINT(bugprone-parent-virtual-call): the loader, not STATICOBJECT, brings the model
  model.Reset();
  ReleaseSlot();
  FindTimeOfDay();
  slot = loader->RequestModel(gDp.Make(modelFile));
  fadeTimer = fadePeriod = kFadePeriod;
  return 1;
}

void STATICOBJECTDEFER::OnDestroy() {
  ReleaseSlot();
  Super::OnDestroy();
}

void STATICOBJECTDEFER::ReleaseSlot() {
  if (slot && loader) loader->ReleaseSlot(*slot);
  slot.reset();
}

int STATICOBJECTDEFER::Update(float dt) {
  if (slot) TakeModel();
  if (fadeTimer > 0) {
    fadeTimer = std::max(fadeTimer - dt, 0.0f);
    Recalc();
  }
  return kVisitChildren;
}

void STATICOBJECTDEFER::TakeModel() {
  const std::string path = gDp.Make(modelFile);
  const bool builds = !Mdl3ExIsLoaded(path);
  if (builds && !MayBuildNow()) return;  // the files stay in the slot
  const std::optional<MDL3EXFILES> files = loader->Take(*slot);
  if (!files) return;
  slot.reset();
  SetModel(files->Empty() ? ResRef<MDL3EX>() : Mdl3ExLoadFromMemory(path, *files), path);
  if (builds) lastBuild = std::chrono::steady_clock::now();
  fadeTimer = fadePeriod;
  Recalc();
}

// The model is shared, so its first material is translucent only for this draw.
int STATICOBJECTDEFER::Draw() {
  MDL3MTRL* const material = model && fadeTimer > 0 ? model->GetMaterial(0) : nullptr;
  if (!material) return Super::Draw();
  const float ambientAlpha = std::exchange(material->ambient.w, Opacity());
  const float diffuseAlpha = std::exchange(material->diffuse.w, Opacity());
  Super::Draw();
  material->ambient.w = ambientAlpha;
  material->diffuse.w = diffuseAlpha;
  return kVisitChildren;
}
