/*
 * Maps sources to their installed paths, checks that names do not clash, and brings the
 * installation into line with a list of products. Install compares each product with the ledger
 * and with the size of the installed file, drafts those that differ, and puts the drafts in place
 * with the ledger last. Only then does it delete what the ledger listed and this bake did not
 * make.
 */
#include "tools/bake/core/installation.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/host/text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxResourceName = 31;

struct SourceFolder {
  std::string_view name;
  // Replaces `name` at the front of the path; without a value the file is not installed.
  std::optional<std::string_view> installedAs;
};
constexpr std::array<SourceFolder, 5> kSpecialFolders = {
    {{"root/", ""}, {"Editor/", "Editor/"}, {"site/", {}}, {"strings/", {}}, {"tables/", {}}}};

// The engine keeps one list for each kind of resource, keyed by base name whatever the folder.
struct ResourceKind {
  // In lower case, since it is compared with a path that has been lowered.
  std::string_view extension;
  std::string_view list;
};
constexpr std::array<ResourceKind, 6> kResourceKinds = {{{".dds", "texture"},
                                                         {".tga", "image"},
                                                         {".md3", "model"},
                                                         {".abc", "font"},
                                                         {".wav", "sound"},
                                                         {".ogg", "sound"}}};

// Compares sizes only, without reading either file. For a missing installed file file_size gives
// its error value, the largest number there is, which matches no cached file; a missing cached
// file throws.
bool IsIntact(const Path& installed, const Path& cached) {
  std::error_code missing;
  return fs::file_size(installed, missing) == fs::file_size(cached);
}

// Climbs from the file through its parents and stops at the first that cannot be removed, such as
// a folder that still holds something. The path is relative, so it runs out before `folder` itself
// is reached.
void RemoveWithEmptyFolders(const Path& folder, Path path) {
  std::error_code notEmpty;
  while (!path.empty() && fs::remove(folder / path, notEmpty)) path = path.parent_path();
}

}  // namespace

// The first matching prefix decides, and case counts: "strings/a.txt" gives none, while
// "maps/a.txt" matches no prefix and gives "Data/maps/a.txt".
std::optional<std::string> InstalledPathOf(std::string_view source) {
  for (const SourceFolder& folder : kSpecialFolders) {
    if (!source.starts_with(folder.name)) continue;
    if (!folder.installedAs) return std::nullopt;
    return std::string(*folder.installedAs).append(source.substr(folder.name.size()));
  }
  return std::string("Data/").append(source);
}

std::vector<std::string> FindNameFaults(const std::vector<Product>& products) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> owners;
  for (const Product& product : products) {
    const Path path = LowerCase(product.path);
    std::string key = path;
    const auto kind = std::ranges::find(kResourceKinds, path.extension().string(), &ResourceKind::extension);
    if (kind != kResourceKinds.end()) {
      const std::string name = path.stem();
      if (name.size() > kMaxResourceName)
        faults.push_back(Format("%s: the name is longer than %zu characters", product.path.c_str(), kMaxResourceName));
      // Folder and extension drop out of the key: "Data/A/Bark.dds" and "Data/B/bark.dds" both
      // become "texture:bark", and a .wav clashes with an .ogg of the same name. Other files keep
      // their whole lowered path as key.
      key = std::string(kind->list) + ':' + name;
    }
    if (const auto [owner, isNew] = owners.emplace(key, product.path); !isNew)
      faults.push_back(product.path + ": the name is taken by " + owner->second);
  }
  return faults;
}

void Install(const std::vector<Product>& products, const Cache& cache, const Path& folder, const Path& ledger,
             Leftovers leftovers) {
  std::map<std::string, std::string> earlier;
  for (const Product& product : ParseProducts(ReadFile(ledger).value_or(""))) earlier[product.path] = product.digest;

  // The new files are all written before the first takes its place: a full disk part-way leaves the old ones.
  Drafts drafts;
  for (const Product& product : products) {
    const Path cached = cache.ContentsOf(product.digest);
    // For a path that the ledger does not list, the lookup adds an entry without a digest; the
    // erase below takes it out again, so that `earlier` ends up with only the leftovers.
    if (earlier[product.path] != product.digest || !IsIntact(folder / product.path, cached)) {
      try {
        drafts.Write(folder / product.path, ReadRequiredFile(cached));
      } catch (const std::exception& error) {
        throw std::runtime_error("cannot install " + product.path + ": " + error.what());
      }
    }
    earlier.erase(product.path);
  }

  // Leftovers that are kept stay in the ledger, so a later bake still knows them as its own and
  // can remove them.
  std::vector<Product> installed = products;
  std::vector<std::string> removed;
  for (const auto& [path, digest] : earlier) {
    if (leftovers == Leftovers::kKeep)
      installed.push_back({path, digest});
    else
      removed.push_back(path);
  }
  // Last, so that it never lists a file that is not in place.
  drafts.Write(ledger, ListProducts(installed));
  drafts.PutInPlace();
  for (const std::string& path : removed) RemoveWithEmptyFolders(folder, path);
}

}  // namespace bake
