/*
 * Damages one file of a sample animated model, then loads, animates and draws the model if it
 * still loads.
 */
#include "engine/platform/log.h"
#include "tests/model_support/model_stage.h"
#include "tests/model_support/sample_models.h"

// The first byte chooses one of a model's cal3d files, and the rest damages it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::array kFiles = {"Deer.csf", "Deer02.cmf", "Deer00.crf", "Deer00.caf"};
  static const ModelStage stage(RenderFixture::Device::kNull);
  // The folder outlives a run, so the sample files are written just once.
  if (!std::filesystem::exists(stage.folder / "Deer.ini")) stage.Load(SampleDeer(), "Deer");
  if (size == 0) return 0;
  SlLogSetOutput(0);

  const char* file = kFiles[data[0] % kFiles.size()];
  const std::string good = stage.folder.Read(file);
  stage.folder.Write(file, AsText(Damaged(AsBytes(good), {data + 1, size - 1})));
  if (const auto instance = AnimModelCreate(HypModelLoad(stage.PathOf("Deer.ini")).Get())) {
    instance->BlendCycle(kDeerWalk, 1, 0);
    for (const float step : {0.0f, 0.7f, 0.7f}) instance->Update(step);
    DrawAt(*instance);
  }
  // The good file is put back because the next run may damage another one and needs the rest
  // intact.
  stage.folder.Write(file, good);
  return 0;
}
