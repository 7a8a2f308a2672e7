/*
 * Measures the launcher's check and its download of a gibibyte, each beside a plainer run over the
 * same bytes, and an update against manifests of two lengths. All share one site, made at first
 * use: a local server over one temporary folder, and a second folder in the part of the player's
 * installation.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "launcher/common/text.h"
#include "launcher/update/checksum.h"
#include "launcher/update/file_server_connection.h"
#include "launcher/update/updater.h"
#include "tests/support/folders.h"
#include "tools/server/local_server.h"

namespace launcher {
namespace {

constexpr size_t kGibibyte = 1 << 30;

// A server with one file of a gibibyte, and a folder to update from it.
struct Site {
  // The members are built before this body runs, so the server already has its host to give to the
  // settings.
  Site() {
    served.Write("PC/G/big", std::string(kGibibyte, 'x'));
    player.Write("launch.qyb", "GUID=G\nKEEP=1\n");
    settings.DefaultFileServerHost = server.Host();
    settings.timeToReadFolderName = {};
  }

  // The order matters: the server takes the path of the served folder, so that folder must be
  // built first, and is then destroyed after the server.
  TempFolder served, player;
  server::LocalServer server{{.site = served.Path()}};
  Settings settings;
};

// Built by the first call alone. The benchmarks call it ahead of their loops, so writing the
// gibibyte is never timed.
Site& TheSite() {
  static Site site;
  return site;
}

void ReadGibibyte(benchmark::State& state) {
  const Path file = TheSite().served / "PC/G/big";
  for (auto _ : state) ReadBlocks(file, [](std::string_view) { return true; });
}

// Target: at most 1.25 times ReadGibibyte.
void CheckGibibyte(benchmark::State& state) {
  const Path file = TheSite().served / "PC/G/big";
  for (auto _ : state) benchmark::DoNotOptimize(WordSum(file));
}

void CurlGibibyte(benchmark::State& state) {
  Site& site = TheSite();
  const Path file = site.player / "curl";
  const std::string command = Printed("curl -sf -o '%s' http://%s/PC/G/big", file.c_str(), site.server.Host().c_str());
  for (auto _ : state) {
    // With -f curl exits with an error code on an HTTP error, where it would otherwise store the
    // error page and count as a success.
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    DeleteFileForced(file);
  }
}

// Target: at most 1.25 times CurlGibibyte.
void DownloadGibibyte(benchmark::State& state) {
  Site& site = TheSite();
  UpdateListener listener;
  Installation installation(site.player.Path());
  const DlgBase reporter(listener, Language::kEnglish);
  FileServerConnection connection(site.settings, {.guid = "G"}, installation, reporter);
  for (auto _ : state) {
    DlgDownload progress(reporter, kGibibyte);
    if (connection.Download({"big", 0, kGibibyte, &progress}) != FileServerConnection::Result::kStored)
      state.SkipWithError("the download failed");
    // Deleted inside the timed loop, as CurlGibibyte does with its file, so that both bear the
    // same cost.
    DeleteFileForced(site.player / "bigdl");
  }
}

// Target: linear. Every other file is installed; the rest are optional and missing.
void CompareManifest(benchmark::State& state) {
  Site& site = TheSite();
  std::string manifest;
  for (int line = 0; line < state.range(0); ++line) {
    // Of 1000 lines the odd ones, 1 to 999, get a file, which makes 500. The folder's name carries
    // the count, so the run of 10000 finds none of them in its own folder.
    if (line % 2) site.player.Write(Printed("Data%ld/file%d", state.range(0), line), "\1\1\1\1");
    manifest += Printed("'data%ld\\file%d' 16843009 0 1 0 4 ''\n", state.range(0), line);
  }
  site.served.Write("PC/G/manifest.txt", manifest);
  UpdateListener listener;
  for (auto _ : state) UpdaterRun("launch.qyb 1", false, site.player.Path(), site.settings, listener);
}

BENCHMARK(ReadGibibyte)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(CheckGibibyte)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Wall time is what counts here, as curl works in a process of its own, whose CPU time this one's
// would miss.
BENCHMARK(CurlGibibyte)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(DownloadGibibyte)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(CompareManifest)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace launcher
