/*
 * Chooses by the command line between baking the data and turning one baked texture into a PNG.
 * main starts libsodium and hands the arguments to Run, which calls BakeData or ShowTexture and
 * passes back the exit code: 0 for success, 1 for faults, 2 for a wrong call. Exceptions from
 * below end in main as one line on stderr and code 1.
 */
#include <sodium.h>

#include <cstdio>
#include <cstdlib>

#include "tools/bake/core/baker.h"
#include "tools/bake/kit/paint/dds_reader.h"
#include "tools/bake/kit/paint/image_files.h"
#include "tools/bake/kit/source_checks.h"

namespace {

constexpr const char* kUsage =
    "usage: bake                    bakes and installs all the data\n"
    "       bake TEXT               only the recipes whose name or file holds TEXT\n"
    "       bake --png DDS PNG      shows a baked texture, with its faces and levels, as a PNG file\n";

int ShowTexture(const bake::Path& dds, const bake::Path& png) {
  const std::optional<std::string> contents = bake::ReadFile(dds);
  // Fail must not return, as the next line reads the contents.
  if (!contents) bake::Fail("cannot read " + dds.string());
  bake::ReplaceFile(png, AsText(bake::Png(bake::ContactSheet(bake::ReadDds(AsBytes(*contents))))));
  return 0;
}

// The build's path, unless the variable gives another: tests bake a copy of the checkout into folders of their own.
bake::Path PathSetting(const char* variable, const char* built) {
  const char* given = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return given && *given ? given : built;
}

int BakeData(const std::string& filter) {
  // Settled first, because the class names are looked up in the same checkout that is baked.
  const bake::Path checkout = PathSetting("FERNHOLLOW_BAKE_CHECKOUT", BAKE_CHECKOUT);
  const bake::ClassNames classes = bake::FindClassNames(checkout);
  // The check holds `classes` by reference, which works because Bake runs before this function
  // returns. /proc/self/exe is Linux's link to the running program, so compiledAt is the time at
  // which this very binary was last written.
  const bake::Settings settings = {.checkout = checkout,
                                   .installation = PathSetting("FERNHOLLOW_BAKE_INSTALLATION", BAKE_INSTALLATION),
                                   .cache = PathSetting("FERNHOLLOW_BAKE_CACHE", BAKE_CACHE),
                                   .ledger = PathSetting("FERNHOLLOW_BAKE_LEDGER", BAKE_LEDGER),
                                   .salt = BAKE_SALT,
                                   .compiledAt = std::filesystem::last_write_time("/proc/self/exe"),
                                   .filter = filter,
                                   .checkSource = [&](std::string_view source, std::string_view contents) {
                                     bake::CheckInstalledSource(source, contents, classes);
                                   }};
  const bake::Report report = bake::Bake(bake::RegisteredRecipes(), settings);
  // Recipes that were baked are listed even if others failed. A single fault is enough for code 1,
  // and then the closing count is left out.
  for (const auto& run : report.runs) std::printf("baked %s (%.1f s)\n", run.recipe.c_str(), run.seconds);
  for (const std::string& fault : report.faults) std::fprintf(stderr, "error: %s\n", fault.c_str());
  if (!report.faults.empty()) return 1;
  std::printf("%zu data files are up to date\n", report.fileCount);
  return 0;
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return BakeData("");
  // A lone argument with a dash is no filter: "--png" without its two paths falls through to the
  // usage text.
  if (arguments.size() == 1 && !arguments[0].starts_with('-')) return BakeData(arguments[0]);
  if (arguments.size() == 3 && arguments[0] == "--png") return ShowTexture(arguments[1], arguments[2]);
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // sodium_init returns 1 if the library was already started, so just a negative result is a
    // failure. It has to run before other calls to libsodium.
    if (sodium_init() < 0) bake::Fail("libsodium did not start");
    // The two pointers build the vector as a range, which skips the program's name.
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
