#pragma once

#include <functional>

#include "tools/bake/core/files.h"
#include "tools/bake/core/recipe.h"

namespace bake {

struct Settings {
  Path checkout;
  Path installation;
  Path cache;
  Path ledger;
  // Build settings that recipes can see; a change runs them all again.
  std::string salt;
  // Sources changed since then are not the ones that are running, so what they make is not cached.
  std::filesystem::file_time_type compiledAt = std::filesystem::file_time_type::max();
  // Takes only the recipes whose name or file holds this text, and leaves the rest of the installation as it is.
  std::string filter;
  // Fails, as a recipe fails, for a text source that is installed as it is and that the game would refuse. It is
  // given the path from data/.
  std::function<void(std::string_view source, std::string_view contents)> checkSource;
};

struct Report {
  struct Run {
    std::string recipe;
    double seconds = 0;
  };
  std::vector<Run> runs;  // of the recipes that were not in the cache
  size_t fileCount = 0;
  std::vector<std::string> faults;
};

// Runs the recipes that need it, and installs their files and the text sources of data/. The derived recipes run only
// when all the others have made their files. A fault of a recipe or a source is reported and installs nothing; a
// failure while installing throws, and leaves the installation as it was, since no new file takes its place until all
// are written.
Report Bake(const std::vector<Recipe>& recipes, const Settings& settings);

}  // namespace bake
