#include "engine/platform/sound/sample.h"

#include <AL/alut.h>

#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/platform/sound/device.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/voice_pool.h"

namespace {

constinit ResList<DS2SAMPLE> gSamples;

bool IsConsoleFormat(std::string_view path) {
  const std::string_view extension = SlFindExt(SlGetFileName(path));
  return StartsWithNoCase(extension, ".BC") || StartsWithNoCase(extension, ".DS");
}

ResRef<DS2SAMPLE> Concluded(const char* outcome, ResRef<DS2SAMPLE> sample = nullptr) {
  SlLog(SLLOG_GENERAL, "%s", outcome);
  return sample;
}

}  // namespace

ResRef<DS2SAMPLE> DS2SAMPLE::CreateFromWav(std::string_view path) {
  if (!Ds2IsOn()) return nullptr;
  SlLog(SLLOG_GENERAL, "DS2SAMPLE::CreateFromWav(%s)... ", std::string(path).c_str());
  const std::string_view title = SlGetFileTitle(path);
  if (title.empty()) return Concluded("\n");
  if (ResRef<DS2SAMPLE> loaded = Find(title, gSamples)) return Concluded("already loaded.\n", loaded);

  const std::optional<Bytes> file = SlLoadFile(path);
  if (!file || file->empty()) return Concluded("not found.\n");
  const auto sample = ResRef<DS2SAMPLE>::Adopt(new DS2SAMPLE);
  if (IsConsoleFormat(path) || !sample->Decode(*file)) return Concluded("load failed.\n");

  sample->SetName(title);
  sample->Link(gSamples);
  return Concluded("loaded.\n", sample);
}

bool DS2SAMPLE::Decode(ByteSpan file) {
  const int earlierError = TakeSoundError();
  buffer = alutCreateBufferFromFileImage(file.data(), static_cast<ALsizei>(file.size()));
  if (buffer == AL_NONE) {
    SlLog(SLLOG_GENERAL, " [%s] ", alutGetErrorString(alutGetError()));
    SlLog(SLLOG_GENERAL, " [alGetError=%i] ", earlierError);
    return false;
  }
  alGetBufferi(buffer, AL_CHANNELS, &channels);
  alGetBufferi(buffer, AL_BITS, &bits);
  alGetBufferi(buffer, AL_FREQUENCY, &frequency);
  alGetBufferi(buffer, AL_SIZE, &byteSize);
  return true;
}

DS2SAMPLE::~DS2SAMPLE() { Unload(); }

void DS2SAMPLE::Unload() {
  if (buffer == AL_NONE) return;
  gVoicePool.StopSample(*this);
  alDeleteBuffers(1, &buffer);
  buffer = AL_NONE;
  active = false;
}

void DS2SAMPLE::UnloadAll() {
  for (DS2SAMPLE& sample : gSamples) sample.Unload();
}
