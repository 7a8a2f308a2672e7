/*
 * Sets up the renderer on a RenderFixture for tests that draw models of their own making. Models
 * and textures are baked into the stage's own folder and loaded from there by name, so a test's
 * model goes through real files. The constructor brings up the materials before both kinds of
 * model, and the destructor releases them last, while the frame still runs.
 */
#include "tests/model_support/model_stage.h"

#include "engine/platform/log.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_library.h"
#include "engine/render/texture/texture.h"
#include "tools/bake/kit/paint/image_files.h"

ModelStage::ModelStage(RenderFixture::Device device, int width, int height) : frame(width, height, device) {
  SlLogSetOutput(SLLOG_TODEBUGGER);
  SlLogSetMask(SLLOG_GENERAL | SLLOG_MODEL | SLLOG_LOAD);
  D3dFxSetFolder((SourceFolder() / "data/").string());
  D3dMaterialsCreate();
  // A round spot with its centre at (0.125, 0.125) and a radius of 0.125, so it fills only the
  // first quarter of the picture's width and height.
  const auto glow = [](bake::Point uv) {
    return bake::Grey(1, bake::SmoothStep(0.125f, 0.01f, Length(uv - bake::Point{0.125f, 0.125f})));
  };
  AddTexture("Particles", bake::Picture(128, 128, glow));
  // The texture must be in the folder by now, since its path is handed over here.
  Mdl3ExInit(PathOf("Particles.dds"));
  HypModelInit(15000);
  frame.UseCamera({0, 0, -4}, {});
  D3dSetAmbient({1, 1, 1});
}

ModelStage::~ModelStage() {
  EnvReset();
  HypModelShutdown();
  D3dMaterialsRelease();
  SlLogSetMask(kLogEverything);
}

// The recipe puts its files into out, and they are written to the folder after it returns.
void ModelStage::Bake(const std::function<void(bake::Output&)>& recipe) const {
  bake::Output out(folder.Path().string());
  recipe(out);
  for (const auto& [file, contents] : out.Files()) folder.Write(file, AsText(contents));
}

void ModelStage::AddTexture(std::string_view name, const bake::Canvas& picture) const {
  folder.Write(std::string(name) + ".dds", AsText(bake::Dds(picture)));
}

void ModelStage::AddTexture(std::string_view name, uint32_t rgb) const {
  AddTexture(name, bake::Canvas(4, 4, bake::Rgb(rgb)));
}

ResRef<MDL3EX> ModelStage::Load(const bake::StaticModel& model, std::string_view name) const {
  Bake([&](bake::Output& out) { model.Write(out, name); });
  return Mdl3ExLoad(PathOf(name));
}

ResRef<HYPMODEL2> ModelStage::Load(const bake::SkinnedModel& model, std::string_view name) const {
  Bake([&](bake::Output& out) { model.Write(out, name); });
  return HypModelLoad(PathOf(name) + ".ini");
}

void ModelStage::UseDaylight() const {
  const int sun = D3dLightAlloc();
  D3dLightSetType(sun, kLightDirectional);
  D3dLightSetDirection(sun, Vec3Normalize({0.5f, -0.7f, 0.6f}));
  D3dLightSetDiffuse(sun, {0.8f, 0.74f, 0.62f});
  D3dSetAmbient({0.38f, 0.4f, 0.46f});
}

void ModelStage::UseSky(const std::function<bake::Color(float, float, float)>& sky) const {
  gEnvCubeTex = I3DTEXTURE2::Load(folder.Write("Sky.dds", AsText(bake::CubeDds(32, sky))), kTexCube);
}

void DrawAt(const MDL3EX& model, const MAT4& place) {
  D3dSetWorld(place);
  model.Draw();
}

AnimDrawResult DrawAt(ANIMMODEL& instance, const MAT4& place) {
  // Skinned models get an axis conversion ahead of the placement, which the static ones above do
  // without.
  D3dSetWorld(kHypAxisConversion * place);
  return instance.Draw();
}
