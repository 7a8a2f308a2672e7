/*
 * Loads the input as a WAV sample, plays it and mixes a short stretch offline.
 */
#include "engine/platform/log.h"
#include "engine/platform/sound/offline_mix.h"
#include "engine/platform/sound/sound.h"
#include "tests/support/folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TempFolder folder;
  // Sound is set up by the first run and left on, with offline mixing chosen before Ds2Init.
  if (!Ds2IsOn()) {
    SlLogSetOutput(0);
    Ds2SetOfflineMixing(true);
    Ds2Init(1);
  }
  const ResRef<DS2SAMPLE> sample = DS2SAMPLE::CreateFromWav(folder.Write("input.wav", AsText({data, size})));
  Ds2Play(0, sample);
  Ds2MixOffline(64);
  return 0;
}
