/*
 * Puts the input inside two good INI texts, the companion of a static model and the description of
 * an animated one, then draws the models that result.
 */
#include "engine/platform/log.h"
#include "tests/model_support/model_stage.h"
#include "tests/model_support/sample_models.h"

namespace {

void UseAsCompanion(const std::string& text) {
  static const Bytes model = [] {
    bake::StaticModel hut = SampleHut();
    hut.AttachPoint({});
    return hut.Mdl3();
  }();
  DrawAt(*Mdl3ExLoadFromMemory("Input", {model, text}));
}

void UseAsDescription(const ModelStage& stage, const std::string& text) {
  const ResRef<HYPMODEL2> model = HypModelLoad(stage.folder.Write("Input.ini", text));
  if (!model) return;
  ANIMMODEL instance(*model);
  instance.BlendCycleRandomTime(0, 1, 0);
  instance.Update(0.5f);
  // Each zone's bone id is passed on as loaded, so GetBonePos meets whatever ids the model
  // accepted.
  for (const HYPZONE& zone : model->zones) instance.GetBonePos(zone.boneId);
  DrawAt(instance);
}

}  // namespace

// The first of two equal keys counts, so the input goes in front of good files of both kinds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ModelStage stage(RenderFixture::Device::kNull);
  static const std::string companion = SampleHut().Ini();
  // Loading the sample leaves Deer.ini in the stage's folder, and it is read back here as the good
  // text.
  static const std::string description = [] {
    stage.Load(SampleDeer(), "Deer");
    return stage.folder.Read("Deer.ini");
  }();
  SlLogSetOutput(0);
  // The text is taken by value, so the static originals stay good for the next run. The input goes
  // in after the first newline: behind "[ModelInfo]\n" that is offset 12.
  const auto afterHeader = [&](std::string text) { return text.insert(text.find('\n') + 1, AsText({data, size})); };
  UseAsCompanion(afterHeader(companion));
  UseAsDescription(stage, afterHeader(description));
  return 0;
}
