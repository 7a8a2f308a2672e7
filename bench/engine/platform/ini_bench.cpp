#include <benchmark/benchmark.h>

#include "engine/host/text.h"
#include "engine/platform/text/ini.h"
#include "tests/support/folders.h"

namespace {

// Opens a file and reads every section by name, as loading a world does. Ten times the sections should take at most
// twelve times as long.
void ReadEveryIniSection(benchmark::State& state) {
  std::vector<std::string> names;
  std::string text;
  for (int i = 0; i < state.range(0); ++i) {
    names.push_back(Format("Entity%04i", i));
    text += Format("[%s]\npos.x=%i.5\npos.y=0.25\npos.z=-12.0\nflags=0x1F\nmodel=Models\\Props\\Rock.md3\n\n",
                   names.back().c_str(), i % 10);
  }
  const TempFolder folder;
  const std::string path = folder.Write("World.ini", text);

  for (auto _ : state) {
    SlIniOpen(path);
    for (const std::string& name : names) {
      if (SlIniSection(name) != 0) state.SkipWithError("a section is missing");
      for (auto key : {"pos.x", "pos.y", "pos.z", "absent"}) benchmark::DoNotOptimize(SlIniGetFloat(key, 0));
      benchmark::DoNotOptimize(SlIniGetInt("flags", 0));
      benchmark::DoNotOptimize(SlIniFindValue("model"));
    }
    SlIniClose();
  }
}
BENCHMARK(ReadEveryIniSection)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
