/*
 * Fingerprints a recipe by following includes and .cpp twins from its file and digesting the
 * digests of all files reached. Load reads a file once and keeps the result, so recipes that share
 * headers share the work, and a later change to the file goes unseen by the same index.
 */
#include "tools/bake/core/source_index.h"

#include <algorithm>

#include "tools/bake/core/recipe.h"

namespace bake {
namespace {

constexpr std::string_view kBakerFolder = "tools/bake/";
constexpr std::string_view kInclude = "#include \"";

// The directive must start the line exactly as spelled in kInclude; an indented one is not
// followed.
std::optional<std::string> IncludedBakerFile(std::string_view line) {
  if (!line.starts_with(kInclude)) return std::nullopt;
  line.remove_prefix(kInclude.size());
  if (!line.starts_with(kBakerFolder)) return std::nullopt;
  return std::string(line.substr(0, line.find('"')));
}

}  // namespace

SourceIndex::Fingerprint SourceIndex::Of(const std::string& file) {
  std::set<std::string> files;
  Gather(file, files);
  Fingerprint all;
  // The set is sorted, so the order of the includes does not affect the digest.
  for (const std::string& name : files) {
    const Fingerprint& own = Load(name).own;
    all.digest += own.digest;
    all.lastChange = std::max(all.lastChange, own.lastChange);
  }
  all.digest = Digest(all.digest);
  return all;
}

const SourceIndex::Source& SourceIndex::Load(const std::string& file) {
  if (const auto known = sources.find(file); known != sources.end()) return known->second;
  const std::optional<std::string> text = ReadFile(checkout / file);
  if (!text) Fail("cannot read " + file);

  Source source{.own = {Digest(*text), std::filesystem::last_write_time(checkout / file)}};
  for (const std::string& line : SplitLines(*text))
    if (const auto included = IncludedBakerFile(line)) source.uses.push_back(*included);
  // A .cpp file names itself as its twin here; Gather stops at files that it has already met,
  // which also ends include cycles.
  if (const Path twin = Path(file).replace_extension(".cpp"); std::filesystem::exists(checkout / twin))
    source.uses.push_back(twin);
  return sources[file] = std::move(source);
}

void SourceIndex::Gather(const std::string& file, std::set<std::string>& files) {
  if (!files.insert(file).second) return;
  // The recursion adds to `sources` while this list is being walked; that is sound because a
  // std::map keeps references valid when it grows.
  for (const std::string& used : Load(file).uses) Gather(used, files);
}

std::string FromCheckout(std::string_view compiledPath) {
  // Takes the last match, in case the folders above the checkout hold the same name.
  const size_t start = compiledPath.rfind(kBakerFolder);
  if (start == std::string_view::npos) Fail(std::string(compiledPath) + " is not in " + std::string(kBakerFolder));
  return std::string(compiledPath.substr(start));
}

}  // namespace bake
