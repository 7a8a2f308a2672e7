#pragma once

#include <map>
#include <set>

#include "tools/bake/core/files.h"

namespace bake {

// Knows which of the baker's source files each recipe is made of.
class SourceIndex {
 public:
  struct Fingerprint {
    std::string digest;
    std::filesystem::file_time_type lastChange = std::filesystem::file_time_type::min();
  };

  explicit SourceIndex(Path checkout) : checkout(std::move(checkout)) {}

  // Covers the file, the tools/bake headers that it includes, their .cpp twins, and so on from those.
  Fingerprint Of(const std::string& file);

 private:
  struct Source {
    Fingerprint own;
    std::vector<std::string> uses;
  };

  const Source& Load(const std::string& file);
  void Gather(const std::string& file, std::set<std::string>& files);

  Path checkout;
  std::map<std::string, Source> sources;
};

// A path as the compiler spelled it, absolute or from the build folder, as a path from the root of the checkout.
std::string FromCheckout(std::string_view compiledPath);

}  // namespace bake
