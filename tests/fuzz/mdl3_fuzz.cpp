#include "engine/platform/log.h"
#include "tests/model_support/model_stage.h"
#include "tests/model_support/sample_models.h"

namespace {

void Use(const Bytes& file) {
  const ResRef<MDL3EX> model = Mdl3ExLoadFromMemory("Input", {file, "[ModelInfo]\n"});
  MDL3EXPICK pick{{0, 1, -9}, {0, 1, 9}};
  model->PickUv(pick);
  model->CloneMesh();
  DrawAt(*model);
}

}  // namespace

// The input is tried as a file, and as damage to a good one: chance alone rarely gets past the header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ModelStage stage(RenderFixture::Device::kNull);
  static const Bytes good = SampleHut().Mdl3();
  SlLogSetOutput(0);
  Use({data, data + size});
  Use(Damaged(good, {data, size}));
  return 0;
}
