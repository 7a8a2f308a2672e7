#pragma once

#include "tools/bake/core/cache.h"

namespace bake {

// Where a file of data/ goes in the installation; nowhere for those that are only read by recipes or served.
std::optional<std::string> InstalledPathOf(std::string_view source);

// One line for each path made twice, and for each resource whose name the engine would cut or take for another's.
std::vector<std::string> FindNameFaults(const std::vector<Product>& products);

enum class Leftovers { kRemove, kKeep };

// Copies the products that have changed from the cache. The ledger lists what earlier bakes installed; other files of
// the installation are never touched. The new files are all written beside the old ones before the first takes its
// place, so a failure while they are written (a full disk, a cached file that cannot be read) throws and leaves the
// installation and the ledger as they were.
void Install(const std::vector<Product>& products, const Cache& cache, const Path& folder, const Path& ledger,
             Leftovers leftovers);

}  // namespace bake
